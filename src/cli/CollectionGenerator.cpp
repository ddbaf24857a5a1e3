#include "cli/CollectionGenerator.h"

#include "cli/SeededRandom.h"
#include "cli/SyntheticPicture.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/Stamp.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

// Draws are kept in separate statements: the order in which the arguments of one
// call are evaluated is unspecified, and the output must not depend on the compiler.

namespace {

// All dates are counted back from the last day of 2024, not from today, so that a
// seed gives the same file whenever it is run.
constexpr std::int64_t kReferenceTime = 1735603200;
constexpr std::int64_t kDay = 86400;
constexpr int kIncomeDays = 50 * 365;
// When the reference entries were made: before the first income.
constexpr std::int64_t kListsCreated = kReferenceTime - (kIncomeDays + 1) * kDay;
constexpr int kLastYear = 2024;

constexpr std::array<ImageType, 5> kPictureTypes{ImageType::Png, ImageType::Jpg, ImageType::Gif,
                                                 ImageType::Bmp, ImageType::Tif};

const QStringList kPeople = {
    "Anna Berg",       "Tomas Novak",     "Maria Lindqvist", "Peter Holm",    "Elena Petrova",
    "James Whitfield", "Sofia Marino",    "Lukas Brandt",    "Ingrid Dahl",   "Pavel Dvorak",
    "Claire Dubois",   "Henrik Sorensen", "Olga Ivanova",    "Marco Bellini", "Sarah Collins",
    "Jan Kowalski",    "Eva Horvath",     "David Moreau",    "Lena Fischer",  "Robert Hughes",
    "Katarina Blom",   "Miguel Torres",   "Helga Richter",   "Andrew Bailey", "Nina Kovac",
    "Stefan Vogel",    "Irene Castillo",  "Viktor Lund",     "Hannah Weiss",  "George Palmer",
    "Zofia Nowak",     "Felix Hartmann",  "Agnes Toth",      "Martin Kral",   "Louise Bernard",
    "Erik Nilsson",    "Rosa Ferreira",   "Walter Stein",    "Julia Costa",   "Oskar Larsen",
};

const QStringList kSentences = {
    "Bought at a local coin fair.",
    "Part of a lot from an estate sale.",
    "Slight toning on the reverse.",
    "Small scratch near the rim, hardly visible.",
    "Exchanged with a fellow collector.",
    "Original holder kept in the box.",
    "Certificate of authenticity included.",
    "Cleaned by a previous owner.",
    "Found in grandfather's drawer.",
    "A gift for my birthday.",
    "Needs a better example to replace it.",
    "Price estimated from the latest catalogue.",
    "Light wear on the high points.",
    "Sharp strike, full details.",
    "One of the scarcer dates of the series.",
    "Corner slightly bent.",
    "Stored in an acid-free sleeve.",
    "Listed in the insurance inventory.",
    "Acquired on a trip abroad.",
    "Check the variety against the new catalogue.",
};

const QStringList kVarieties = {"Large date", "Small date", "Doubled die", "Wide rim",
                                "Mule",       "Proof-like", "Off-centre",  "Repunched mint mark"};

const QStringList kItemFieldNames = {"Catalogue", "Variety", "Provenance", "Certificate", "Notes"};

const QStringList kRegions = {"Bavaria", "Catalonia", "Scotland", "Tyrol",
                              "Quebec",  "Siberia",   "Bengal",   "Flanders"};

const QStringList kMints = {"Royal Mint", "Philadelphia", "Denver",    "Paris",
                            "Kremnica",   "Leningrad",    "Berlin",    "Munich",
                            "Vienna",     "Utrecht",      "Kongsberg", "Lisbon"};
const QStringList kCoinMaterials = {"Copper",      "Bronze",  "Brass", "Nickel",
                                    "Cupronickel", "Silver",  "Gold",  "Aluminium",
                                    "Steel",       "Bimetal", "Zinc",  "Nickel brass"};
const QStringList kEdges = {"Reeded",     "Plain",    "Lettered",
                            "Ornamented", "Security", "Interrupted reeding"};
const QStringList kOccasions = {"Centenary of Independence",
                                "Olympic Games",
                                "Royal Wedding",
                                "Millennium",
                                "National Poet",
                                "Year of the Dragon",
                                "Founding of the City",
                                "First Flight"};
const std::array<float, 14> kCoinNominals{0.01f, 0.02f, 0.05f, 0.1f, 0.2f, 0.25f, 0.5f,
                                          1,     2,     5,     10,   20,   50,    100};

const QStringList kBanknotePrinters = {"De La Rue", "Giesecke and Devrient", "Oberthur",
                                       "Goznak",    "Bureau of Engraving",   "Thomas Bradbury"};
const QStringList kBanknoteMaterials = {"Paper", "Cotton paper", "Polymer", "Hybrid"};
const std::array<float, 12> kBanknoteNominals{1,   2,   5,   10,   20,   50,
                                              100, 200, 500, 1000, 5000, 10000};

const QStringList kTitleAdjectives = {"Silent", "Golden", "Forgotten", "Northern", "Last",
                                      "Hidden", "Red",    "Winter",    "Distant",  "Old"};
const QStringList kTitleNouns = {"River",   "Harbour", "Garden", "Kingdom",  "Voyage",
                                 "Lantern", "Orchard", "Tower",  "Festival", "Bridge"};
const QStringList kTitlePatterns = {"The %1 %2", "Beyond the %1 %2", "Tales of the %1 %2",
                                    "%2 of the %1 Hills"};
const QStringList kPublishers = {"Northwind Press", "Harbour Books",  "Atlas Verlag",
                                 "Maison Claire",   "Blue Owl House", "Meridian Publishing"};
const QStringList kPrinters = {"City Printing Works", "Offset Nord", "Stamford Press",
                               "Typografia Praha", "Lindgren and Son"};
const QStringList kLanguages = {"English", "German", "French", "Spanish", "Italian",
                                "Russian", "Czech",  "Polish", "Dutch",   "Latin"};

const QStringList kStampTopics = {"Birds",     "Flowers",      "Ships",         "Space",
                                  "Sports",    "Architecture", "Famous people", "Railways",
                                  "Paintings", "Butterflies",  "Olympic Games", "Europa"};
const QStringList kStampIssues = {"series", "definitive", "issue", "set", "commemorative"};
const QStringList kPostmarks = {"",
                                "Mint never hinged",
                                "First day of issue",
                                "Cancelled to order",
                                "Postally used",
                                "Special cancellation"};
const std::array<float, 10> kStampNominals{0.05f, 0.1f, 0.2f, 0.5f, 1, 2, 3, 5, 10, 20};

struct SKindTraits {
    int firstYear;
    const char* catalogue; // prefix of the external index; nullptr: none
};

SKindTraits TraitsOf(CollectibleKind kind) {
    switch (kind) {
    case CollectibleKind::Coin:
        return {1500, "KM-"};
    case CollectibleKind::Banknote:
        return {1700, "P-"};
    case CollectibleKind::Poster:
        return {1850, nullptr};
    case CollectibleKind::Stamp:
        return {1840, "SG "};
    case CollectibleKind::Book:
        break;
    }
    return {1500, nullptr};
}

QStringList TitlesOf(const CEntryList& entries) {
    QStringList titles;
    titles.reserve(entries.Count());
    for (int i = 0; i < entries.Count(); ++i)
        titles << entries.At(i)->GetTitle();
    return titles;
}

class CCollectionGenerator {
public:
    CCollectionGenerator(CColDoc& doc, const SGenerateSpec& spec)
        : m_doc(doc), m_spec(spec), m_traits(TraitsOf(spec.kind)), m_random(spec.seed) {}

