#include "cli/CollectionGenerator.h"

#include "cli/CountryProfiles.h"
#include "cli/ItemOrigins.h"
#include "cli/LanguageProfiles.h"
#include "cli/SeededRandom.h"
#include "cli/SyntheticPicture.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Collection.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/Stamp.h"

#include <Magick++.h>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>

// Draws are kept in separate statements: the order in which the arguments of one
// call are evaluated is unspecified, and the output must not depend on the compiler.

namespace {

// All dates are counted back from the last day of 2024, not from today, so that a
// seed gives the same file whenever it is run.
constexpr std::int64_t kReferenceTime = 1735603200;
constexpr std::int64_t kDay = 86400;
// 18250 days, with leap days left out, so the earliest income falls in the middle of January 1975.
constexpr int kIncomeDays = 50 * 365;
// When the reference entries were made: before the first income.
constexpr std::int64_t kListsCreated = kReferenceTime - (kIncomeDays + 1) * kDay;
constexpr int kLastYear = kLatestGeneratedYear;
// Books carry an ISBN from the year the numbers were introduced.
constexpr int kFirstIsbnYear = 1970;
// Coins struck for collectors only, not to circulate, are a practice of about this year on.
constexpr int kFirstNcltYear = 1970;
// Issues older than this are taken out of circulation even where the currency remains.
constexpr int kFirstYearInUse = 1990;

constexpr std::array<ImageType, 5> kPictureTypes{ImageType::Png, ImageType::Jpg, ImageType::Gif,
                                                 ImageType::Bmp, ImageType::Tif};

// Owners and donators: made-up names of no known person.
const QStringList kPeople = {
    "Anna Berg",       "Tomas Novak",     "Maria Lindqvist", "Peter Holm",     "Elena Petrova",
    "James Whitfield", "Sofia Marino",    "Lukas Brandt",    "Ingrid Dahl",    "Pavel Dvorak",
    "Claire Dubois",   "Henrik Sorensen", "Olga Ivanova",    "Marco Bellini",  "Sarah Collins",
    "Jan Kowalski",    "Eva Horvath",     "Denis Marchal",   "Lena Fischer",   "Robert Hughes",
    "Katarina Blom",   "Miguel Torres",   "Helga Richter",   "Owen Pritchard", "Nina Kovac",
    "Stefan Vogel",    "Irene Castillo",  "Viktor Lund",     "Hannah Weiss",   "George Palmer",
    "Zofia Nowak",     "Felix Hartmann",  "Agnes Toth",      "Martin Kral",    "Louise Bernard",
    "Erik Nilsson",    "Rosa Ferreira",   "Walter Stein",    "Julia Costa",    "Oskar Larsen",
};

// How an item came to the collection: a comment names one at most.
const QStringList kProvenances = {
    "Part of a lot from an estate sale.", "Exchanged with a fellow collector.",
    "Found in grandfather's drawer.",     "A gift for my birthday.",
    "Acquired on a trip abroad.",         "Bought from a dealer at the spring fair.",
};

const QStringList kCommonRemarks = {
    "Certificate of authenticity included.",
    "Needs a better example to replace it.",
    "Price estimated from the latest catalogue.",
    "Listed in the insurance inventory.",
};

const QStringList kItemFieldNames = {"Catalogue", "Variety", "Provenance", "Certificate", "Notes"};

// What sets one kind's records apart: where its years start, its catalogue, the
// remarks, varieties and storage places a collector of the kind writes down.
struct SKindTraits {
    int firstYear;
    const char* catalogue; // prefix of the external index; nullptr: none
    // Remarks on the condition of such an item.
    QStringList remarks;
    QStringList varieties;
    // %1 is a number up to 12, %2 one up to 40.
    QStringList storages;
};

// The tables are built on the first call, whatever its kind, and live to the end of the program,
// so the generator can keep the reference.
const SKindTraits& TraitsOf(CollectibleKind kind) {
    // Values in the order of the struct: first year, catalogue prefix, remarks, varieties,
    // storages. The empty storage leaves an item without a place; a place without %1 or %2 is used
    // as it stands.
    static const SKindTraits kCoins{
        1500,
        "KM-",
        {"Slight toning on the reverse.", "Small scratch near the rim, hardly visible.",
         "Cleaned by a previous owner.", "Light wear on the high points.",
         "Sharp strike, full details.", "One of the scarcer dates of the series.",
         "Original holder kept in the box.", "Check the variety against the new catalogue."},
        {"Large date", "Small date", "Doubled die", "Wide rim", "Mule", "Proof-like", "Off-centre",
         "Repunched mint mark"},
        {"", "Album %1, page %2", "Box %1", "Drawer %1", "Tray %1, row %2", "Display case"}};
    static const SKindTraits kBanknotes{
        1700,
        "P-",
        {"Light centre fold.", "Two pinholes at the left margin.", "Crisp paper, sharp corners.",
         "Small tear at the top edge.", "Consecutive serial number with the next one.",
         "Stored in an acid-free sleeve.", "Signature variety to be checked."},
        {"Replacement note", "Specimen", "Radar serial number", "Printing error",
         "Signature variety"},
        {"", "Album %1, page %2", "Binder %1, sheet %2", "Box %1"}};
    static const SKindTraits kPosters{
        1870,
        nullptr,
        {"Linen-backed.", "Folded as issued.", "Small restoration in the margin.",
         "Colours still bright.", "Pinholes in the corners.", "Trimmed close to the image.",
         "Framed behind UV glass."},
        {"First printing", "Second printing", "Smaller format", "Without text", "Artist's proof"},
        {"", "Map drawer %1", "Tube %2", "Portfolio %1", "Framed in the hall"}};
    static const SKindTraits kStamps{
        1840,
        "SG ",
        {"Lightly hinged.", "Perforations complete.", "Short perforation at the top.",
         "Well centred.", "Gum slightly toned.", "On piece.", "Watermark to be checked."},
        {"Inverted watermark", "Imperforate", "Plate flaw", "Colour shift", "Perforation variety"},
        {"", "Stockbook %1, page %2", "Album %1, page %2", "Glassine envelope %2", "Box %1"}};
    static const SKindTraits kBooks{
        1700,
        nullptr,
        {"Dust jacket slightly chipped.", "Light foxing on the first pages.",
         "Owner's bookplate inside the cover.", "Spine faded.", "Binding tight.",
         "Pencil notes in the margins.", "First printing according to the colophon."},
        {"First edition", "Book club edition", "Limited edition", "Signed edition", "Advance copy"},
        {"", "Shelf %1", "Bookcase %1", "Box %1", "Study"}};
    switch (kind) {
    case CollectibleKind::Coin:
        return kCoins;
    case CollectibleKind::Banknote:
        return kBanknotes;
    case CollectibleKind::Poster:
        return kPosters;
    case CollectibleKind::Stamp:
        return kStamps;
    case CollectibleKind::Book:
        break;
    }
    return kBooks;
}

// A name that fits from a year on.
struct SDatedName {
    const char* name;
    int since;
};

// Nothing here fits before 1850, so FillCoinType must cope with an empty pick.
constexpr SDatedName kOccasions[] = {
    {"Anniversary of the Mint", 1850},
    {"Founding of the City", 1850},
    {"National Poet", 1850},
    {"Centenary of Independence", 1900},
    {"Olympic Games", 1952},
    {"First Flight", 1953},
    {"World Cup", 1966},
    {"Wildlife Protection", 1970},
};

// The topics from 1840 match the first year of stamps in TraitsOf, so a stamp of that year or
// later finds at least one; without them titles would start with a blank.
constexpr SDatedName kStampTopics[] = {
    {"Birds", 1840},         {"Flowers", 1840},   {"Ships", 1840},         {"Architecture", 1840},
    {"Famous people", 1840}, {"Railways", 1840},  {"Paintings", 1840},     {"Butterflies", 1840},
    {"Sports", 1896},        {"Christmas", 1898}, {"Olympic Games", 1896}, {"Space", 1957},
};

// Metals of the coins struck in an era, from the smallest values to the largest.
// Repeated names are the common ones.
struct SCoinEra {
    int lastYear;
    QStringList lowValues;
    QStringList middleValues;
    QStringList highValues;
};

// Must stay in order of lastYear, because EraOf takes the first row that reaches the year.
const std::array<SCoinEra, 7> kCoinEras{{
    {1869, {"Copper", "Copper", "Billon"}, {"Silver"}, {"Silver", "Silver", "Gold"}},
    {1913,
     {"Bronze", "Copper"},
     {"Silver", "Copper-nickel", "Nickel"},
     {"Silver", "Silver", "Gold"}},
    {1939,
     {"Bronze", "Copper", "Aluminium-bronze"},
     {"Copper-nickel", "Nickel", "Silver"},
     {"Silver", "Nickel"}},
    {1945,
     {"Zinc", "Steel", "Aluminium"},
     {"Zinc", "Aluminium", "Copper-nickel"},
     {"Silver", "Copper-nickel", "Zinc"}},
    {1969,
     {"Bronze", "Aluminium", "Brass"},
     {"Copper-nickel", "Nickel", "Silver"},
     {"Copper-nickel", "Nickel", "Silver"}},
    {1989,
     {"Bronze", "Aluminium", "Copper-plated steel"},
     {"Copper-nickel", "Nickel-brass"},
     {"Copper-nickel", "Nickel", "Nickel-brass"}},
    {kLastYear,
     {"Copper-plated steel", "Copper-plated steel", "Bronze"},
     {"Nordic gold", "Nickel-brass", "Copper-nickel"},
     {"Bimetallic", "Bimetallic", "Nickel-plated steel", "Copper-nickel"}},
}};

const QStringList kPaperNotes = {"Paper", "Cotton paper", "Cotton paper"};

// 1913 still gets the second row and 1914 the third; a year past the last row gets that last row.
const SCoinEra& EraOf(int year) {
    for (const SCoinEra& era : kCoinEras)
        if (year <= era.lastYear)
            return era;
    return kCoinEras.back();
}

const QStringList kEdges = {"Reeded",     "Plain",    "Lettered",
                            "Ornamented", "Security", "Interrupted reeding"};

const QStringList kTitleAdjectives = {"Silent", "Golden", "Forgotten", "Northern", "Last",
                                      "Hidden", "Red",    "Winter",    "Distant",  "Old"};
const QStringList kTitleNouns = {"River",   "Harbour", "Garden", "Kingdom",  "Voyage",
                                 "Lantern", "Orchard", "Tower",  "Festival", "Bridge"};
const QStringList kTitlePatterns = {"The %1 %2", "Beyond the %1 %2", "Tales of the %1 %2",
                                    "%2 of the %1 Hills"};
// %1 is a city of the poster's country.
const QStringList kPosterPatterns = {
    "Visit %1",         "%1 Spring Fair",      "Opera Season in %1", "International Exhibition, %1",
    "Cycle Race of %1", "Winter Festival, %1", "Zoo of %1",          "Summer Concerts in %1"};

const QStringList kStampIssues = {"series", "definitive", "issue", "set", "commemorative"};
const QStringList kPostmarks = {"",
                                "Mint never hinged",
                                "Mint hinged",
                                "First day of issue",
                                "Cancelled to order",
                                "Postally used",
                                "Special cancellation"};

QStringList TitlesOf(const CEntryList& entries) {
    QStringList titles;
    titles.reserve(entries.Count());
    for (int i = 0; i < entries.Count(); ++i)
        titles << entries.At(i)->GetTitle();
    return titles;
}

// The origin of one item and its year; an unknown year counts as the middle of the
// origin's years where materials and topics must fit a date.
struct SDrawnOrigin {
    const SItemOrigin& origin;
    std::optional<int> year;

