#include "CliFixture.h"

#include "cli/CliApp.h"
#include "core/AppSettings.h"
#include "core/Backups.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/CodePage.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// The same bytes go into the saved coin and into the expected size and hash, so the picture can be
// replaced by another valid PNG without editing numbers in the tests.
QByteArray TinyPng() {
    return ReadFile(QStringLiteral(VELLUMARK_TEST_DATA_DIR "/images/tiny.png"));
}

// The member names of the objects at one indentation between two top-level members,
// in the order written; the dump puts one member on a line, two spaces per level.
QStringList KeysAt(const QString& json, const QString& from, const QString& to, int indent) {
    // The newline and exactly two spaces before the quote tie the search to a top-level member.
    // CustomFieldNames has an "Items" member too, but that one is indented deeper and is passed
    // over.
    const qsizetype begin = json.indexOf(QStringLiteral("\n  \"%1\": ").arg(from));
    // An empty end name means the section runs to the end of the dump, as needed for the last
    // member.
    const qsizetype end =
        to.isEmpty() ? json.size() : json.indexOf(QStringLiteral("\n  \"%1\": ").arg(to));
    // The quote must follow the spaces at once, so only the exact indentation matches. With 6 the
    // pattern becomes ^ {6}"([^"]+)": and finds the members of an object in a top-level list: the
    // list stands at 2, its braces at 4, its members at 6, and the members of an image lie deeper
    // still. The multiline option lets ^ match at the start of each line instead of only at the
    // start of the text.
    const QRegularExpression member(QStringLiteral("^ {%1}\"([^\"]+)\": ").arg(indent),
                                    QRegularExpression::MultilineOption);
    // Repeated names are kept, so a list with two objects would give its keys twice. Callers that
    // compare the whole result put just one entry into the list.
    QStringList keys;
    // Stepping over the newline makes the section's own line the start of the text, where ^ can
    // match it. At indentation 2 the starting member is therefore part of the result.
    auto it = member.globalMatch(json.mid(begin + 1, end - begin));
    while (it.hasNext())
        keys << it.next().captured(1);
    return keys;
}

// Members that each kind of item writes ahead of its own. The tests compare the order as well as
// the names, so a new member belongs at the place where the dump writes it.
const QStringList kCollectibleKeys = {
    "Key",           "Title",          "Comments",     "Created",      "CustomField1",
    "CustomField2",  "CustomField3",   "CustomField4", "CustomField5", "Index",
    "ExternalIndex", "Duplicates",     "Income",       "Storage",      "Donator",
    "Quality",       "Country",        "Currency",     "Price",        "PriceKnown",
    "RealPrice",     "RealPriceKnown", "Year",         "YearKnown",    "Images"};
// Shared by coins and banknotes; it follows the common members and precedes those of the single
// kind.
const QStringList kMoneyKeys = {"Nominal", "InUse", "RegionalIssue", "Region", "Mint", "Material"};
// Shared by posters and books, which add nothing further of their own.
const QStringList kPrintedKeys = {"Author",   "Publisher", "Illustrator",    "Printer",
                                  "Language", "ISBN",      "AuthorSignature"};

// Fills the coin with values that differ between fields of the same sort, such as the two dates,
// the two prices and the two flags, so that a dump mixing up two fields fails. The caller owns the
// coin and may still change it before moving it into a document.
std::unique_ptr<CCoin> FullCoin() {
    auto coin = std::make_unique<CCoin>();
    coin->SetTitle(QStringLiteral("2 Euro"));
    coin->SetComments(QStringLiteral("Mint state"));
    coin->SetCreated(1000000000);
    // The index starts at 0 and the text at 1, so index 0 holds "value 1", which the dump shows as
    // CustomField1.
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        coin->SetCustomField(i, QStringLiteral("value %1").arg(i + 1));
    coin->SetIndex(42);
    coin->SetExternalIndex(QStringLiteral("KM-7"));
    coin->SetDuplicates(3);
    coin->SetIncomeDate(1100000000);
    coin->SetStorage(QStringLiteral("Box 1"));
    coin->SetDonator(QStringLiteral("Bob"));
    coin->SetQuality(QStringLiteral("UNC"));
    coin->SetCountry(QStringLiteral("Germany"));
    coin->SetCurrency(QStringLiteral("Euro"));
    // Neither 12.3 nor 0.1 has an exact binary form. Widened to double, 0.1f would print as
    // 0.10000000149011612, which is what the dump test must be able to tell from 0.1.
    coin->Price().SetPrice(12.3f);
    coin->Price().SetRealPrice(0.1f);
    coin->Year().SetYear(2002);
    coin->SetNominal(2);
    coin->SetInUse(false);
    coin->SetRegionalIssue(true);
    coin->SetRegion(QStringLiteral("Bavaria"));
    coin->SetMint(QStringLiteral("A"));
    coin->SetMaterial(QStringLiteral("Bimetal"));
    coin->SetHerdType(QStringLiteral("Reeded"));
    coin->SetDiameter(25.75f);
    coin->SetThickness(2.2f);
    coin->SetReversRotation(180);
    // Floats of this size lie about 0.00012 apart, so all eight digits are needed: 1234.568 would
    // read back as a different float.
    coin->SetWeight(1234.5677f);
    coin->SetCoinType(CoinType::Commemorative);
    // Each full coin thus starts with one picture that decodes. A picture appended later by a test
    // is the second one, which the verify tests count on when they expect "image 2".
    coin->AppendImage(CItemImage(QStringLiteral("Obverse"), ImageType::Png, TinyPng()));
    return coin;
}