    void Run() {
        SeedLists();
        DescribeDocument();
        CItemList& items = m_doc.Items();
        for (int index = 1; index <= m_spec.items; ++index)
            items.Append(MakeItem(static_cast<std::uint32_t>(index)));
    }

private:
    // What a new document of the kind holds, whatever the new-document settings say.
    void SeedLists() {
        m_doc.Clear();
        m_doc.SetKind(m_spec.kind);
        m_doc.AddBuiltinQualityScale();
        m_doc.SetBulkAdd(true);
        m_doc.AddBuiltinCountries();
        if (KindHasCurrencies(m_spec.kind))
            m_doc.AddBuiltinCurrencies();
        m_doc.SetBulkAdd(false);
        for (const EntryType type :
             {EntryType::Currency, EntryType::Country, EntryType::QualityLevel}) {
            const CEntryList& entries = m_doc.Entries(type);
            for (int i = 0; i < entries.Count(); ++i)
                entries.At(i)->SetCreated(kListsCreated);
        }
        m_countries = TitlesOf(m_doc.Countries());
        m_currencies = TitlesOf(m_doc.Currencies());
        m_qualities = TitlesOf(m_doc.QualityLevels());
    }

    void DescribeDocument() {
        DocOptions& options = m_doc.Options();
        const int kind = static_cast<int>(m_spec.kind);
        options.title = KindName(kind, true, true) + QStringLiteral(" of the Collector");
        options.owner = m_random.Pick(kPeople);
        options.comments = QStringLiteral("Synthetic collection of %1 %2, seed %3.")
                               .arg(m_spec.items)
                               .arg(KindName(kind, true, false))
                               .arg(m_spec.seed);
        CCustomFieldNames& names = m_doc.Items().Names();
        for (int i = 0; i < CCustomFieldValues::kCount; ++i)
            names.SetCustomField(i, kItemFieldNames[i]);
    }