    // An origin of 1900 to 1950 without a known year gives 1925.
    int ReferenceYear() const { return year.value_or((origin.firstYear + origin.lastYear) / 2); }
};

// Holds GraphicsMagick to one worker thread while it lives: pictures this small
// draw faster so, its threads spending more time waiting on each other than drawing.
class COneDrawingThread {
public:
    // The limit belongs to the whole process, so the earlier value is kept and put back by the
    // destructor.
    COneDrawingThread() : m_threads(GetMagickResourceLimit(MagickLib::ThreadsResource)) {
        SetMagickResourceLimit(MagickLib::ThreadsResource, 1);
    }
    ~COneDrawingThread() { SetMagickResourceLimit(MagickLib::ThreadsResource, m_threads); }
    // A copy would put the old limit back when it dies, while the original still counts on one
    // thread.
    COneDrawingThread(const COneDrawingThread&) = delete;
    COneDrawingThread& operator=(const COneDrawingThread&) = delete;

private:
    MagickLib::magick_int64_t m_threads;
};

class CCollectionGenerator {
public:
    // Members are initialised in the order of their declaration, not of this list: m_origins needs
    // m_traits, so m_traits must stay declared above it.
    CCollectionGenerator(CColDoc& doc, const SGenerateSpec& spec)
        : m_doc(doc), m_spec(spec), m_traits(TraitsOf(spec.kind)), m_random(spec.seed),
          m_origins(ItemOriginsOf(spec.kind, m_traits.firstYear)),
          m_remarks(m_traits.remarks + kCommonRemarks) {}