// Puts one entry into each of the four reference lists. The titles Euro, Germany, UNC and Bob are
// the names FullCoin refers to as currency, country, quality and donator. The currency is appended
// whatever the kind of the document, which the test of the kinds makes use of.
void AddReferenceEntries(CColDoc& doc) {
    auto currency = std::make_unique<CCurrency>();
    currency->SetTitle(QStringLiteral("Euro"));
    currency->SetNameOrigin(QStringLiteral("Europe"));
    doc.Currencies().Append(std::move(currency));

    auto country = std::make_unique<CCountry>();
    country->SetTitle(QStringLiteral("Germany"));
    country->SetExists(false);
    country->SetExistsFrom(1949);
    country->SetExistsTo(1990);
    country->SetBankUrl(QStringLiteral("https://bank.example"));
    country->SetNationalBank(QStringLiteral("Federal Bank"));
    doc.Countries().Append(std::move(country));

    auto quality = std::make_unique<CQualityLevel>();
    quality->SetTitle(QStringLiteral("UNC"));
    quality->SetPoints(70);
    doc.QualityLevels().Append(std::move(quality));

    auto contact = std::make_unique<CContact>();
    contact->SetTitle(QStringLiteral("Bob"));
    contact->SetEmail(QStringLiteral("bob@example.org"));
    contact->SetWebSite(QStringLiteral("bob.example.org"));
    contact->SetWorkPhone(QStringLiteral("1"));
    contact->SetHomePhone(QStringLiteral("2"));
    contact->SetFax(QStringLiteral("3"));
    contact->SetPager(QStringLiteral("4"));
    contact->SetMobilePhone(QStringLiteral("5"));
    // The letter tells the two blocks apart and the number the position, so neither swapped blocks
    // nor shifted entries go unnoticed. The dump test spells out a0 to a6 and b0 to b6, so a
    // change of kCount means changing those lists too.
    for (int i = 0; i < CContactDetails::kCount; ++i) {
        contact->DetailsA().Set(i, QStringLiteral("a%1").arg(i));
        contact->DetailsB().Set(i, QStringLiteral("b%1").arg(i));
    }
    doc.Contacts().Append(std::move(contact));
}

// Callers run this before they append items, so that items enter a document whose kind is already
// set. The comments text doubles as a marker: the password test checks that info does not print it
// for a protected document.
void SetHeader(CColDoc& doc, CollectibleKind kind) {
    doc.SetKind(kind);
    doc.Options().title = QStringLiteral("Euro coins");
    doc.Options().owner = QStringLiteral("Ann");
    doc.Options().comments = QStringLiteral("Secret notes");
}

class CliTest : public CliFixture {
protected:
    // A coin document with a fully filled coin and one entry of every list.
    std::string SaveCoinDocument(const QString& password = {}) {
        CColDoc doc;
        SetHeader(doc, CollectibleKind::Coin);
        doc.Items().Append(FullCoin());
        AddReferenceEntries(doc);
        // With the default empty password, info reports the saved document as not protected. The
        // password has to be set before the save, since it shapes the file that is written.
        doc.SetPassword(password);
        return Save(doc, "coins.col");
    }
};

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns one. After a failed run or a parse error the caller goes on with an empty object,
// and its own checks fail as well.
QJsonObject ParseDump(const SRun& run) {
    EXPECT_EQ(run.code, kExitOk) << run.err;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json.object();
}

