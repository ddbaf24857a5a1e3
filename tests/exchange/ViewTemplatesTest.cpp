/*
 * Checks how view templates are found, named, offered and filled, and how long a filled page stays
 * on disk. The fixture builds data folders with template files inside a temporary directory, and
 * Find is given these folders in order of preference. Fill turns a template and an item into page
 * text, and CTemplatePage keeps such a page as a file for as long as the object lives. The last
 * test does the same with the templates of the program's own data folder.
 */
#include "ExchangeTestSupport.h"

#include "core/ColDoc.h"
#include "core/Country.h"
#include "exchange/ViewTemplates.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

class ViewTemplatesTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // directory.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A data folder with the given files in its coin template folder.
    QString DataFolder(const QString& name, const QStringList& files) {
        const QString folder = m_dir.filePath(name);
        const QString templates = folder + u'/' + ViewTemplates::FolderName(CollectibleKind::Coin);
        EXPECT_TRUE(QDir().mkpath(templates));
        for (const QString& file : files)
            WriteBytes(templates + u'/' + file, "<p>[title]</p>");
        // The data folder is returned and not the template folder in it, because Find adds the
        // name that belongs to the kind itself.
        return folder;
    }

    static QStringList FileNames(const QStringList& paths) {
        QStringList names;
        // Keeps the last two parts, such as viewtemplates_coins/card.html, because the path before
        // them changes with each run.
        for (const QString& path : paths)
            names << path.section(u'/', -2);
        return names;
    }

    // The directory and what is in it are deleted with the fixture.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ViewTemplatesTest, FoundFolderByFolderWithTheUsersFirst) {
    // Of these three only the first is a template: a page left over from an earlier view and a
    // file with another ending are passed over.
    const QString user = DataFolder(
        u"user"_s, {u"my_card%20big.html"_s, u"card.html.temporary.html"_s, u"notes.txt"_s});
    const QString installed =
        DataFolder(u"installed"_s, {u"card.html"_s, u"my_card%20big.html"_s, u"Album.html"_s});

    const QStringList found = ViewTemplates::Find(CollectibleKind::Coin, {user, installed});

    EXPECT_EQ(FileNames(found), (QStringList{u"viewtemplates_coins/my_card%20big.html"_s,
                                             u"viewtemplates_coins/Album.html"_s,
                                             u"viewtemplates_coins/card.html"_s}));
    // my_card%20big.html is in both folders but listed once. Only the full path tells that the
    // user's copy was kept.
    EXPECT_TRUE(found[0].startsWith(user));
    EXPECT_TRUE(ViewTemplates::Find(CollectibleKind::Book, {user, installed}).isEmpty());
}

TEST_F(ViewTemplatesTest, AtMostTwentyNineAreOffered) {
    // Thirty files, t00.html to t29.html. The limit of 29 cuts the sorted list at its end, so
    // t28.html is the last one left.
    QStringList files;
    for (int i = 0; i < 30; ++i)
        files << u"t%1.html"_s.arg(i, 2, 10, QChar(u'0'));
    const QStringList found =
        ViewTemplates::Find(CollectibleKind::Coin, {DataFolder(u"d"_s, files)});
    ASSERT_EQ(found.size(), ViewTemplates::kMaxCount);
    EXPECT_TRUE(found.last().endsWith(u"t28.html"_s));
}