    void Run() {
        // The lists come first because Grade reads m_qualities, which SeedLists fills.
        // DescribeDocument draws the owner, so it too has a fixed place before the items.
        SeedLists();
        DescribeDocument();
        CItemList& items = m_doc.Items();
        for (int index = 1; index <= m_spec.items; ++index)
            items.Append(MakeItem(static_cast<std::uint32_t>(index)));
    }

private:
    // What a new document of the kind holds, whatever the new-document settings say,
    // and the currencies of the profiles that the built-in table lacks.
    void SeedLists() {
        m_doc.Clear();
        m_doc.SetKind(m_spec.kind);
        m_doc.AddBuiltinQualityScale();
        m_doc.SetBulkAdd(true);
        m_doc.AddBuiltinCountries();
        if (KindHasCurrencies(m_spec.kind)) {
            m_doc.AddBuiltinCurrencies();
            AddCurrenciesBeyondBuiltin();
        }
        m_doc.SetBulkAdd(false);
        // Fixed times here keep the moment of the run out of the output. kListsCreated lies one
        // day beyond the longest income span, because FillDates also takes off up to 86399
        // seconds; the earliest income is thus one second later than the lists.
        for (const EntryType type :
             {EntryType::Currency, EntryType::Country, EntryType::QualityLevel}) {
            const CEntryList& entries = m_doc.Entries(type);
            for (int i = 0; i < entries.Count(); ++i)
                entries.At(i)->SetCreated(kListsCreated);
        }
        m_qualities = TitlesOf(m_doc.QualityLevels());
    }