    std::unique_ptr<CCollectible> MakeItem(std::uint32_t index) {
        std::unique_ptr<CCollectible> item = MakeKindItem();
        FillCommon(*item, index);
        AddPictures(*item);
        return item;
    }

    std::unique_ptr<CCollectible> MakeKindItem() {
        switch (m_spec.kind) {
        case CollectibleKind::Coin:
            return Filled<CCoin>(&CCollectionGenerator::FillCoin);
        case CollectibleKind::Banknote:
            return Filled<CBanknote>(&CCollectionGenerator::FillBanknote);
        case CollectibleKind::Poster:
            return Filled<CPoster>(&CCollectionGenerator::FillPrinted);
        case CollectibleKind::Stamp:
            return Filled<CStamp>(&CCollectionGenerator::FillStamp);
        case CollectibleKind::Book:
            break;
        }
        return Filled<CBook>(&CCollectionGenerator::FillBook);
    }

    template <class T, class Base>
    std::unique_ptr<CCollectible> Filled(void (CCollectionGenerator::*fill)(Base&)) {
        auto item = std::make_unique<T>();
        (this->*fill)(*item);
        return item;
    }

    // --- What every kind has.

    void FillCommon(CCollectible& item, std::uint32_t index) {
        item.SetIndex(index);
        if (m_traits.catalogue && m_random.Percent(40)) {
            const int number = m_random.Between(1, 2500);
            item.SetExternalIndex(QLatin1StringView(m_traits.catalogue) + QString::number(number));
        }
        item.SetDuplicates(
            m_random.Percent(85) ? 0 : static_cast<std::uint32_t>(m_random.Between(1, 3)));
        item.SetCountry(m_random.Pick(m_countries));
        if (!m_currencies.isEmpty())
            item.SetCurrency(m_random.Pick(m_currencies));
        item.SetQuality(m_random.Pick(m_qualities));
        FillYear(item.Year());
        FillPrices(item.Price());
        FillDates(item);
        if (m_random.Percent(65))
            item.SetDonator(m_random.Pick(kPeople));
        item.SetStorage(Storage());
        item.SetComments(Comments());
        FillCustomFields(item);
    }

    // Recent years are more common than old ones; one in ten is unknown.
    void FillYear(CItemYear& year) {
        if (m_random.Percent(10))
            return;
        const std::int64_t draw = m_random.Between(0, 1000);
        const std::int64_t span = kLastYear - m_traits.firstYear;
        year.SetYear(static_cast<std::int32_t>(kLastYear - span * draw * draw / 1000000));
    }

    // Most pieces are cheap, a few are dear: a price band by chance (70, 20, 8 and 2
    // in 100), then the cents within it.
    float Amount() {
        struct SBand {
            int lowest;
            int highest;
        };
        static constexpr std::array<SBand, 4> kBands{
            {{50, 2000}, {2000, 20000}, {20000, 200000}, {200000, 2000000}}};
        const int draw = m_random.Between(0, 99);
        const SBand& band = kBands[draw < 70 ? 0 : draw < 90 ? 1 : draw < 98 ? 2 : 3];
        return static_cast<float>(m_random.Between(band.lowest, band.highest)) / 100.0f;
    }