// With an empty list, at(0) gives an undefined value and toObject() an empty object, so the
// caller's comparisons fail instead of the test crashing.
QJsonObject FirstItem(const QJsonObject& json) {
    return json["Items"].toArray().at(0).toObject();
}

TEST_F(CliTest, InfoPrintsHeaderAndCounts) {
    const SRun run = RunTool({"info", SaveCoinDocument()});
    EXPECT_EQ(run.code, kExitOk);
    // The whole text is compared, which fixes labels, order and line ends. This document is
    // written as format version 6, while the one without items in the next test is expected as
    // version 5.
    EXPECT_EQ(run.out, "Kind: coin\n"
                       "File version: 6\n"
                       "Title: Euro coins\n"
                       "Owner: Ann\n"
                       "Protected: no\n"
                       "Items: 1\n"
                       "Currencies: 1\n"
                       "Countries: 1\n"
                       "Quality levels: 1\n"
                       "Contacts: 1\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, DumpWritesHeaderAndCustomFieldNames) {
    CColDoc doc;
    SetHeader(doc, CollectibleKind::Coin);
    // Positions count from 0: name 1 replaces "Field 2" in the expected array, and clearing flag 3
    // below turns the fourth entry of Fields into 0.
    doc.Items().Names().SetCustomField(1, QStringLiteral("Catalogue"));
    doc.Items().Names().SetPageFlag(false);
    doc.Items().Names().SetFieldFlag(3, false);
    const SRun run = RunTool({"dump", Save(doc, "names.col")});
    const QJsonObject json = ParseDump(run);

    // Taken from the raw text because the parsed object no longer knows the order in which the
    // members were written.
    EXPECT_EQ(KeysAt(Text(run.out), "FileVersion", {}, 2),
              QStringList({"FileVersion", "Kind", "Title", "Owner", "Comments", "Protected",
                           "CustomFieldNames", "Items", "Currencies", "Countries", "QualityLevels",
                           "Contacts"}));
    EXPECT_EQ(json["FileVersion"].toInt(), 5);
    EXPECT_EQ(json["Kind"].toString(), "coin");
    EXPECT_EQ(json["Title"].toString(), "Euro coins");
    EXPECT_EQ(json["Owner"].toString(), "Ann");
    EXPECT_EQ(json["Comments"].toString(), "Secret notes");
    EXPECT_EQ(json["Protected"], QJsonValue(false));

    const QJsonObject names = json["CustomFieldNames"].toObject();
    // Alphabetical, since keys() of a QJsonObject returns them sorted; this says nothing about the
    // order in the file.
    EXPECT_EQ(names.keys(),
              QStringList({"Contacts", "Countries", "Currencies", "Items", "QualityLevels"}));
    EXPECT_EQ(names["Items"].toObject(),
              QJsonObject(
                  {{"Names", QJsonArray({"Field 1", "Catalogue", "Field 3", "Field 4", "Field 5"})},
                   {"Page", 0},
                   {"Fields", QJsonArray({1, 1, 1, 0, 1})}}));
    // The flags belong to each list separately, so clearing one for the items must leave those of
    // the contacts set.
    EXPECT_EQ(names["Contacts"].toObject()["Fields"].toArray(), QJsonArray({1, 1, 1, 1, 1}));
    // A missing member would also read as an empty array here; that the lists are present at all
    // is settled by the key comparison above.
    for (const char* list : {"Items", "Currencies", "Countries", "QualityLevels", "Contacts"})
        EXPECT_TRUE(json[list].toArray().isEmpty()) << list;
}

TEST_F(CliTest, DumpWritesEveryFieldOfACoin) {
    const SRun run = RunTool({"dump", SaveCoinDocument()});
    const QJsonObject json = ParseDump(run);
    // Fatal on purpose: a second item would repeat each key in the comparison below and bury the
    // real cause.
    ASSERT_EQ(json["Items"].toArray().size(), 1);
    const QJsonObject coin = FirstItem(json);

    EXPECT_EQ(KeysAt(Text(run.out), "Items", "Currencies", 6),
              kCollectibleKeys + kMoneyKeys +
                  QStringList({"HerdType", "Diameter", "Thickness", "ReversRotation", "Weight",
                               "CoinType"}));
    // Of the five custom fields only the first and last are compared by value; the middle ones are
    // covered by name in the key list above. Flags and the coin type are expected as numbers, not
    // as JSON booleans or names.
    const QJsonObject expected{
        {"Key", 1},
        {"Title", "2 Euro"},
        {"Comments", "Mint state"},
        {"Created", 1000000000},
        {"CustomField1", "value 1"},
        {"CustomField5", "value 5"},
        {"Index", 42},
        {"ExternalIndex", "KM-7"},
        {"Duplicates", 3},
        {"Income", 1100000000},
        {"Storage", "Box 1"},
        {"Donator", "Bob"},
        {"Quality", "UNC"},
        {"Country", "Germany"},
        {"Currency", "Euro"},
        {"Price", 12.3},
        {"PriceKnown", 1},
        {"RealPrice", 0.1},
        {"RealPriceKnown", 1},
        {"Year", 2002},
        {"YearKnown", 1},
        {"Nominal", 2},
        {"InUse", 0},
        {"RegionalIssue", 1},
        {"Region", "Bavaria"},
        {"Mint", "A"},
        {"Material", "Bimetal"},
        {"HerdType", "Reeded"},
        {"Diameter", 25.75},
        {"Thickness", 2.2},
        {"ReversRotation", 180},
        {"Weight", 1234.5677},
        {"CoinType", 1},
    };
    // A key absent from the dump gives an undefined value, which equals none of the expected ones,
    // so a missing member fails here too. Numbers are compared exactly as doubles: 12.3f widened
    // to double would not equal 12.3.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(coin[it.key()], it.value()) << it.key().toStdString();

    const QByteArray png = TinyPng();
    // Comparing the complete array also catches a second picture or an additional member. The dump
    // describes the picture by size and SHA-256 digest, so the expected values are worked out from
    // the same bytes that were stored.
    EXPECT_EQ(
        coin["Images"].toArray(),
        QJsonArray({QJsonObject{
            {"Title", "Obverse"},
            {"Type", static_cast<int>(ImageType::Png)},
            {"Size", png.size()},
            {"Sha256", QString::fromLatin1(
                           QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex())},
        }}));
    // The shortest text that reads back as the same float, not the float widened to double.
    EXPECT_NE(run.out.find("\"RealPrice\": 0.1,"), std::string::npos);
    // The closing comma matters: 2.2000000476837158 also begins with 2.2 but does not match the
    // text searched for.
    EXPECT_NE(run.out.find("\"Thickness\": 2.2,"), std::string::npos);
}

TEST_F(CliTest, DumpWritesEveryFieldOfTheReferenceEntries) {
    const SRun run = RunTool({"dump", SaveCoinDocument()});
    const QJsonObject json = ParseDump(run);
    // Checks that a list holds exactly one entry and returns it. The size check is not fatal, as
    // the lambda has to return a value; an empty list yields an empty object.
    const auto only = [&](const char* list) {
        const QJsonArray entries = json[list].toArray();
        EXPECT_EQ(entries.size(), 1) << list;
        return entries[0].toObject();
    };

    const QJsonObject currency = only("Currencies");
    EXPECT_EQ(currency["Title"].toString(), "Euro");
    EXPECT_EQ(currency["NameOrigin"].toString(), "Europe");
    EXPECT_EQ(currency["Images"].toArray(), QJsonArray());
    EXPECT_TRUE(currency.contains("CustomField5"));

    const QJsonObject country = only("Countries");
    EXPECT_EQ(country["Title"].toString(), "Germany");
    EXPECT_EQ(country["Exists"], QJsonValue(0));
    EXPECT_EQ(country["ExistsFrom"], QJsonValue(1949));
    EXPECT_EQ(country["ExistsTo"], QJsonValue(1990));
    EXPECT_EQ(country["BankUrl"].toString(), "https://bank.example");
    EXPECT_EQ(country["NationalBank"].toString(), "Federal Bank");
    // Only the type is checked, since the test sets no flag index and so has no value to compare
    // with. Qt reports JSON numbers as double, whole ones included.
    EXPECT_TRUE(country["FlagIndex"].isDouble());

    EXPECT_EQ(only("QualityLevels")["Points"], QJsonValue(70));

    const QJsonObject contact = only("Contacts");
    const QJsonObject expected{
        {"Title", "Bob"},   {"Email", "bob@example.org"}, {"WebSite", "bob.example.org"},
        {"WorkPhone", "1"}, {"HomePhone", "2"},           {"Fax", "3"},
        {"Pager", "4"},     {"MobilePhone", "5"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(contact[it.key()], it.value()) << it.key().toStdString();
    EXPECT_EQ(contact["DetailsA"].toArray(),
              QJsonArray({"a0", "a1", "a2", "a3", "a4", "a5", "a6"}));
    EXPECT_EQ(contact["DetailsB"].toArray(),
              QJsonArray({"b0", "b1", "b2", "b3", "b4", "b5", "b6"}));

    // Contacts is the last top-level member, hence the empty end name. Images closes the members
    // common to the reference entries, and the contact's own follow it.
    EXPECT_EQ(KeysAt(Text(run.out), "Contacts", {}, 6),
              QStringList({"Key", "Title", "Comments", "Created", "CustomField1", "CustomField2",
                           "CustomField3", "CustomField4", "CustomField5", "Images", "Email",
                           "WebSite", "WorkPhone", "HomePhone", "Fax", "Pager", "MobilePhone",
                           "DetailsA", "DetailsB"}));
}

// One row of the table below: which item to create and what its dump must hold beyond the common
// members.
struct SKindCase {
    CollectibleKind kind;
    // A factory rather than a finished item, because GoogleTest copies parameter values and a
    // unique_ptr cannot be copied. Each run gets a new item to move into its document.
    std::function<std::unique_ptr<CCollectible>()> create;
    QStringList ownKeys;
    bool hasCurrencies;
};

class CliKindTest : public CliTest, public ::testing::WithParamInterface<SKindCase> {};

// The item is left as its constructor made it, so this shows that a member is written even when
// nobody has set its field.
TEST_P(CliKindTest, DumpWritesTheKindsOwnFields) {
    const SKindCase& kindCase = GetParam();
    CColDoc doc;
    SetHeader(doc, kindCase.kind);
    doc.Items().Append(kindCase.create());
    AddReferenceEntries(doc);
    const SRun run = RunTool({"dump", Save(doc, "kind.col")});
    const QJsonObject json = ParseDump(run);

    EXPECT_EQ(json["Kind"].toString(), KindKey(static_cast<int>(kindCase.kind)));
    EXPECT_EQ(KeysAt(Text(run.out), "Items", "Currencies", 6), kCollectibleKeys + kindCase.ownKeys);
    // AddReferenceEntries appended a currency in each case, so the 0 expected for posters and
    // books shows that the currency is left out for those kinds.
    EXPECT_EQ(json["Currencies"].toArray().size(), kindCase.hasCurrencies ? 1 : 0);
}

// Posters and books expect the same members and differ only in the Kind value. Stamps have a
// nominal but not the other money members, so their list is written out instead of being built on
// kMoneyKeys.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CliKindTest,
    ::testing::Values(SKindCase{CollectibleKind::Coin, [] { return std::make_unique<CCoin>(); },
                                kMoneyKeys + QStringList({"HerdType", "Diameter", "Thickness",
                                                          "ReversRotation", "Weight", "CoinType"}),
                                true},
                      SKindCase{CollectibleKind::Banknote,
                                [] { return std::make_unique<CBanknote>(); },
                                kMoneyKeys + QStringList({"Width", "Height", "Orientation"}), true},
                      SKindCase{CollectibleKind::Poster, [] { return std::make_unique<CPoster>(); },
                                kPrintedKeys, false},
                      SKindCase{CollectibleKind::Stamp,
                                [] { return std::make_unique<CStamp>(); },
                                {"Nominal", "SouvenirSheet", "Topic", "Postmark"},
                                true},
                      SKindCase{CollectibleKind::Book, [] { return std::make_unique<CBook>(); },
                                kPrintedKeys, false}));

TEST_F(CliTest, DumpBookWritesPrintedFields) {
    auto book = std::make_unique<CBook>();
    book->SetAuthor(QStringLiteral("A. Author"));
    book->SetPublisher(QStringLiteral("P"));
    book->SetIllustrator(QStringLiteral("I"));
    book->SetPrinter(QStringLiteral("Pr"));
    book->SetLanguage(QStringLiteral("German"));
    book->SetIsbn(QStringLiteral("978-3-16-148410-0"));
    book->SetAuthorSignature(true);
    CColDoc doc;
    SetHeader(doc, CollectibleKind::Book);
    doc.Items().Append(std::move(book));
    // The book was moved into the document and is null by now, so the checks below read only what
    // came back from the tool.
    const QJsonObject item = FirstItem(ParseDump(RunTool({"dump", Save(doc, "books.col")})));
    EXPECT_EQ(item["Author"].toString(), "A. Author");
    EXPECT_EQ(item["Publisher"].toString(), "P");
    EXPECT_EQ(item["Illustrator"].toString(), "I");
    EXPECT_EQ(item["Printer"].toString(), "Pr");
    EXPECT_EQ(item["Language"].toString(), "German");
    EXPECT_EQ(item["ISBN"].toString(), "978-3-16-148410-0");
    EXPECT_EQ(item["AuthorSignature"], QJsonValue(1));
}

TEST_F(CliTest, DumpEscapesTextsAndWritesNonFiniteFloatsAsNull) {
    // Gathers what JSON must escape, namely quote, backslash, line feed, tab and the control
    // character U+0001, along with letters outside ASCII. The space after \x01 ends the hex
    // escape, which would otherwise swallow any hex digits that follow. Neither windows-1251 nor
    // windows-1252 holds both ü and Ж, so the title could not survive a conversion to either of
    // them.
    const QString title = QStringLiteral("Quote \" back\\slash\nline\ttab \x01 Zürich € Ж");
    auto coin = std::make_unique<CCoin>();
    coin->SetTitle(title);
    // JSON has no notation for NaN or the infinities, so writing them as numbers would make the
    // dump unparsable.
    coin->Price().SetPrice(std::numeric_limits<float>::quiet_NaN());
    coin->SetWeight(std::numeric_limits<float>::infinity());
    coin->SetDiameter(-std::numeric_limits<float>::infinity());
    CColDoc doc;
    SetHeader(doc, CollectibleKind::Coin);
    doc.Items().Append(std::move(coin));
    const SRun run = RunTool({"dump", Save(doc, "odd.col")});
    const QJsonObject item = FirstItem(ParseDump(run));

    EXPECT_EQ(item["Title"].toString(), title);
    EXPECT_NE(run.out.find("\\u0001"), std::string::npos);
    // A missing member would be undefined, not null, so these checks also require that the member
    // is written.
    EXPECT_TRUE(item["Price"].isNull());
    EXPECT_TRUE(item["Weight"].isNull());
    EXPECT_TRUE(item["Diameter"].isNull());
}

TEST_F(CliTest, RewriteKeepsTheBytesOfAFileItWrote) {
    const std::string path = SaveCoinDocument();
    const QByteArray original = ReadFile(QString::fromStdString(path));
    const std::string copy = Path("copy.col");

    // The copy is made first, while the source is still untouched, and only then is the file
    // rewritten in place. Both results are held against the bytes read before the first run.
    EXPECT_EQ(RunTool({"rewrite", path, "-o", copy}).code, kExitOk);
    EXPECT_EQ(ReadFile(QString::fromStdString(copy)), original);
    EXPECT_EQ(RunTool({"rewrite", path}).code, kExitOk);
    EXPECT_EQ(ReadFile(QString::fromStdString(path)), original);
}

TEST_F(CliTest, BackupsListsTheKeptCopiesNewestFirst) {
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Path("data")));
    const std::string path = SaveCoinDocument();
    const QString document = QString::fromStdString(path);
    const QDate day(2024, 5, 1);
    ASSERT_TRUE(Backups::KeepPrevious(document, 5, QDateTime(day, QTime(9, 0))));
    // Saved again in between: a file unchanged since its newest backup would add none.
    ASSERT_EQ(SaveCoinDocument(), path);
    ASSERT_TRUE(Backups::KeepPrevious(document, 5, QDateTime(day, QTime(10, 30, 5))));
    const SRun run = RunTool({"backups", path});
    qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const QStringList lines = Text(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QStringList newest = lines[0].split(u'\t');
    ASSERT_EQ(newest.size(), 4);
    EXPECT_EQ(newest[0], "2024-05-01 10:30:05");
    EXPECT_EQ(newest[1].toLongLong(), ReadFile(document).size());
    EXPECT_EQ(newest[2], QString::number(*CColDoc::Peek(document)->items));
    EXPECT_TRUE(newest[3].endsWith("2024-05-01 10-30-05.col"));
    EXPECT_TRUE(lines[1].startsWith("2024-05-01 09:00:00\t"));
}

TEST_F(CliTest, ProtectedDocumentNeedsThePasswordForEveryCommandButInfo) {
    const std::string path = SaveCoinDocument(QStringLiteral("s3cret"));
    const QByteArray original = ReadFile(QString::fromStdString(path));
    struct SCase {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // The option may stand before or after the command. Giving no password and giving an empty one
    // are different cases: the first asks for a password, the second is tried and rejected as
    // wrong.
    const std::vector<SCase> cases = {
        {{"dump", path}, kExitError, "password required\n"},
        {{"rewrite", path}, kExitError, "password required\n"},
        {{"verify", path}, kExitError, "password required\n"},
        {{"--password", "wrong", "dump", path}, kExitError, "Wrong Password!\n"},
        {{"--password", "", "dump", path}, kExitError, "Wrong Password!\n"},
        {{"dump", path, "--password", "s3cret"}, kExitOk, ""},
        {{"--password", "s3cret", "verify", path}, kExitOk, ""},
    };
    for (const SCase& c : cases) {
        const SRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.args[0];
        EXPECT_EQ(run.err, c.err) << c.args[0];
        // A successful dump or verify prints its result, so standard output has to be empty only
        // when the command was refused.
        if (c.code != kExitOk) {
            EXPECT_EQ(run.out, "") << c.args[0];
        }
    }
    // The list includes a refused rewrite, which must not have touched the file.
    EXPECT_EQ(ReadFile(QString::fromStdString(path)), original);

    const SRun info = RunTool({"info", path});
    EXPECT_EQ(info.code, kExitOk);
    EXPECT_NE(info.out.find("Title: Euro coins\n"), std::string::npos);
    EXPECT_NE(info.out.find("Protected: yes\n"), std::string::npos);
    // The title may be shown without a password, but the comments may not.
    EXPECT_EQ(info.out.find("Secret notes"), std::string::npos);
}

// Breaks a picture in two ways, by bytes that are no picture and by PNG bytes labelled as JPEG,
// and places them in an item and in a country, so that verify has to go through more than one
// list.
TEST_F(CliTest, VerifyReportsEachPictureThatCannotBeDecoded) {
    const CItemImage broken(QStringLiteral("Broken"), ImageType::Png, "not a picture");
    auto good = FullCoin();
    auto bad = FullCoin();
    bad->SetTitle(QStringLiteral("1 Euro"));
    bad->AppendImage(broken);
    auto country = std::make_unique<CCountry>();
    country->SetTitle(QStringLiteral("France"));
    country->AppendImage(CItemImage(QStringLiteral("Flag"), ImageType::Jpg, TinyPng()));
    // Has to be read before the coin is moved into the document, after which the pointer is null.
    const QString badTitle = bad->GetFullTitle();
    QString badReason;
    QString countryReason;
    // The expected reasons come from Validate itself, so a reworded message does not break the
    // test. If a picture were accepted here, verify would have nothing to report, hence the fatal
    // check.
    ASSERT_FALSE(broken.Validate(&badReason));
    ASSERT_FALSE(country->ImageAt(0).Validate(&countryReason));

    CColDoc doc;
    SetHeader(doc, CollectibleKind::Coin);
    doc.Items().Append(std::move(good));
    doc.Items().Append(std::move(bad));
    doc.Countries().Append(std::move(country));
    const SRun run = RunTool({"verify", Save(doc, "broken.col")});

    EXPECT_EQ(run.code, kExitError);
    // Entries and pictures are counted from 1, and items come before countries. The intact first
    // coin is not mentioned. The arg() call with several arguments replaces all places in one
    // pass, so a %2 inside a title would not be filled in by mistake.
    EXPECT_EQ(Text(run.out), QStringLiteral("item 2 (%1), image 2: %2\n"
                                            "country 1 (France), image 1: %3\n")
                                 .arg(badTitle, badReason, countryReason));
    // The findings go to standard output and only the tally to standard error, so the list can be
    // redirected by itself.
    EXPECT_EQ(run.err, "2 problems found\n");
}

TEST_F(CliTest, VerifyNamesTheOneProblemOfADocumentWithOneBrokenPicture) {
    const CItemImage broken(QStringLiteral("Broken"), ImageType::Gif, "not a picture");
    auto coin = FullCoin();
    coin->AppendImage(broken);
    const QString title = coin->GetFullTitle();
    QString reason;
    ASSERT_FALSE(broken.Validate(&reason));
    CColDoc doc;
    SetHeader(doc, CollectibleKind::Coin);
    doc.Items().Append(std::move(coin));

    const SRun run = RunTool({"verify", Save(doc, "one-broken.col")});

    EXPECT_EQ(run.code, kExitError);
    EXPECT_EQ(Text(run.out), QStringLiteral("item 1 (%1), image 2: %2\n").arg(title, reason));
    // The singular form, in contrast to "2 problems found" in the test above.
    EXPECT_EQ(run.err, "1 problem found\n");
}

TEST_F(CliTest, VerifyPassesWhenEveryPictureDecodes) {
    const SRun run = RunTool({"verify", SaveCoinDocument()});
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_EQ(run.out, "OK\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
    const std::string path = SaveCoinDocument();
    // In order: no command, an unknown command, no file, one argument too many, an unknown option,
    // an option lacking its value, and an unknown code page. The wording of the messages is left
    // open; they only have to appear on standard error with nothing on standard output.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate", path},
        {"dump"},
        {"dump", path, "extra"},
        {"dump", path, "--frobnicate"},
        {"--password"},
        {"--codepage", "no-such-codepage", "info", path},
    };
    for (const auto& args : cases) {
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, "") << ::testing::PrintToString(args);
        EXPECT_NE(run.err, "") << ::testing::PrintToString(args);
    }
    // Asking for help is not a misuse, so it ends with the code for success.
    EXPECT_EQ(RunTool({"--help"}).code, kExitOk);
}

TEST_F(CliTest, UnreadableFilesExitWithOneLineOnStderr) {
    const std::string missing = Path("missing.col");
    const std::string corrupt = Path("corrupt.col");
    // Read as a 32-bit little-endian number these four bytes are 7, the version named in the
    // message expected below.
    WriteFile(QString::fromStdString(corrupt), QByteArray::fromHex("07000000"));
    const std::string corruptMessage =
        (CColDoc::kLoadSaveFailed +
         " The file is of format version 7; this program reads versions 5 and 6. The file " +
         QString::fromStdString(corrupt) + " on disk was left as it was.")
            .toStdString() +
        "\n";
    for (const char* command : {"info", "dump", "rewrite", "verify"}) {
        const SRun missingRun = RunTool({command, missing});
        EXPECT_EQ(missingRun.code, kExitError) << command;
        EXPECT_EQ(missingRun.out, "") << command;
        // Exactly one newline means exactly one line of error text, which must also name the file.
        EXPECT_EQ(std::count(missingRun.err.begin(), missingRun.err.end(), '\n'), 1) << command;
        EXPECT_NE(missingRun.err.find(missing), std::string::npos) << command;

        const SRun corruptRun = RunTool({command, corrupt});
        EXPECT_EQ(corruptRun.code, kExitError) << command;
        EXPECT_EQ(corruptRun.err, corruptMessage) << command;
    }
    // The loop ran rewrite on this path too; a failed load must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
}

TEST_F(CliTest, CodePageComesFromTheOptionOrTheSettings) {
    const QString title = QStringLiteral("Монеты");
    // The title is saved under the Cyrillic code page, and the current one is then switched to
    // windows-1252, so the tool finds the right text only when told which page to use.
    CCodePage::SetCurrent(QStringLiteral("windows-1251"));
    CColDoc doc;
    SetHeader(doc, CollectibleKind::Coin);
    doc.Options().title = title;
    const std::string path = Save(doc, "cyrillic.col");
    CCodePage::SetCurrent(QStringLiteral("windows-1252"));
    const std::string settings = Path("cyrillic.ini");
    WriteFile(QString::fromStdString(settings), "[Settings]\nCodePage=windows-1251\n");
    const std::string expected = ("Title: " + title + "\n").toStdString();

    // The counter-check: without it the two checks below would pass even if the option and the
    // settings file were ignored.
    EXPECT_EQ(RunTool({"info", path}).out.find(expected), std::string::npos);
    EXPECT_NE(RunTool({"--codepage", "windows-1251", "info", path}).out.find(expected),
              std::string::npos);
    EXPECT_NE(RunTool({"--settings", settings, "info", path}).out.find(expected),
              std::string::npos);
}

} // namespace