    void AddCurrenciesBeyondBuiltin() {
        CEntryList& currencies = m_doc.Currencies();
        for (const SBuiltinCurrency& row : CurrenciesBeyondBuiltin()) {
            auto currency = std::make_unique<CCurrency>();
            currency->SetTitle(QString::fromUtf8(row.name));
            currency->SetNameOrigin(QString::fromUtf8(row.nameOrigin));
            currencies.Append(std::move(currency));
        }
        currencies.Sort(EntrySort::Name);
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
        // The names are matched to fields by position, so kItemFieldNames needs at least kCount
        // entries, and FillCustomFields relies on the same positions.
        for (int i = 0; i < CCustomFieldValues::kCount; ++i)
            names.SetCustomField(i, kItemFieldNames[i]);
    }

    std::unique_ptr<CCollectible> MakeItem(std::uint32_t index) {
        const SItemOrigin& origin = m_random.Pick(m_origins);
        const std::optional<int> year = Year(origin);
        const SDrawnOrigin drawn{origin, year};
        // The kind's fields are filled before the common ones and the pictures come last:
        // PictureSubjectOf reads material, value, year and topic from the item, so a picture drawn
        // earlier would miss them.
        std::unique_ptr<CCollectible> item = MakeKindItem(drawn);
        FillCommon(*item, index, drawn);
        AddPictures(*item);
        return item;
    }

    std::unique_ptr<CCollectible> MakeKindItem(const SDrawnOrigin& drawn) {
        switch (m_spec.kind) {
        case CollectibleKind::Coin:
            return Filled<CCoin>(&CCollectionGenerator::FillCoin, drawn);
        case CollectibleKind::Banknote:
            return Filled<CBanknote>(&CCollectionGenerator::FillBanknote, drawn);
        case CollectibleKind::Poster:
            return Filled<CPoster>(&CCollectionGenerator::FillPoster, drawn);
        case CollectibleKind::Stamp:
            return Filled<CStamp>(&CCollectionGenerator::FillStamp, drawn);
        case CollectibleKind::Book:
            break;
        }
        return Filled<CBook>(&CCollectionGenerator::FillBook, drawn);
    }

    template <class T, class Base>
    std::unique_ptr<CCollectible> Filled(void (CCollectionGenerator::*fill)(Base&,
                                                                            const SDrawnOrigin&),
                                         const SDrawnOrigin& drawn) {
        auto item = std::make_unique<T>();
        (this->*fill)(*item, drawn);
        return item;
    }

    // --- What every kind has.

    void FillCommon(CCollectible& item, std::uint32_t index, const SDrawnOrigin& drawn) {
        item.SetIndex(index);
        // For a kind without a catalogue the test stops before Percent, so no draw is used up.
        if (m_traits.catalogue && m_random.Percent(40)) {
            const int number = m_random.Between(1, 2500);
            item.SetExternalIndex(QLatin1StringView(m_traits.catalogue) + QString::number(number));
        }
        item.SetDuplicates(
            m_random.Percent(85) ? 0 : static_cast<std::uint32_t>(m_random.Between(1, 3)));
        item.SetCountry(drawn.origin.country->country);
        // Null for an origin without money; the fillers of coins, notes and stamps read it
        // unchecked, so their origins must have one.
        if (drawn.origin.currency)
            item.SetCurrency(drawn.origin.currency->currency);
        item.SetQuality(Grade());
        if (drawn.year)
            item.Year().SetYear(*drawn.year);
        FillPrices(item.Price());
        // Needs the year set above, since income may not come before the issue.
        FillDates(item);
        if (m_random.Percent(65))
            item.SetDonator(m_random.Pick(kPeople));
        item.SetStorage(Storage());
        item.SetComments(Comments());
        FillCustomFields(item);
    }

    // Recent years are more common than old ones; one in ten is unknown.
    std::optional<int> Year(const SItemOrigin& origin) {
        if (m_random.Percent(10))
            return std::nullopt;
        // Squaring the draw pulls years towards the end of the span. For 1900 to 2000, a draw of
        // 500 takes off 100 * 250000 / 1000000 = 25 years and gives 1975, and 1000 gives 1900;
        // half of the draws thus land in the last quarter.
        const std::int64_t draw = m_random.Between(0, 1000);
        const std::int64_t span = origin.lastYear - origin.firstYear;
        return static_cast<int>(origin.lastYear - span * draw * draw / 1000000);
    }

    // Most pieces sit in the middle of the scale, few at its ends; one in twenty is
    // not graded (the scale's last level).
    QString Grade() {
        if (m_random.Percent(5))
            return m_qualities.back();
        // Leaves the last level out of the draw. The mean of two draws favours the middle: with
        // seven graded levels, 1 and 6 give (1 + 6) / 2 = 3, while position 6 comes up only when
        // both draws are 6. The scale needs at least two levels, or Between gets an empty range.
        const int graded = static_cast<int>(m_qualities.size()) - 1;
        const int first = m_random.Between(0, graded - 1);
        const int second = m_random.Between(0, graded - 1);
        return m_qualities[(first + second) / 2];
    }

    // Most pieces are cheap, a few are dear: a price band by chance (70, 20, 8 and 2
    // in 100), then the cents within it.
    float Amount() {
        struct SBand {
            int lowest;
            int highest;
        };
        // Bounds in cents, so the bands run from 0.50 to 20, then to 200, to 2000 and to 20000.
        static constexpr std::array<SBand, 4> kBands{
            {{50, 2000}, {2000, 20000}, {20000, 200000}, {200000, 2000000}}};
        const int draw = m_random.Between(0, 99);
        const SBand& band = kBands[draw < 70 ? 0 : draw < 90 ? 1 : draw < 98 ? 2 : 3];
        return static_cast<float>(m_random.Between(band.lowest, band.highest)) / 100.0f;
    }