    void FillPrices(CItemPrice& price) {
        const int paid = m_random.Between(0, 99);
        if (paid >= 20)
            price.SetPrice(Amount());
        else if (paid >= 15)
            price.SetPrice(0);
        const int real = m_random.Between(0, 99);
        if (real < 25)
            return;
        if (real < 30) {
            price.SetRealPrice(0);
        } else if (price.GetPrice() > 0) {
            const int percent = m_random.Between(50, 300);
            const auto cents = static_cast<std::int64_t>(price.GetPrice() * 100.0f);
            price.SetRealPrice(static_cast<float>(cents * percent / 100) / 100.0f);
        } else {
            price.SetRealPrice(Amount());
        }
    }

    // Income over the last fifty years, not before the year of issue; the record was
    // entered within a month of it.
    void FillDates(CCollectible& item) {
        const CItemYear& year = item.Year();
        const int latest = year.IsKnown()
                               ? std::min(kIncomeDays, (kLastYear + 1 - year.GetYear()) * 365 - 1)
                               : kIncomeDays;
        const int daysBack = m_random.Between(0, latest);
        const int secondOfDay = m_random.Between(0, static_cast<int>(kDay) - 1);
        const std::int64_t income = kReferenceTime - daysBack * kDay - secondOfDay;
        const int daysToEntry = m_random.Between(0, 30);
        item.SetIncomeDate(income);
        item.SetCreated(std::min(income + daysToEntry * kDay, kReferenceTime));
    }

    QString Storage() {
        const int place = m_random.Between(0, 5);
        const int first = m_random.Between(1, 24);
        const int second = m_random.Between(1, 40);
        switch (place) {
        case 0:
            return {};
        case 1:
            return QStringLiteral("Album %1, page %2").arg(first).arg(second);
        case 2:
            return QStringLiteral("Box %1").arg(QChar(u'A' + first % 8));
        case 3:
            return QStringLiteral("Drawer %1").arg(first % 6 + 1);
        case 4:
            return QStringLiteral("Tray %1, row %2").arg(first).arg(second % 8 + 1);
        default:
            return QStringLiteral("Display case");
        }
    }

    // Empty in four of ten items, up to six sentences, some on lines of their own.
    QString Comments() {
        const int length = m_random.Between(0, 9);
        if (length < 4)
            return {};
        const int sentences = length < 7   ? 1
                              : length < 9 ? m_random.Between(2, 3)
                                           : m_random.Between(4, 6);
        const QString separator =
            m_random.Percent(15) ? QStringLiteral("\r\n") : QStringLiteral(" ");
        QString text = m_random.Pick(kSentences);
        for (int i = 1; i < sentences; ++i)
            text += separator + m_random.Pick(kSentences);
        return text;
    }

    void FillCustomFields(CCollectible& item) {
        if (m_random.Percent(30)) {
            const int number = m_random.Between(1, 9999);
            item.SetCustomField(0, QStringLiteral("No. %1").arg(number));
        }
        if (m_random.Percent(10))
            item.SetCustomField(1, m_random.Pick(kVarieties));
        if (m_random.Percent(8)) {
            const int lot = m_random.Between(1, 999);
            item.SetCustomField(2, QStringLiteral("Auction lot %1").arg(lot));
        }
    }

    void AddPictures(CCollectible& item) {
        for (int i = 0; i < m_spec.imagesPerItem; ++i) {
            const ImageType type = kPictureTypes[m_pictures++ % kPictureTypes.size()];
            item.AppendImage(SyntheticPicture(m_random, type, PictureTitle(i)));
        }
    }

    static QString PictureTitle(int position) {
        if (position == 0)
            return QStringLiteral("Obverse");
        if (position == 1)
            return QStringLiteral("Reverse");
        return QStringLiteral("Detail %1").arg(position - 1);
    }

    // --- The kinds' own fields.

