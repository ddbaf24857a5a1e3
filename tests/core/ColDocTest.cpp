#include "Fakes.h"
#include "FileSizeLimit.h"

#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/QualityLevel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ColDocTest : public ::testing::Test {
protected:
    // The document gets the plain addresses of the recorders. Documents that a test creates itself
    // have no recorder until the test sets one.
    ColDocTest() {
        doc.SetPrompts(&prompts);
        doc.SetSounds(&sounds);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Saves and returns the bytes of the file, replacing an earlier file of that name. ASSERT
    // would need a void function, so EXPECT is used, and after a failed save the test goes on with
    // whatever could be read.
    QByteArray SaveBytes(CColDoc& source, const QString& name = "doc.col") {
        EXPECT_TRUE(source.SaveToFile(Path(name)));
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // ASSERT leaves only this helper, so the calling test carries on after a failed open. The
    // bytes are flushed when file is destroyed at the end of the function, before the caller loads
    // them.
    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Pins the parts of variable length: no owner, and a title of one letter that takes two bytes,
    // 01 54. Otherwise any default owner or title would change the sizes and offsets that the
    // tests state.
    static void MakeBare(CColDoc& d, CollectibleKind kind) {
        d.SetKind(kind);
        d.Options().owner.clear();
        d.Options().title = "T";
    }

    // Members are destroyed in reverse order, so doc goes first, while the recorders it points to
    // still exist.
    QTemporaryDir dir;
    CRecordingPrompts prompts;
    CRecordingSounds sounds;
    CColDoc doc;
};

// The head of an empty coin document has version 5 at offset 0, the title at 3 and 4, the total of
// entries in four bytes at 6 to 9, and the kind at 11.
TEST_F(ColDocTest, EmptyDocumentsHaveTheDocumentedSizes) {
    MakeBare(doc, CollectibleKind::Coin);
    const QByteArray coin = SaveBytes(doc);
    EXPECT_EQ(coin.size(), 304);
    EXPECT_EQ(coin.left(12).toHex(), QByteArray("05"
                                                "00"
                                                "00"
                                                "0154"
                                                "00"
                                                "00000000"
                                                "00"
                                                "00"));

    // A second kind shows that offset 11 follows the kind and that the size depends on it: 231
    // bytes for an empty poster against 304 for a coin.
    CColDoc poster;
    MakeBare(poster, CollectibleKind::Poster);
    const QByteArray bytes = SaveBytes(poster, "poster.col");
    EXPECT_EQ(bytes.size(), 231);
    EXPECT_EQ(bytes.at(11), 2);
}

// The contact is the only entry, so the count at offset 6, stored low byte first as 01000000, is
// 1. The same document without contacts is written as version 5.
TEST_F(ColDocTest, ContactsMakeVersion6WithTheContactListLast) {
    MakeBare(doc, CollectibleKind::Coin);
    auto contact = std::make_unique<CContact>();
    contact->SetTitle("Ann");
    doc.Contacts().Append(std::move(contact));
    const QByteArray bytes = SaveBytes(doc);
    EXPECT_EQ(bytes.at(0), 6);
    EXPECT_EQ(bytes.mid(6, 4).toHex(), "01000000"); // total entries count the contact

    CColDoc back;
    ASSERT_TRUE(back.LoadFromFile(Path("doc.col")));
    ASSERT_EQ(back.Contacts().Count(), 1);
    EXPECT_EQ(back.Contacts().At(0)->GetTitle(), "Ann");
    EXPECT_EQ(back.FileVersion(), 6);
}

// The countries are saved as Peru, Chile, Brazil. Keys are given by that position and the list is
// sorted by title, so Brazil comes first but carries key 3. Quality levels go by points instead,
// and the highest of 10, 70 and 40 comes first.
TEST_F(ColDocTest, LoadingSortsTheReferenceListsAndIgnoresTheStoredView) {
    doc.SetKind(CollectibleKind::Coin);
    for (const char* name : {"Peru", "Chile", "Brazil"}) {
        auto country = std::make_unique<CCountry>();
        country->SetTitle(name);
        doc.Countries().Append(std::move(country));
    }
    for (int points : {10, 70, 40}) {
        auto level = std::make_unique<CQualityLevel>();
        level->SetTitle(QString::number(points));
        level->SetPoints(points);
        doc.QualityLevels().Append(std::move(level));
    }
    // The saved view differs from Collection, so the check after loading can tell that the stored
    // value was not taken over.
    doc.SetCurrentView(ViewKind::Statistics, false);
    SaveBytes(doc);

    CColDoc back;
    // Both documents record into the same list and doc has already saved, so a last entry of
    // DocLoad must come from this load.
    back.SetSounds(&sounds);
    ASSERT_TRUE(back.LoadFromFile(Path("doc.col")));
    EXPECT_EQ(back.CurrentView(), ViewKind::Collection);
    EXPECT_EQ(back.Countries().At(0)->GetTitle(), "Brazil");
    EXPECT_EQ(back.Countries().At(2)->GetTitle(), "Peru");
    EXPECT_EQ(back.Countries().At(0)->GetKey(), 3u); // keys follow the file order
    EXPECT_EQ(static_cast<CQualityLevel*>(back.QualityLevels().At(0))->GetPoints(), 70);
    EXPECT_EQ(sounds.played.last(), "DocLoad");
}

// Each kind code from 0 up to the count gets one item and one contact, is saved, loaded and saved
// again. Comparing both files byte for byte also covers what is not read back on its own, such as
// the country, the price and the contact.
TEST_F(ColDocTest, EveryKindRoundTripsToTheSameBytes) {
    for (int code = 0; code < kCollectibleKindCount; ++code) {
        CColDoc source;
        source.SetKind(static_cast<CollectibleKind>(code));
        source.Options().comments = "Inherited from grandfather\r\nin 1987";
        auto item = CItemList::CreateItem(source.Kind());
        // The Greek alpha lies outside Latin-1, so a title narrowed to one byte per character
        // would not come back.
        item->SetTitle(QStringLiteral("Caf\u00e9 \u03b1"));
        item->SetCountry("Peru");
        item->Year().SetYear(1901);
        // 3.75 is exact in binary floating point, so no rounding enters. The 500 image bytes below
        // are more than a single length byte could count, which ends at 255.
        item->Price().SetPrice(3.75f);
        item->AppendImage(CItemImage("Obverse", ImageType::Jpg, QByteArray(500, '\x7f')));
        source.Items().Append(std::move(item));
        auto contact = std::make_unique<CContact>();
        contact->SetTitle("Bob");
        source.Contacts().Append(std::move(contact));
        const QString name = QString("kind%1.col").arg(code);
        const QByteArray first = SaveBytes(source, name);

        CColDoc back;
        ASSERT_TRUE(back.LoadFromFile(Path(name))) << code;
        EXPECT_EQ(back.Kind(), source.Kind());
        ASSERT_EQ(back.Items().Count(), 1);
        const CCollectible& read = *back.Items().At(0);
        EXPECT_EQ(read.GetTitle(), QStringLiteral("Caf\u00e9 \u03b1"));
        EXPECT_EQ(read.Year().GetYear(), 1901);
        EXPECT_EQ(read.ImageAt(0).GetBytes(), QByteArray(500, '\x7f'));
        EXPECT_EQ(back.Options().comments, source.Options().comments);
        EXPECT_EQ(SaveBytes(back, name + ".again"), first) << code;
    }
}

// A load that stops says why in the data's own terms and that the file is untouched.
TEST_F(ColDocTest, AnUnreadableFileSaysWhatWasFound) {
    MakeBare(doc, CollectibleKind::Coin);
    const QByteArray saved = SaveBytes(doc);
    struct SCase {
        const char* name;
        int offset;
        char value;
        QString reason;
    };
    // Byte 16 is the item list's version, after 2 bytes of slot count.
    const SCase cases[] = {
        {"v7.col", 0, 7, "The file is of format version 7; this program reads versions 5 and 6."},
        {"kind5.col", 11, 5,
         "The file holds a collection of kind 5, which this program does not "
         "know."},
        {"list.col", 14, 9, "At byte 15 of 304 the file holds a record this program cannot read"},
    };
    // Each case changes one byte in a fresh copy of the same good file, so only one thing is wrong
    // in it. For list.col the changed offset is 14, and the message gives it as byte 15 of 304,
    // the size of an empty coin document.
    for (const SCase& c : cases) {
        QByteArray bytes = saved;
        bytes[c.offset] = c.value;
        WriteFile(c.name, bytes);
        CColDoc other;
        other.SetPrompts(&prompts);
        // A name set beforehand gives the later check on PathName its meaning: the failed load has
        // to drop it.
        other.SetPathName("previous.col");
        const COutcome loaded = other.LoadFromFile(Path(c.name));
        EXPECT_FALSE(loaded) << c.name;
        // The message has a line each for the general failure, the reason and the state of the
        // file, so kLoadSaveFailed must not contain a line break itself. The reason is compared by
        // its start only, which leaves room for more text after it.
        const QStringList lines = loaded.Message().split(u'\n');
        ASSERT_GE(lines.size(), 3) << c.name;
        EXPECT_EQ(lines[0], CColDoc::kLoadSaveFailed) << c.name;
        EXPECT_TRUE(lines[1].startsWith(c.reason)) << lines[1].toStdString();
        EXPECT_EQ(lines[2], QStringLiteral("The file %1 on disk was left as it was.")
                                .arg(QDir::toNativeSeparators(Path(c.name))));
        EXPECT_FALSE(loaded.Message().contains("Support")) << c.name;
        EXPECT_EQ(prompts.errors.last(), loaded.Message());
        EXPECT_TRUE(other.PathName().isEmpty());
        EXPECT_FALSE(other.IsBusy());
    }
}

// Cutting 250 bytes off the end removes only data stored behind the three coins, which is why all
// three are still there after the failed load.
TEST_F(ColDocTest, ATruncatedFileKeepsWhatWasReadButForgetsItsName) {
    doc.SetKind(CollectibleKind::Coin);
    for (int i = 0; i < 3; ++i)
        doc.Items().Append(CItemList::CreateItem(CollectibleKind::Coin));
    const QByteArray bytes = SaveBytes(doc);
    WriteFile("cut.col", bytes.left(bytes.size() - 250));

    CColDoc back;
    back.SetPrompts(&prompts);
    // This names the complete file. If the name survived the failed load, a later save under it
    // would put the partial document over the whole one.
    back.SetPathName(Path("doc.col"));
    EXPECT_FALSE(back.LoadFromFile(Path("cut.col")));
    EXPECT_TRUE(prompts.errors.last().startsWith(CColDoc::kUnexpectedFormat +
                                                 "\nThe data breaks off at byte "));
    EXPECT_TRUE(prompts.errors.last().contains(
        QString(" of %1: the file is cut short").arg(bytes.size() - 250)));
    EXPECT_TRUE(back.PathName().isEmpty());
    EXPECT_EQ(back.Items().Count(), 3);
    back.SetCurrentView(ViewKind::Gallery, true); // not left busy
    EXPECT_EQ(back.CurrentView(), ViewKind::Gallery);

    // Cuts from an empty file up to 100 bytes have to fail too. shortDoc has no prompts, so here
    // the failure shows in the return value alone.
    for (int length : {0, 1, 5, 12, 100}) {
        WriteFile("short.col", bytes.left(length));
        CColDoc shortDoc;
        EXPECT_FALSE(shortDoc.LoadFromFile(Path("short.col"))) << length;
    }
}

TEST_F(ColDocTest, AFailedSaveLeavesThePreviousFile) {
    MakeBare(doc, CollectibleKind::Coin);
    const QByteArray before = SaveBytes(doc);
    // The document now differs from the file by a coin whose picture cannot be stored, so even a
    // partial overwrite would show when the file is compared with before.
    doc.Items().Append(CItemList::CreateItem(CollectibleKind::Coin));
    doc.Items().At(0)->AppendImage(CItemImage()); // a picture without bytes cannot be stored
    EXPECT_EQ(doc.SaveToFile(Path("doc.col")).Message(),
              CColDoc::kLoadSaveFailed +
                  "\nA picture holds no data or is too large to be stored.\nThe file " +
                  QDir::toNativeSeparators(Path("doc.col")) + " on disk was left as it was.");
    EXPECT_EQ(prompts.errors.last(), doc.SaveToFile(Path("doc.col")).Message());
    QFile file(Path("doc.col"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // A missing folder also fails the save; the path is not created on the way.
    EXPECT_FALSE(doc.SaveToFile(Path("no/such/folder/doc.col")));
}

// A disk that fills up during the save: the system's reason, and the earlier file
// kept whole, or no file at all where there was none.
TEST_F(ColDocTest, AFullDiskSaysWhyAndKeepsTheFile) {
    MakeBare(doc, CollectibleKind::Coin);
    const QByteArray before = SaveBytes(doc);
    // 200 coins with 100 characters of comments each need at least 20000 bytes, far beyond the
    // limit of 4096 set below.
    for (int i = 0; i < 200; ++i) {
        auto coin = CItemList::CreateItem(CollectibleKind::Coin);
        coin->SetComments(QString(100, u'x'));
        doc.Items().Append(std::move(coin));
    }
    // The successful save above cleared the flag, so it is set again to show that a failed save
    // leaves it on.
    doc.SetModified(true);
    QString existing, fresh;
    {
        // Both saves run under the limit, one over an existing file and one to a new name, because
        // the last line of the message differs between them. The block ends the life of diskFull
        // before the checks run.
        const CFileSizeLimit diskFull(4096);
        existing = doc.SaveToFile(Path("doc.col")).Message();
        fresh = doc.SaveToFile(Path("new.col")).Message();
    }
    EXPECT_EQ(existing, CColDoc::kLoadSaveFailed + "\nFile too large.\nThe file " +
                            QDir::toNativeSeparators(Path("doc.col")) +
                            " on disk was left as it was.");
    EXPECT_EQ(fresh, CColDoc::kLoadSaveFailed + "\nFile too large.\nNo file was written.");
    QFile file(Path("doc.col"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_FALSE(QFile::exists(Path("new.col")));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ColDocTest, ModifiedFlagAndViewChangesNotifyObservers) {
    CRecordingObserver observer;
    doc.AddObserver(&observer);
    doc.SetModified(true);
    doc.SetModified(true);
    doc.SetCurrentView(ViewKind::ByCountry, true);
    doc.SetCurrentView(ViewKind::ByCountry, true);
    EXPECT_EQ(observer.hints,
              (std::vector<UpdateHint>{UpdateHint::ModifiedChanged, UpdateHint::HistoryChanged,
                                       UpdateHint::ViewChanged}));
    EXPECT_EQ(sounds.played, QStringList{"ChangeView"});
    MakeBare(doc, CollectibleKind::Coin);
    SaveBytes(doc);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(sounds.played.last(), "DocSave");
    doc.RemoveObserver(&observer);
}

TEST_F(ColDocTest, PasswordsAreStoredAsHashesAndPeekedBeforeOpening) {
    MakeBare(doc, CollectibleKind::Coin);
    doc.Options().owner = "Ann";
    // The options hold an Argon2id hash rather than the word itself, so the plain text must not
    // turn up anywhere in the saved bytes.
    doc.SetPassword("secret");
    EXPECT_TRUE(doc.Options().password.startsWith("$argon2id$"));
    EXPECT_FALSE(SaveBytes(doc).contains("secret"));

    // Peek yields the version, owner, title and stored password without a document to load into.
    // The version is 5 because there are no contacts, and a file that does not exist gives an
    // empty result.
    const auto peek = CColDoc::Peek(Path("doc.col"));
    ASSERT_TRUE(peek);
    EXPECT_EQ(peek->version, 5);
    EXPECT_EQ(peek->owner, "Ann");
    EXPECT_EQ(peek->title, "T");
    EXPECT_EQ(peek->password, doc.Options().password);
    EXPECT_FALSE(CColDoc::Peek(Path("missing.col")));

    // The loaded document has only the hash, and CheckPassword has to decide from that. "Secret"
    // fails because case counts.
    CColDoc back;
    ASSERT_TRUE(back.LoadFromFile(Path("doc.col")));
    EXPECT_TRUE(back.IsProtected());
    EXPECT_FALSE(back.CheckPassword(""));
    EXPECT_FALSE(back.CheckPassword("Secret"));
    EXPECT_TRUE(back.CheckPassword("secret"));
    back.SetPassword("");
    EXPECT_FALSE(back.IsProtected());
}

// A right entry replaces the stored Base64 text with an Argon2id hash, so the second check with
// the same word runs against the hash. A wrong entry must leave the old text alone, or the right
// word would no longer open the document.
TEST_F(ColDocTest, TheOlderBase64PasswordIsReplacedByTheHashAfterARightEntry) {
    doc.Options().password = "c2VjcmV0"; // "secret"
    // "sec" is "c2Vj", a prefix of the stored text; "secrets" is "c2VjcmV0cw==".
    for (const char* wrong : {"wrong", "", "sec", "secrets", "Secret"}) {
        // "sec" would pass if only the start of the stored text were compared, and "secrets" would
        // pass if the stored text only had to begin the encoded entry.
        EXPECT_FALSE(doc.CheckPassword(wrong)) << wrong;
        EXPECT_EQ(doc.Options().password, "c2VjcmV0");
    }
    EXPECT_TRUE(doc.CheckPassword("secret"));
    EXPECT_TRUE(doc.Options().password.startsWith("$argon2id$"));
    EXPECT_TRUE(doc.CheckPassword("secret"));
}

TEST_F(ColDocTest, LoadingEmptiesTheDocumentFirst) {
    MakeBare(doc, CollectibleKind::Book);
    SaveBytes(doc, "book.col");
    CColDoc other;
    other.SetKind(CollectibleKind::Coin);
    other.Items().Append(CItemList::CreateItem(CollectibleKind::Coin));
    // Custom field names belong to the list of one kind. Loading a book must therefore reset the
    // coin list as well, back to the default "Field 1" for field 0, and not just the list it
    // fills.
    other.ItemsOf(CollectibleKind::Coin).Names().SetCustomField(0, "Grade");
    other.SearchResults().items.push_back(1);
    ASSERT_TRUE(other.LoadFromFile(Path("book.col")));
    EXPECT_EQ(other.Kind(), CollectibleKind::Book);
    EXPECT_EQ(other.ItemsOf(CollectibleKind::Coin).Count(), 0);
    EXPECT_EQ(other.ItemsOf(CollectibleKind::Coin).Names().GetCustomField(0), "Field 1");
    EXPECT_TRUE(other.SearchResults().items.empty());
}

} // namespace

// A file far larger than the steps in which its read pages are handed back reads
// whole, the texts near those steps included, and saves to the same bytes.
TEST_F(ColDocTest, ALargeFileReadsWholeWhileItsPagesAreHandedBack) {
    CColDoc source;
    source.SetKind(CollectibleKind::Coin);
    for (int i = 0; i < 60000; ++i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(static_cast<std::uint32_t>(i + 1));
        coin->SetCountry(QStringLiteral("Country %1").arg(i % 300));
        coin->SetComments(QString(300, QChar(u'a' + i % 26)));
        if (i % 3 == 0)
            coin->SetCustomField(i % 5, QStringLiteral("Lot %1").arg(i));
        source.Items().Append(std::move(coin));
    }
    const QByteArray first = SaveBytes(source, "large.col");
    ASSERT_GT(first.size(), 32 * 1024 * 1024 / 2);
    CColDoc back;
    ASSERT_TRUE(back.LoadFromFile(Path("large.col")));
    ASSERT_EQ(back.Items().Count(), 60000);
    for (int i = 0; i < 60000; i += 997) {
        const CCollectible& coin = *back.Items().At(i);
        EXPECT_EQ(coin.GetCountry(), QStringLiteral("Country %1").arg(i % 300));
        EXPECT_EQ(coin.GetComments(), QString(300, QChar(u'a' + i % 26)));
        EXPECT_EQ(coin.GetCustomField(i % 5), i % 3 ? QString() : QStringLiteral("Lot %1").arg(i));
    }
    EXPECT_EQ(SaveBytes(back, "large-again.col"), first);
}