    void FillPrices(CItemPrice& price) {
        // 0 to 14 leave the price unset, 15 to 19 set it to zero, and from 20 on an amount is
        // drawn, so an unset price and a free item both occur.
        const int paid = m_random.Between(0, 99);
        if (paid >= 20)
            price.SetPrice(Amount());
        else if (paid >= 15)
            price.SetPrice(0);
        // 0 to 24 leave the real price unset and 25 to 29 make it zero; the rest derive it from
        // the price where there is one.
        const int real = m_random.Between(0, 99);
        if (real < 25)
            return;
        if (real < 30) {
            price.SetRealPrice(0);
        } else if (price.GetPrice() > 0) {
            // Half to three times the price, worked out in whole cents so the result has no
            // fraction of a cent: 12.50 at 150 percent is 1250 * 150 / 100 = 1875 cents, or 18.75.
            const int percent = m_random.Between(50, 300);
            const auto cents = static_cast<std::int64_t>(price.GetPrice() * 100.0f);
            price.SetRealPrice(static_cast<float>(cents * percent / 100) / 100.0f);
        } else {
            // Without a positive price there is nothing to take a percentage of, so an amount of
            // its own is drawn.
            price.SetRealPrice(Amount());
        }
    }

    // Income over the last fifty years, not before the year of issue; the record was
    // entered within a month of it.
    void FillDates(CCollectible& item) {
        const CItemYear& year = item.Year();
        // Caps the days so that income falls in the year of issue or later. For 2024 the cap is
        // (2025 - 2024) * 365 - 1 = 364 days, which reaches 2 January, and the seconds of the day
        // then lead back to 1 January at the earliest.
        const int latest = year.IsKnown()
                               ? std::min(kIncomeDays, (kLastYear + 1 - year.GetYear()) * 365 - 1)
                               : kIncomeDays;
        const int daysBack = m_random.Between(0, latest);
        const int secondOfDay = m_random.Between(0, static_cast<int>(kDay) - 1);
        const std::int64_t income = kReferenceTime - daysBack * kDay - secondOfDay;
        const int daysToEntry = m_random.Between(0, 30);
        item.SetIncomeDate(income);
        // An income late in December 2024 plus up to 30 days would pass the reference time, so the
        // entry is cut off there.
        item.SetCreated(std::min(income + daysToEntry * kDay, kReferenceTime));
    }

    QString Storage() {
        QString place = m_random.Pick(m_traits.storages);
        // Both numbers are drawn even when the place uses neither, so the choice of place does not
        // shift later draws. "Album %1, page %2" with 3 and 27 becomes "Album 3, page 27".
        const int first = m_random.Between(1, 12);
        const int second = m_random.Between(1, 40);
        return place.replace(QStringLiteral("%1"), QString::number(first))
            .replace(QStringLiteral("%2"), QString::number(second));
    }

    // Empty in four of ten items; otherwise perhaps where the item came from, then one
    // to six different remarks, some on lines of their own.
    QString Comments() {
        const int length = m_random.Between(0, 9);
        if (length < 4)
            return {};
        // Draws 4 to 6 give one remark, 7 and 8 two or three, and 9 four to six.
        const int count = length < 7   ? 1
                          : length < 9 ? m_random.Between(2, 3)
                                       : m_random.Between(4, 6);
        const QString separator =
            m_random.Percent(15) ? QStringLiteral("\r\n") : QStringLiteral(" ");
        QStringList sentences;
        if (m_random.Percent(40))
            sentences << m_random.Pick(kProvenances);
        QStringList remarks = m_remarks;
        for (int i = 0; i < count; ++i) {
            // A partial shuffle: positions before i hold the remarks already used, so drawing from
            // i on cannot repeat one. It needs at least as many remarks as count, which is 6 at
            // most; the shortest table has 7 and kCommonRemarks adds 4.
            const int chosen = m_random.Between(i, static_cast<int>(remarks.size()) - 1);
            remarks.swapItemsAt(i, chosen);
            sentences << remarks[i];
        }
        return sentences.join(separator);
    }

    void FillCustomFields(CCollectible& item) {
        // Positions follow kItemFieldNames: 0 is Catalogue, 1 Variety and 2 Provenance; the last
        // two names get no value here.
        if (m_random.Percent(30)) {
            const int number = m_random.Between(1, 9999);
            item.SetCustomField(0, QStringLiteral("No. %1").arg(number));
        }
        if (m_random.Percent(10))
            item.SetCustomField(1, m_random.Pick(m_traits.varieties));
        if (m_random.Percent(8)) {
            const int lot = m_random.Between(1, 999);
            item.SetCustomField(2, QStringLiteral("Auction lot %1").arg(lot));
        }
    }