    void FillMoney(CMoneyItem& item, std::span<const float> nominals, const QStringList& mints,
                   const QStringList& materials) {
        item.SetNominal(m_random.Pick(nominals));
        item.SetInUse(m_random.Percent(75));
        if (m_random.Percent(5)) {
            item.SetRegionalIssue(true);
            item.SetRegion(m_random.Pick(kRegions));
        }
        if (m_random.Percent(60))
            item.SetMint(m_random.Pick(mints));
        if (m_random.Percent(80))
            item.SetMaterial(m_random.Pick(materials));
    }

    // A measure in hundredths, unknown (0) in some items.
    float Measure(int percentKnown, int lowest, int highest) {
        if (!m_random.Percent(percentKnown))
            return 0;
        return static_cast<float>(m_random.Between(lowest, highest)) / 100.0f;
    }

    void FillCoin(CCoin& coin) {
        FillMoney(coin, kCoinNominals, kMints, kCoinMaterials);
        if (m_random.Percent(80))
            coin.SetHerdType(m_random.Pick(kEdges));
        coin.SetDiameter(Measure(70, 1400, 4000));
        coin.SetThickness(Measure(60, 100, 350));
        coin.SetWeight(Measure(60, 100, 3500));
        coin.SetReversRotation(m_random.Percent(60) ? 180.0f : 0.0f);
        const int type = m_random.Between(0, 99);
        if (type >= 97) {
            coin.SetCoinType(CoinType::NCLT);
        } else if (type >= 85) {
            coin.SetCoinType(CoinType::Commemorative);
            coin.SetTitle(m_random.Pick(kOccasions));
        }
    }

    void FillBanknote(CBanknote& note) {
        FillMoney(note, kBanknoteNominals, kBanknotePrinters, kBanknoteMaterials);
        note.SetWidth(Measure(90, 11000, 18500));
        note.SetHeight(Measure(90, 5500, 9500));
        if (m_random.Percent(5))
            note.SetPortrait();
    }

    QString PrintedTitle() {
        const QString& pattern = m_random.Pick(kTitlePatterns);
        const QString& adjective = m_random.Pick(kTitleAdjectives);
        const QString& noun = m_random.Pick(kTitleNouns);
        return pattern.arg(adjective, noun);
    }

    void FillPrinted(CPrintedItem& item) {
        item.SetTitle(PrintedTitle());
        item.SetAuthor(m_random.Pick(kPeople));
        item.SetPublisher(m_random.Pick(kPublishers));
        if (m_random.Percent(50))
            item.SetIllustrator(m_random.Pick(kPeople));
        if (m_random.Percent(70))
            item.SetPrinter(m_random.Pick(kPrinters));
        item.SetLanguage(m_random.Pick(kLanguages));
        item.SetAuthorSignature(m_random.Percent(5));
    }

    void FillBook(CBook& book) {
        FillPrinted(book);
        if (m_random.Percent(70))
            book.SetIsbn(Isbn());
    }

    // An ISBN-13 with a valid check digit, hyphenated.
    QString Isbn() {
        QString digits = QStringLiteral("978");
        for (int i = 0; i < 9; ++i)
            digits += QChar(u'0' + m_random.Between(0, 9));
        int sum = 0;
        for (int i = 0; i < digits.size(); ++i)
            sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
        return QStringLiteral("%1-%2-%3-%4-%5")
            .arg(digits.mid(0, 3), digits.mid(3, 1), digits.mid(4, 4), digits.mid(8, 4))
            .arg((10 - sum % 10) % 10);
    }

    void FillStamp(CStamp& stamp) {
        const QString& topic = m_random.Pick(kStampTopics);
        const QString& issue = m_random.Pick(kStampIssues);
        stamp.SetTitle(topic + u' ' + issue);
        stamp.SetTopic(topic);
        stamp.SetNominal(m_random.Pick(kStampNominals));
        stamp.SetPostmark(m_random.Pick(kPostmarks));
        stamp.SetSouvenirSheet(m_random.Percent(8));
    }

    CColDoc& m_doc;
    const SGenerateSpec m_spec;
    const SKindTraits m_traits;
    CSeededRandom m_random;
    QStringList m_countries;
    QStringList m_currencies;
    QStringList m_qualities;
    std::size_t m_pictures = 0;
};

} // namespace

void GenerateCollection(CColDoc& doc, const SGenerateSpec& spec) {
    if (spec.imagesPerItem > 0)
        InitImagingKit();
    CCollectionGenerator(doc, spec).Run();
}