TEST(ViewTemplateNames, MenuTextAndFolder) {
    // The text ends at the first dot of the file name, underscores and %20 become spaces, and the
    // first letter becomes a capital, also beyond ASCII: "two.parts.html" gives "Two".
    const std::pair<const char*, const char*> cases[] = {
        {"/x/my_card%20big.html", "My card big"},
        {"/x/card.html", "Card"},
        {"/x/two.parts.html", "Two"},
        {"/x/élan_vital.html", "Élan vital"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(ViewTemplates::MenuText(QString::fromUtf8(path)), QString::fromUtf8(text));
    EXPECT_EQ(ViewTemplates::FolderName(CollectibleKind::Banknote), u"viewtemplates_banknotes"_s);
}

TEST(ViewTemplateCommands, EnabledForASelectableItem) {
    EXPECT_TRUE(ViewTemplates::CommandsEnabled(ViewKind::Collection, 1));
    EXPECT_TRUE(ViewTemplates::CommandsEnabled(ViewKind::Commemorative, 3));
    // Either condition is enough to disable the commands: a count of 0 in a view of items, or a
    // view of totals whatever the count.
    EXPECT_FALSE(ViewTemplates::CommandsEnabled(ViewKind::Collection, 0));
    EXPECT_FALSE(ViewTemplates::CommandsEnabled(ViewKind::Statistics, 5));
    EXPECT_FALSE(ViewTemplates::CommandsEnabled(ViewKind::ByCountry, 5));
}

TEST_F(ViewTemplatesTest, FillEscapesValuesAndKeepsPlaceholdersOfMissingEntries) {
    CColDoc doc;
    doc.SetKind(CollectibleKind::Coin);
    const auto coin = FullItem(CollectibleKind::Coin);
    // Written in the legacy code page, as older templates are.
    const QString path = m_dir.filePath(u"card.html"_s);
    // The byte e9 followed by a space is not valid UTF-8, so the é expected below appears only if
    // the file is read in the legacy code page.
    WriteBytes(path, "<h1>caf\xe9 [full_title]</h1>[donator]|[comments]|[country_comments]");

    // The document has no country entry yet, so the placeholder for its comments stays as written.
    const QString missing = ViewTemplates::Fill(path, *coin, doc);
    EXPECT_TRUE(
        missing.startsWith(u"<h1>café "_s + coin->GetFullTitle().toHtmlEscaped() + u"</h1>"_s));
    // Markup characters of a value are escaped, while its line break becomes a <br> that must not
    // be escaped itself.
    EXPECT_TRUE(missing.contains(
        u"</h1>Ann &amp; Bob &lt;uncle&gt;|First line, ä ö ü<br>Second line with \\ and &lt;b&gt;|"_s));
    EXPECT_TRUE(missing.endsWith(u"|[country_comments]"_s));

    auto country = std::make_unique<CCountry>();
    // The entry is found by the item's country, so the titles must be equal.
    country->SetTitle(coin->GetCountry());
    country->SetComments(u"<Kingdom>"_s);
    doc.Countries().Append(std::move(country));
    EXPECT_TRUE(ViewTemplates::Fill(path, *coin, doc).endsWith(u"|&lt;Kingdom&gt;"_s));

    // A template that does not exist gives an empty text.
    EXPECT_EQ(ViewTemplates::Fill(m_dir.filePath(u"none.html"_s), *coin, doc), QString());
}

TEST_F(ViewTemplatesTest, ThePageLivesBesideItsTemplateUntilClosed) {
    CColDoc doc;
    const auto coin = FullItem(CollectibleKind::Coin);
    const QString path = m_dir.filePath(u"card.html"_s);
    WriteBytes(path, "[index]");
    QString written;
    {
        // The inner block ends the life of the page object, and its file must be gone right after.
        const CTemplatePage page(path, *coin, doc);
        written = page.Path();
        EXPECT_EQ(written, path + u".temporary.html"_s);
        EXPECT_EQ(ReadBytes(written), "42");
    }
    EXPECT_FALSE(QFile::exists(written));

    // A folder that cannot be written: the page goes to the temporary folder.
    const CTemplatePage elsewhere(m_dir.filePath(u"missing/card.html"_s), *coin, doc);
    EXPECT_EQ(elsewhere.Path(), QDir::temp().filePath(u"card.html.temporary.html"_s));
    EXPECT_TRUE(QFile::exists(elsewhere.Path()));
}

// Every placeholder of the templates that come with the program is one the items
// know: a filled template keeps no bracketed word.
TEST(ShippedViewTemplates, EveryPlaceholderIsFilled) {
    const QString data = QStringLiteral(VELLUMARK_TEST_DATA_DIR "/../../data");
    for (const CollectibleKind kind :
         {CollectibleKind::Coin, CollectibleKind::Banknote, CollectibleKind::Poster,
          CollectibleKind::Stamp, CollectibleKind::Book}) {
        const QStringList templates = ViewTemplates::Find(kind, {data});
        // A kind without a single template would otherwise pass with nothing checked.
        ASSERT_FALSE(templates.isEmpty()) << static_cast<int>(kind);
        // No country is added, so a template that uses [country_comments] would keep that
        // placeholder and fail here.
        CColDoc doc;
        doc.SetKind(kind);
        const auto item = FullItem(kind);
        for (const QString& path : templates) {
            const QString page = ViewTemplates::Fill(path, *item, doc);
            EXPECT_FALSE(page.contains(QRegularExpression(u"\\[[a-z_0-9]+\\]"_s)))
                << path.toStdString();
        }
    }
}