    // Obverse and reverse, then details that alternate between the two sides.
    void AddPictures(CCollectible& item) {
        SPictureSubject subject = PictureSubjectOf(item);
        for (int i = 0; i < m_spec.imagesPerItem; ++i) {
            subject.front = i % 2 == 0;
            if (m_spec.pictureWidth > 0 && m_spec.pictureHeight > 0) {
                item.AppendImage(Photo(PictureTitle(i), subject));
                continue;
            }
            const ImageType type = kPictureTypes[m_pictures++ % kPictureTypes.size()];
            item.AppendImage(SyntheticPicture(m_random, type, PictureTitle(i), subject));
        }
    }

    // Encoding a photograph takes a tenth of a second: the first few are made, the
    // others take their bytes in turn, so that thousands are generated in seconds.
    CItemImage Photo(const QString& title, const SPictureSubject& subject) {
        constexpr std::size_t kDistinctPhotos = 32;
        const std::size_t n = m_pictures++;
        if (n < kDistinctPhotos) {
            CItemImage photo = PhotoSizedPicture(m_random, title, subject, m_spec.pictureWidth,
                                                 m_spec.pictureHeight);
            m_photos.push_back(photo);
            return photo;
        }
        CItemImage photo = m_photos[n % kDistinctPhotos];
        photo.SetTitle(title);
        return photo;
    }

    static SPictureSubject PictureSubjectOf(const CCollectible& item) {
        SPictureSubject subject;
        subject.kind = item.Kind();
        // The casts let one function serve the different kinds: an item that is not money keeps an
        // empty material, and one that is not a stamp an empty topic.
        if (const auto* money = dynamic_cast<const CMoneyItem*>(&item))
            subject.material = money->GetMaterial();
        subject.nominal = NominalOf(item).value_or(0.0f);
        if (item.Year().IsKnown())
            subject.year = item.Year().GetYear();
        if (const auto* stamp = dynamic_cast<const CStamp*>(&item))
            subject.topic = stamp->GetTopic();
        return subject;
    }

    static QString PictureTitle(int position) {
        if (position == 0)
            return QStringLiteral("Obverse");
        if (position == 1)
            return QStringLiteral("Reverse");
        return QStringLiteral("Detail %1").arg(position - 1);
    }

    QString PickAny(const QStringList& names) {
        // Pick needs something to choose from; an empty list gives an empty name and uses no draw.
        return names.isEmpty() ? QString() : m_random.Pick(names);
    }

    // One of the names that fit the year; empty when none does.
    QString PickDated(std::span<const SDatedName> names, int year) {
        QStringList fitting;
        for (const SDatedName& name : names)
            if (name.since <= year)
                fitting << QString::fromLatin1(name.name);
        return PickAny(fitting);
    }

    // One of the country's mints at work in the year; empty when none was.
    QString PickMint(const SCountryProfile& country, int year) {
        QStringList working;
        for (const SMint& mint : country.mints)
            if (mint.firstYear <= year && year <= mint.lastYear)
                working << mint.name;
        return PickAny(working);
    }

    // --- The kinds' own fields.

    // The nominal's position among the period's nominals of the kind.
    int NominalPosition(const SDrawnOrigin& drawn) {
        // A position rather than a value is returned because CoinMaterial also needs to know how
        // high the coin stands in its period. The list must not be empty.
        const auto& nominals = NominalsOf(m_spec.kind, *drawn.origin.currency);
        return m_random.Between(0, static_cast<int>(nominals.size()) - 1);
    }

    // Demonetised money and old issues of a current currency are no longer in use; most
    // recent issues are.
    void FillMoney(CMoneyItem& item, const SDrawnOrigin& drawn, int position) {
        const SCurrencyPeriod& period = *drawn.origin.currency;
        item.SetNominal(NominalsOf(m_spec.kind, period)[static_cast<std::size_t>(position)]);
        // A period that ends in kLastYear counts as still current. The chance is drawn only when
        // both other tests pass, so older money uses up no draw here.
        item.SetInUse(period.lastYear == kLastYear && drawn.ReferenceYear() >= kFirstYearInUse &&
                      m_random.Percent(85));
        if (!period.regions.isEmpty() && m_random.Percent(10)) {
            item.SetRegionalIssue(true);
            item.SetRegion(m_random.Pick(period.regions));
        }
    }

    // A measure in hundredths, unknown (0) in some items.
    float Measure(int percentKnown, int lowest, int highest) {
        if (!m_random.Percent(percentKnown))
            return 0;
        // Measure(70, 1400, 4000) gives a number from 14.00 to 40.00 in about 70 of 100 items.
        return static_cast<float>(m_random.Between(lowest, highest)) / 100.0f;
    }

    void FillCoin(CCoin& coin, const SDrawnOrigin& drawn) {
        // One position serves both the value and the material, so that the metal fits the value.
        const int position = NominalPosition(drawn);
        FillMoney(coin, drawn, position);
        if (m_random.Percent(70))
            coin.SetMint(PickMint(*drawn.origin.country, drawn.ReferenceYear()));
        // The type must be settled before the material, because CoinMaterial asks for it.
        if (!drawn.origin.currency->subunit)
            FillCoinType(coin, drawn.ReferenceYear());
        if (m_random.Percent(85))
            coin.SetMaterial(CoinMaterial(coin, drawn, position));
        if (m_random.Percent(80))
            coin.SetHerdType(m_random.Pick(kEdges));
        coin.SetDiameter(Measure(70, 1400, 4000));
        coin.SetThickness(Measure(60, 100, 350));
        coin.SetWeight(Measure(60, 100, 3500));
        coin.SetReversRotation(m_random.Percent(60) ? 180.0f : 0.0f);
    }

    // Only the main unit's values commemorate. Non-circulating legal tender is a modern
    // practice; an occasion needs a fitting year.
    void FillCoinType(CCoin& coin, int year) {
        // 0 to 84 leave the type as it is, 85 to 96 commemorate and 97 to 99 are struck not to
        // circulate. Before 1970 the last group falls through to commemoratives, and without a
        // fitting occasion the coin keeps its type.
        const int type = m_random.Between(0, 99);
        if (type >= 97 && year >= kFirstNcltYear) {
            coin.SetCoinType(CoinType::NonCirculatingLegalTender);
        } else if (type >= 85) {
            const QString occasion = PickDated(kOccasions, year);
            if (!occasion.isEmpty()) {
                coin.SetCoinType(CoinType::Commemorative);
                coin.SetTitle(occasion);
            }
        }
    }

    // Commemoratives are struck in precious metal; the others in the metals of their
    // era that fit the value: a fraction's coins in the lower two groups, the main
    // unit's in the highest when it has a fraction beside it, else in all three.
    QString CoinMaterial(const CCoin& coin, const SDrawnOrigin& drawn, int position) {
        if (coin.GetCoinType() != CoinType::Regular)
            return m_random.Percent(80) ? QStringLiteral("Silver") : QStringLiteral("Gold");
        const SCurrencyPeriod& period = *drawn.origin.currency;
        const int count = static_cast<int>(period.coins.size());
        const SCoinEra& era = EraOf(drawn.ReferenceYear());
        // Splits a fraction's coins into a lower and an upper half: of five coins, positions 0 and
        // 1 take the low metals and 2 to 4 the middle ones, as 2 * 2 >= 4. A single coin takes the
        // middle ones.
        if (period.subunit)
            return m_random.Pick(2 * position >= count - 1 ? era.middleValues : era.lowValues);
        if (HasSubunitBeside(*drawn.origin.country, period))
            return m_random.Pick(era.highValues);
        const std::array<const QStringList*, 3> groups{&era.lowValues, &era.middleValues,
                                                       &era.highValues};
        // Maps the position to a third of the list: of eight coins, 0 to 2 give group 0, 3 to 5
        // group 1, and 6 and 7 group 2 (3 * 7 / 8 = 2). The position stays below count, so the
        // index never reaches 3.
        return m_random.Pick(*groups[static_cast<std::size_t>(3 * position / count)]);
    }

    static bool HasSubunitBeside(const SCountryProfile& country, const SCurrencyPeriod& period) {
        // Two periods overlap when each starts no later than the other ends; a shared single year
        // is enough. Currencies of 1900 to 1920 and 1920 to 1950 therefore count as beside each
        // other.
        return std::ranges::any_of(country.currencies, [&](const SCurrencyPeriod& other) {
            return other.subunit && other.firstYear <= period.lastYear &&
                   other.lastYear >= period.firstYear;
        });
    }

    void FillBanknote(CBanknote& note, const SDrawnOrigin& drawn) {
        FillMoney(note, drawn, NominalPosition(drawn));
        note.SetMint(drawn.origin.issuer);
        if (m_random.Percent(60)) {
            const int series = m_random.Between(0, 5);
            note.SetTitle(QStringLiteral("Series %1").arg(QChar(u'A' + series)));
        }
        const int polymerSince = drawn.origin.country->polymerSince;
        // A polymerSince of 0 means no polymer notes for the country; otherwise notes from that
        // year on are polymer and older ones paper.
        if (m_random.Percent(85))
            note.SetMaterial(polymerSince > 0 && drawn.ReferenceYear() >= polymerSince
                                 ? QStringLiteral("Polymer")
                                 : m_random.Pick(kPaperNotes));
        note.SetWidth(Measure(90, 11000, 18500));
        note.SetHeight(Measure(90, 5500, 9500));
        if (m_random.Percent(5))
            note.SetPortrait();
    }

    void FillStamp(CStamp& stamp, const SDrawnOrigin& drawn) {
        const auto& nominals = drawn.origin.currency->stamps;
        // Indexes the stamps with a position from NominalPosition, which counts NominalsOf for the
        // kind, so both must be the same list.
        stamp.SetNominal(nominals[static_cast<std::size_t>(NominalPosition(drawn))]);
        const QString topic = PickDated(kStampTopics, drawn.ReferenceYear());
        const QString& issue = m_random.Pick(kStampIssues);
        stamp.SetTitle(topic + u' ' + issue);
        stamp.SetTopic(topic);
        if (m_random.Percent(30))
            stamp.SetPostmark(QStringLiteral("Postmarked ") +
                              m_random.Pick(drawn.origin.country->cities));
        else
            stamp.SetPostmark(m_random.Pick(kPostmarks));
        stamp.SetSouvenirSheet(m_random.Percent(8));
    }

    // A woman or a man of the language, with the family name in the matching form.
    QString PersonName(const SLanguageProfile& language) {
        const bool woman = m_random.Percent(50);
        const QString& given = m_random.Pick(woman ? language.womensNames : language.mensNames);
        // The family is drawn as a position, not a name, because womensFamilyNames lists the same
        // families in the same order; when it is not empty, the two lists must have equal length.
        const int family = m_random.Between(0, static_cast<int>(language.familyNames.size()) - 1);
        const QStringList& familyNames = woman && !language.womensFamilyNames.isEmpty()
                                             ? language.womensFamilyNames
                                             : language.familyNames;
        return given + u' ' + familyNames[family];
    }

    // The part books and posters share. Names, publisher and printer come from the language of the
    // country, so they agree with each other; the two percentages are the chances of an
    // illustrator and a printer, 30 and 40 for books, 40 and 80 for posters.
    void FillPrinted(CPrintedItem& item, const SDrawnOrigin& drawn, int percentIllustrated,
                     int percentPrinter) {
        const SCountryProfile& country = *drawn.origin.country;
        const SLanguageProfile& language = LanguageProfileOf(country.language);
        item.SetAuthor(PersonName(language));
        item.SetPublisher(m_random.Pick(language.publishers));
        if (m_random.Percent(percentIllustrated))
            item.SetIllustrator(PersonName(language));
        if (m_random.Percent(percentPrinter))
            item.SetPrinter(m_random.Pick(language.printers));
        item.SetLanguage(country.language);
        item.SetAuthorSignature(m_random.Percent(5));
    }

    QString BookTitle() {
        const QString& pattern = m_random.Pick(kTitlePatterns);
        const QString& adjective = m_random.Pick(kTitleAdjectives);
        const QString& noun = m_random.Pick(kTitleNouns);
        // The two-argument form fills by number, not by place, so "%2 of the %1 Hills" with Silent
        // and Bridge gives "Bridge of the Silent Hills".
        return pattern.arg(adjective, noun);
    }

    void FillBook(CBook& book, const SDrawnOrigin& drawn) {
        book.SetTitle(BookTitle());
        FillPrinted(book, drawn, 30, 40);
        // A book of unknown year may carry one too; a book known to be older than 1970 gets none.
        if ((!drawn.year || *drawn.year >= kFirstIsbnYear) && m_random.Percent(85))
            book.SetIsbn(Isbn(drawn.origin.country->isbnGroups));
    }

    void FillPoster(CPoster& poster, const SDrawnOrigin& drawn) {
        const QString& pattern = m_random.Pick(kPosterPatterns);
        poster.SetTitle(pattern.arg(m_random.Pick(drawn.origin.country->cities)));
        FillPrinted(poster, drawn, 40, 80);
    }

    // An ISBN-13 of one of the country's registration groups with a valid check digit,
    // hyphenated between group, publisher and title.
    QString Isbn(const QStringList& groups) {
        const QString& group = m_random.Pick(groups);
        // The prefix 978, the group and these free digits make twelve, the check digit the
        // thirteenth. For group 82 seven are free: the publisher takes 2 to 5 and the title keeps
        // at least 2. A group longer than five digits would leave no valid range.
        const int free = 9 - static_cast<int>(group.size());
        const int publisherLength = m_random.Between(2, free - 2);
        QString digits = QStringLiteral("978") + group;
        for (int i = 0; i < free; ++i)
            digits += QChar(u'0' + m_random.Between(0, 9));
        // Weights 1 and 3 alternate from the first digit. For 978820000000 the sum is 9 + 21 + 8 +
        // 24 + 2 = 64 and the check digit 10 - 4 = 6; the outer % 10 below turns a 10 into 0.
        int sum = 0;
        for (int i = 0; i < digits.size(); ++i)
            sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
        const qsizetype publisherStart = 3 + group.size();
        return QStringLiteral("978-%1-%2-%3-%4")
            .arg(group, digits.mid(publisherStart, publisherLength),
                 digits.mid(publisherStart + publisherLength))
            .arg((10 - sum % 10) % 10);
    }

    CColDoc& m_doc;
    const SGenerateSpec m_spec;
    const SKindTraits& m_traits;
    CSeededRandom m_random;
    const std::vector<SItemOrigin> m_origins;
    const QStringList m_remarks;
    QStringList m_qualities;
    std::size_t m_pictures = 0;
    std::vector<CItemImage> m_photos;
};

} // namespace

void GenerateCollection(CColDoc& doc, const SGenerateSpec& spec) {
    // Empty when no pictures are wanted, so the thread limit is then left alone; otherwise it
    // lives to the end of the function and covers the whole run.
    std::optional<COneDrawingThread> oneThread;
    if (spec.imagesPerItem > 0) {
        InitImagingKit();
        oneThread.emplace();
    }
    CCollectionGenerator(doc, spec).Run();
}
