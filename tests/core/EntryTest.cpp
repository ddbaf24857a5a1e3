/*
 * Checks how quality levels, countries, currencies and contacts are stored as bytes, loaded back,
 * compared, searched and listed as info lines. Expected bytes are composed by hand with a small
 * builder, so the stored layout is pinned independently of the code that writes it. Tables of
 * cases hold factories rather than finished entries, and each test builds its own objects from
 * them. Storing and loading both go through Serialize; the direction depends on how the archive
 * was constructed. Flag lookups use a resolver set on the country class itself, which its fixture
 * resets after each test.
 */
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DocArchive.h"
#include "core/QualityLevel.h"
#include "core/RecordLookup.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// Four different bytes, so a wrong byte order shows up in the comparison: the stored form is 04 03
// 02 01.
constexpr std::int32_t kCreated = 0x01020304;

// Little-endian bytes of the stored forms, written out by hand.
class Bytes {
public:
    // Keeps only the low eight bits of the value, which is enough for the version and length bytes
    // written here.
    Bytes& Byte(int value) {
        m_data.append(static_cast<char>(value));
        return *this;
    }
    // Converts first and then copies the raw memory, so the output is the same on a big-endian
    // host. For example, 1918 becomes 7E 07 00 00 and -20000 becomes E0 B1 FF FF.
    Bytes& Int(std::int32_t value) {
        const auto le = qToLittleEndian(value);
        m_data.append(reinterpret_cast<const char*>(&le), 4);
        return *this;
    }
    // A short narrow string: its length byte, then its bytes.
    Bytes& Str(QByteArrayView text) {
        // The length has to fit in this single byte. The cast would silently cut a length of 256
        // to 0, so keep the texts short. An empty text gives just one zero byte.
        Byte(static_cast<int>(text.size()));
        m_data.append(text);
        return *this;
    }
    // The common block of a record without comments or custom fields.
    Bytes& Common(QByteArrayView title) { return Byte(4).Str(title).Int(kCreated).Byte(0); }
    // An image list holding the one picture TestImage() gives.
    Bytes& OneImage() { return Byte(1).Int(1).Byte(2).Str("t").Int(4).Int(1).Raw("x"); }
    // Each text gets its own length byte, so {"a0", ""} becomes 02 61 30 00. Empty texts still
    // take up a byte and must be listed to keep later strings in position.
    Bytes& Strs(std::initializer_list<QByteArrayView> texts) {
        for (QByteArrayView text : texts)
            Str(text);
        return *this;
    }
    // Adds no length byte. A literal with embedded zeros would be cut at the first one when it
    // turns into a view, which is why runs of zeros are passed in as a QByteArray with an explicit
    // size.
    Bytes& Raw(QByteArrayView bytes) {
        m_data.append(bytes);
        return *this;
    }
    // Left implicit so that a finished chain can initialise a QByteArray directly. The chain
    // itself returns a reference to a temporary, so convert it within the same expression instead
    // of keeping the reference.
    operator QByteArray() const { return m_data; }

private:
    QByteArray m_data;
};

CItemImage TestImage() {
    return CItemImage("t", ImageType::Png, QByteArray("x"));
}

// An archive built on a pointer to a byte array writes into it. The entry is not const because the
// same Serialize also loads. A failed store is reported but does not stop the caller, which then
// gets whatever was written so far.
QByteArray Store(CEntryBase& entry) {
    QByteArray bytes;
    CDocArchive ar(&bytes);
    EXPECT_TRUE(entry.Serialize(ar));
    return bytes;
}

// Loads the bytes and checks that the entry read all of them.
void Load(CEntryBase& entry, const QByteArray& bytes) {
    // The braces matter: with parentheses this line would declare a function called ar that takes
    // a parameter called bytes. The archive gets a view, so the byte array has to stay alive until
    // loading ends.
    CDocArchive ar{QByteArrayView(bytes)};
    // ASSERT_TRUE returns from this function on failure, which is why it must return void. It does
    // not end the calling test, which goes on with the partly loaded entry.
    ASSERT_TRUE(entry.Serialize(ar));
    EXPECT_EQ(ar.Remaining(), 0);
}

// Sets a fixed creation time before calling fill, because the time is part of the common block and
// the expected bytes contain kCreated. A fill function may still replace it, since it runs last.
template <class T> std::unique_ptr<T> Make(const std::function<void(T&)>& fill) {
    auto entry = std::make_unique<T>();
    entry->SetCreated(kCreated);
    fill(*entry);
    return entry;
}

// Every field must come back; the callers also check the known values.
template <class T> T RoundTrip(T& entry) {
    T loaded;
    // Loads into a default-constructed object, so a field that was not stored stays at its default
    // and makes the comparison below fail if the source had another value.
    Load(loaded, Store(entry));
    EXPECT_TRUE(loaded == entry);
    return loaded;
}

// Leaves the last year unset on purpose. These values and the bytes in kCountryFields describe the
// same state, so change both together.
void FillCountryFields(CCountry& country) {
    country.SetExists(false);
    country.SetExistsFrom(1918);
    country.SetBankUrl("u");
    country.SetNationalBank("b");
}

using EntryFactory = std::function<std::unique_ptr<CEntryBase>()>;

// Wraps a fill function so that each call builds a new entry, returned through the base class so
// that one table can mix entry types. T has to be named by the caller, as it cannot be deduced
// from a lambda. Without an argument the entry gets only the fixed creation time.
template <class T> EntryFactory Factory(std::function<void(T&)> fill = [](T&) {}) {
    return [fill] { return std::unique_ptr<CEntryBase>(Make<T>(fill)); };
}

// One stored form: filled builds the entry that must produce the bytes, and fresh builds an entry
// of the same type to load them into. The name becomes part of the test name.
struct SFixtureCase {
    const char* name;
    EntryFactory filled;
    EntryFactory fresh;
    QByteArray bytes;
};

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within a suite. Being a template, this function cannot be passed on directly, so each suite
// wraps it in a lambda.
std::string CaseName(const auto& info) {
    return info.param.name;
}

// Failure messages name the case instead of dumping its bytes.
template <class T>
requires requires(const T& c) {
    c.name;
}
// GoogleTest finds this overload because the case structs live in the same namespace. The
// constraint limits it to types with a name member, so one function serves the tables here and
// other types keep their normal printing.
void PrintTo(const T& c, std::ostream* os) {
    *os << c.name;
}

class EntryFixtureTest : public ::testing::TestWithParam<SFixtureCase> {};

// Checks both directions against the same bytes. Storing the loaded entry again also shows that it
// picks the same version as the original. Both sides are compared as spaced hex so that a failure
// can be read byte by byte.
TEST_P(EntryFixtureTest, StoresFixtureAndReadsItBack) {
    const SFixtureCase& c = GetParam();
    auto entry = c.filled();
    EXPECT_EQ(Store(*entry).toHex(' '), c.bytes.toHex(' '));

    auto loaded = c.fresh();
    Load(*loaded, c.bytes);
    EXPECT_EQ(Store(*loaded).toHex(' '), c.bytes.toHex(' '));
}

// Shared by both quality cases, so their bytes differ only in the version and the image list.
// Without an image the record is 04, 04 "Fine", 04 03 02 01, 00, then version 01 and the points 28
// 00 00 00, 16 bytes in all.
const auto kQuality = [](CQualityLevel& q) {
    q.SetTitle("Fine");
    q.SetPoints(40);
};
// Exists 0, from 1918, no last year, bank URL "u", national bank "b".
const QByteArray kCountryFields = Bytes().Int(0).Int(1918).Int(-20000).Str("u").Str("b");
const auto kCountryTitle = [](CCountry& c) { c.SetTitle("Chad"); };
const auto kCurrencyTitle = [](CCurrency& c) { c.SetTitle("Euro"); };

// The version byte after the common block depends on what the entry holds, and a higher number
// does not mean a superset. A country writes 3 with a title only, 2 with fields, 4 with images and
// 5 with both. A currency writes 1 when plain, 2 with an origin, 3 with images and 4 with both. A
// quality level goes from 1 to 2 when it has an image. The version tells the loader which parts
// follow, so these numbers must stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Versions, EntryFixtureTest,
    ::testing::Values(
        SFixtureCase{"QualityV1", Factory<CQualityLevel>(kQuality), Factory<CQualityLevel>(),
                     Bytes().Common("Fine").Byte(1).Int(40)},
        SFixtureCase{"QualityV2WithImage", Factory<CQualityLevel>([](CQualityLevel& q) {
                         kQuality(q);
                         q.AppendImage(TestImage());
                     }),
                     Factory<CQualityLevel>(), Bytes().Common("Fine").Byte(2).Int(40).OneImage()},
        SFixtureCase{"CountryV3TitleOnly", Factory<CCountry>(kCountryTitle), Factory<CCountry>(),
                     Bytes().Common("Chad").Byte(3)},
        SFixtureCase{"CountryV2Fields", Factory<CCountry>([](CCountry& c) {
                         kCountryTitle(c);
                         FillCountryFields(c);
                     }),
                     Factory<CCountry>(), Bytes().Common("Chad").Byte(2).Raw(kCountryFields)},
        SFixtureCase{"CountryV4Image", Factory<CCountry>([](CCountry& c) {
                         kCountryTitle(c);
                         c.AppendImage(TestImage());
                     }),
                     Factory<CCountry>(), Bytes().Common("Chad").Byte(4).OneImage()},
        SFixtureCase{"CountryV5FieldsAndImage", Factory<CCountry>([](CCountry& c) {
                         kCountryTitle(c);
                         FillCountryFields(c);
                         c.AppendImage(TestImage());
                     }),
                     Factory<CCountry>(),
                     Bytes().Common("Chad").Byte(5).Raw(kCountryFields).OneImage()},
        SFixtureCase{"CurrencyV1", Factory<CCurrency>(kCurrencyTitle), Factory<CCurrency>(),
                     Bytes().Common("Euro").Byte(1)},
        SFixtureCase{"CurrencyV2Origin", Factory<CCurrency>([](CCurrency& c) {
                         kCurrencyTitle(c);
                         c.SetNameOrigin("Europe");
                     }),
                     Factory<CCurrency>(), Bytes().Common("Euro").Byte(2).Str("Europe")},
        SFixtureCase{"CurrencyV3Image", Factory<CCurrency>([](CCurrency& c) {
                         kCurrencyTitle(c);
                         c.AppendImage(TestImage());
                     }),
                     Factory<CCurrency>(), Bytes().Common("Euro").Byte(3).OneImage()},
        SFixtureCase{"CurrencyV4OriginAndImage", Factory<CCurrency>([](CCurrency& c) {
                         kCurrencyTitle(c);
                         c.SetNameOrigin("Europe");
                         c.AppendImage(TestImage());
                     }),
                     Factory<CCurrency>(), Bytes().Common("Euro").Byte(4).Str("Europe").OneImage()},
        SFixtureCase{"Contact", Factory<CContact>([](CContact& c) {
                         c.SetTitle("Ann");
                         c.AppendImage(TestImage());
                         // Uses the first slot of one block and the last slot of the other, so
                         // that swapped blocks or a shifted index change the bytes. Each block is
                         // stored as a version byte followed by seven strings, empty ones
                         // included.
                         c.DetailsA().Set(0, "a0");
                         c.DetailsB().Set(6, "b6");
                         c.SetEmail("e");
                         c.SetWebSite("w");
                         c.SetWorkPhone("1");
                         c.SetHomePhone("2");
                         c.SetFax("3");
                         c.SetPager("4");
                         c.SetMobilePhone("5");
                     }),
                     Factory<CContact>(),
                     Bytes()
                         .Common("Ann")
                         .Byte(1)
                         .OneImage()
                         .Byte(1)
                         .Strs({"a0", "", "", "", "", "", ""})
                         .Byte(1)
                         .Strs({"", "", "", "", "", "", "b6"})
                         .Strs({"e", "w", "1", "2", "3", "4", "5"})},
        SFixtureCase{"ContactEmpty", Factory<CContact>(), Factory<CContact>(),
                     Bytes()
                         .Common("")
                         .Byte(1)
                         .Byte(1)
                         .Int(0)
                         .Byte(1)
                         .Raw(QByteArray(7, '\0'))
                         .Byte(1)
                         .Raw(QByteArray(7, '\0'))
                         .Raw(QByteArray(7, '\0'))}),
    [](const auto& info) { return CaseName(info); });

// Bytes whose version the entry type must refuse. There is no filled entry, since no entry should
// produce such bytes.
struct SBadVersionCase {
    const char* name;
    EntryFactory fresh;
    QByteArray bytes;
};

class EntryBadVersionTest : public ::testing::TestWithParam<SBadVersionCase> {};

// Only the result is checked; the state of the entry after a failed load is left open.
TEST_P(EntryBadVersionTest, LoadFails) {
    auto entry = GetParam().fresh();
    CDocArchive ar{QByteArrayView(GetParam().bytes)};
    EXPECT_FALSE(entry->Serialize(ar));
}

// Covers numbers just outside the accepted ranges: 3 for quality levels, 1 and 6 for countries, 0
// and 5 for currencies, 2 for contacts. The last case has a valid contact version and an empty
// image list, and fails on the version of the nested details block, so that failure must reach the
// outer Serialize.
INSTANTIATE_TEST_SUITE_P(
    Versions, EntryBadVersionTest,
    ::testing::Values(
        SBadVersionCase{"Quality3", Factory<CQualityLevel>(), Bytes().Common("F").Byte(3).Int(1)},
        SBadVersionCase{"Country1", Factory<CCountry>(), Bytes().Common("C").Byte(1)},
        SBadVersionCase{"Country6", Factory<CCountry>(), Bytes().Common("C").Byte(6)},
        SBadVersionCase{"Currency0", Factory<CCurrency>(), Bytes().Common("E").Byte(0)},
        SBadVersionCase{"Currency5", Factory<CCurrency>(), Bytes().Common("E").Byte(5)},
        SBadVersionCase{"Contact2", Factory<CContact>(), Bytes().Common("A").Byte(2)},
        SBadVersionCase{"ContactDetails2", Factory<CContact>(),
                        Bytes().Common("A").Byte(1).Byte(1).Int(0).Byte(2)}),
    [](const auto& info) { return CaseName(info); });

// Changes one field at a time, because each of them alone has to switch the record from the
// title-only form to the one with fields. If one were left out of that decision, its value would
// be lost on saving.
TEST(CountryStoredFormTest, AnyFieldOffItsDefaultWritesVersion2) {
    const std::function<void(CCountry&)> changes[] = {
        [](CCountry& c) { c.SetExists(false); },     [](CCountry& c) { c.SetExistsFrom(1900); },
        [](CCountry& c) { c.SetExistsTo(1990); },    [](CCountry& c) { c.SetBankUrl("u"); },
        [](CCountry& c) { c.SetNationalBank("b"); },
    };
    const QByteArray common = Bytes().Common("");
    for (const auto& change : changes) {
        auto country = Make<CCountry>(change);
        // The common block with an empty title takes 1 + 1 + 4 + 1 = 7 bytes, so index 7 is the
        // version byte of the country part.
        EXPECT_EQ(Store(*country).at(common.size()), 2);
    }
}

TEST(EntryRoundTripTest, QualityLevelKeepsEveryField) {
    CQualityLevel level;
    level.SetTitle("Fine");
    level.SetPoints(40);
    // The line break must come back as the same two characters; only the info lines turn it into a
    // space.
    level.SetComments("worn\r\nedges");
    level.SetCustomField(4, "c5");
    level.AppendImage(TestImage());

    const CQualityLevel loaded = RoundTrip(level);
    EXPECT_EQ(loaded.GetTitle(), "Fine");
    EXPECT_EQ(loaded.GetPoints(), 40);
    EXPECT_EQ(loaded.GetComments(), "worn\r\nedges");
    EXPECT_EQ(loaded.GetCustomField(4), "c5");
    EXPECT_EQ(loaded.Images(), level.Images());
    // The display name is built from points and title, so these checks show that it is also right
    // after loading and not just after the setters.
    EXPECT_EQ(loaded.GetDisplayName(), "40, Fine");
    EXPECT_EQ(loaded.GetFullTitle(), "40, Fine");
    EXPECT_EQ(loaded.OwnerName(), "40, Fine");
}

TEST(EntryRoundTripTest, CountryKeepsEveryField) {
    CCountry country;
    country.SetTitle("Prussia");
    country.SetExists(false);
    country.SetExistsFrom(1701);
    country.SetExistsTo(1947);
    country.SetBankUrl("http://bank.example");
    country.SetNationalBank("Royal Bank");
    country.SetComments("gone");
    country.SetCustomField(0, "c1");
    country.AppendImage(TestImage());

    const CCountry loaded = RoundTrip(country);
    EXPECT_EQ(loaded.GetFullTitle(), "Prussia");
    EXPECT_FALSE(loaded.GetExists());
    EXPECT_EQ(loaded.GetExistsFrom(), 1701);
    EXPECT_EQ(loaded.GetExistsTo(), 1947);
    EXPECT_EQ(loaded.GetBankUrl(), "http://bank.example");
    EXPECT_EQ(loaded.GetNationalBank(), "Royal Bank");
    EXPECT_EQ(loaded.GetComments(), "gone");
    EXPECT_EQ(loaded.GetCustomField(0), "c1");
    EXPECT_EQ(loaded.Images(), country.Images());
}

// A country with only a title is stored without its fields, so the loaded values come from the
// defaults and not from the bytes.
TEST(EntryRoundTripTest, CountryWithoutFieldsReadsDefaults) {
    CCountry country;
    country.SetTitle("Chad");
    const CCountry loaded = RoundTrip(country);
    EXPECT_TRUE(loaded.GetExists());
    EXPECT_EQ(loaded.GetExistsFrom(), CCountry::kYearNotGiven);
    EXPECT_EQ(loaded.GetExistsTo(), CCountry::kYearNotGiven);
}

TEST(EntryRoundTripTest, CurrencyKeepsEveryField) {
    CCurrency currency;
    currency.SetTitle("Mark");
    currency.SetNameOrigin("a unit of weight");
    currency.SetComments("old");
    currency.SetCustomField(2, "c3");
    currency.AppendImage(TestImage());

    const CCurrency loaded = RoundTrip(currency);
    EXPECT_EQ(loaded.GetFullTitle(), "Mark");
    EXPECT_EQ(loaded.GetNameOrigin(), "a unit of weight");
    EXPECT_EQ(loaded.GetComments(), "old");
    EXPECT_EQ(loaded.GetCustomField(2), "c3");
    EXPECT_EQ(loaded.Images(), currency.Images());
}

TEST(EntryRoundTripTest, ContactKeepsEveryField) {
    CContact contact;
    contact.SetTitle("Ann Smith");
    contact.SetEmail("ann@example.org");
    contact.SetWebSite("http://ann.example");
    contact.SetWorkPhone("111");
    contact.SetHomePhone("222");
    contact.SetFax("333");
    contact.SetPager("444");
    contact.SetMobilePhone("555");
    for (int i = 0; i < CContactDetails::kCount; ++i) {
        // Every slot gets its own text, such as "a3" and "b3", so a swapped block or a wrong index
        // cannot go unnoticed.
        contact.DetailsA().Set(i, QString("a%1").arg(i));
        contact.DetailsB().Set(i, QString("b%1").arg(i));
    }
    contact.SetComments("trader");
    contact.AppendImage(TestImage());

    const CContact loaded = RoundTrip(contact);
    EXPECT_EQ(loaded.GetFullTitle(), "Ann Smith");
    EXPECT_EQ(loaded.GetEmail(), "ann@example.org");
    EXPECT_EQ(loaded.GetWebSite(), "http://ann.example");
    EXPECT_EQ(loaded.GetWorkPhone(), "111");
    EXPECT_EQ(loaded.GetHomePhone(), "222");
    EXPECT_EQ(loaded.GetFax(), "333");
    EXPECT_EQ(loaded.GetPager(), "444");
    EXPECT_EQ(loaded.GetMobilePhone(), "555");
    for (int i = 0; i < CContactDetails::kCount; ++i) {
        EXPECT_EQ(loaded.DetailsA().Get(i), QString("a%1").arg(i));
        EXPECT_EQ(loaded.DetailsB().Get(i), QString("b%1").arg(i));
    }
    EXPECT_EQ(loaded.GetComments(), "trader");
    EXPECT_EQ(loaded.Images(), contact.Images());
}

// Checks the name after each setter, in both orders, so neither may leave an outdated name behind.
// Points that were never set count as 0.
TEST(QualityLevelTest, DisplayNameFollowsTitleAndPoints) {
    CQualityLevel level;
    level.SetTitle("Fine");
    EXPECT_EQ(level.GetDisplayName(), "0, Fine");
    level.SetPoints(40);
    EXPECT_EQ(level.GetDisplayName(), "40, Fine");
    level.SetTitle("Very Fine");
    EXPECT_EQ(level.GetDisplayName(), "40, Very Fine");
}

// Goes through all eight combinations. A single missing year is shown as "...", but when both are
// missing the range is dropped and only "Yes" or "No" remains.
TEST(CountryTest, ExistenceTextCoversEveryCombination) {
    struct SCase {
        bool exists;
        std::int32_t from;
        std::int32_t to;
        const char* text;
    };
    constexpr std::int32_t none = CCountry::kYearNotGiven;
    const SCase cases[] = {
        {true, 1918, 1991, "Yes, 1918 - 1991"}, {true, 1918, none, "Yes, 1918 - ..."},
        {true, none, 1991, "Yes, ... - 1991"},  {true, none, none, "Yes"},
        {false, 1918, 1991, "No, 1918 - 1991"}, {false, 1918, none, "No, 1918 - ..."},
        {false, none, 1991, "No, ... - 1991"},  {false, none, none, "No"},
    };
    for (const SCase& c : cases) {
        CCountry country;
        country.SetExists(c.exists);
        country.SetExistsFrom(c.from);
        country.SetExistsTo(c.to);
        EXPECT_EQ(country.ExistenceText(), c.text);
    }
}

// The whole title has to match once it is lower-cased: "US DOLLARS" gives 10, while the same words
// with a trailing space give -1, the result for no symbol. Several spellings may share one index,
// as "USD" and "U.S.A. Dollar" do.
TEST(CurrencyTest, SymbolIndexMatchesLowerCasedTitleExactly) {
    struct SCase {
        const char* title;
        int index;
    };
    const SCase cases[] = {
        {"US Dollars", 10}, {"us dollars", 10},  {"US DOLLARS", 10}, {"U.S.A. Dollar", 10},
        {"USD", 10},        {"US Dollars ", -1}, {"Yen", 2},         {"Pound Sterling", 3},
        {"Euros", 0},       {"u.s.a. cent", 4},  {"Lira", 1},        {"Franc", 5},
        {"Sheqel", 6},      {"Dong", 7},         {"Peseta", 9},      {"Rouble", -1},
        {"", -1},           {"dollar sign", -1},
    };
    for (const SCase& c : cases) {
        CCurrency currency;
        currency.SetTitle(c.title);
        // The title is added to the message because all rows fail on this same line.
        EXPECT_EQ(currency.GetSymbolIndex(), c.index) << c.title;
    }
}

class FlagResolverTest : public ::testing::Test {
protected:
    // The resolver belongs to the class and not to one country, so it would otherwise stay active
    // in later tests. TearDown also runs after a failed assertion.
    void TearDown() override { CCountry::SetFlagResolver(nullptr); }

    static void InstallGermanyOnly() {
        // Compares with the lower-case name only, so a title passed on unchanged, such as
        // "Germany", would find no flag.
        CCountry::SetFlagResolver([](const QString& name) {
            return name == "germany" ? std::optional(42) : std::nullopt;
        });
    }
};

TEST_F(FlagResolverTest, WithoutResolverNoCountryHasAFlag) {
    CCountry country;
    country.SetTitle("Germany");
    EXPECT_EQ(country.GetFlagIndex(), std::nullopt);
}

TEST_F(FlagResolverTest, SetTitleAsksWithLowerCasedTitle) {
    InstallGermanyOnly();
    CCountry country;
    country.SetTitle("Germany");
    EXPECT_EQ(country.GetFlagIndex(), 42);
    // An unknown title must also clear the flag found for the previous one.
    country.SetTitle("Atlantis");
    EXPECT_EQ(country.GetFlagIndex(), std::nullopt);
}

TEST_F(FlagResolverTest, LoadingRecomputesTheFlag) {
    InstallGermanyOnly();
    CCountry country;
    // The bytes hold the title but no flag index, so the 42 can only come from asking the
    // resolver, again with a lower-cased title.
    Load(country, Bytes().Common("GERMANY").Byte(3));
    EXPECT_EQ(country.GetFlagIndex(), 42);
}

// Two entries and the expected order under one criterion. When handled is false, Compare must
// return no value and sign is not looked at.
struct SCompareCase {
    const char* name;
    EntryFactory left;
    EntryFactory right;
    EntrySort criterion;
    bool handled;
    int sign;
};

class EntryCompareTest : public ::testing::TestWithParam<SCompareCase> {};

TEST_P(EntryCompareTest, OrdersByCriterion) {
    const SCompareCase& c = GetParam();
    // Both factories return temporaries that live until the end of this statement, which is long
    // enough because the result is a plain number.
    const std::optional<int> result = c.left()->Compare(*c.right(), c.criterion);
    ASSERT_EQ(result.has_value(), c.handled);
    // Reduces the result to -1, 0 or 1, since only its sign matters: a difference of 10 counts as
    // 1.
    if (result)
        EXPECT_EQ((*result > 0) - (*result < 0), c.sign);
}

// The lambda copies the pointer and not the text, so the title must outlive the factory, as a
// string literal does. With the default title both sides are equal except for their points.
EntryFactory Level(std::int32_t points, const char* title = "L") {
    return Factory<CQualityLevel>([=](CQualityLevel& q) {
        q.SetTitle(title);
        q.SetPoints(points);
    });
}

EntryFactory Nation(bool exists, const char* title = "N") {
    return Factory<CCountry>([=](CCountry& c) {
        c.SetTitle(title);
        c.SetExists(exists);
    });
}

// Higher points and existing countries sort first, so 50 against 40 gives -1. Sorting by name
// works for both types, while a criterion that belongs to the other type gives no value instead of
// 0, which would mean equal.
INSTANTIATE_TEST_SUITE_P(
    Columns, EntryCompareTest,
    ::testing::Values(
        SCompareCase{"MorePointsFirst", Level(50), Level(40), EntrySort::QualityPoints, true, -1},
        SCompareCase{"FewerPointsAfter", Level(40), Level(50), EntrySort::QualityPoints, true, 1},
        SCompareCase{"EqualPoints", Level(40), Level(40), EntrySort::QualityPoints, true, 0},
        SCompareCase{"ExistingFirst", Nation(true), Nation(false), EntrySort::CountryExists, true,
                     -1},
        SCompareCase{"GoneAfter", Nation(false), Nation(true), EntrySort::CountryExists, true, 1},
        SCompareCase{"BothExist", Nation(true), Nation(true), EntrySort::CountryExists, true, 0},
        SCompareCase{"QualityTitleByBase", Level(50, "A"), Level(40, "B"), EntrySort::Name, true,
                     -1},
        SCompareCase{"CountryTitleByBase", Nation(true, "B"), Nation(true, "A"), EntrySort::Name,
                     true, 1},
        SCompareCase{"QualityIgnoresExistence", Level(1), Level(2), EntrySort::CountryExists, false,
                     0},
        SCompareCase{"CountryIgnoresPoints", Nation(true), Nation(false), EntrySort::QualityPoints,
                     false, 0}),
    [](const auto& info) { return CaseName(info); });

// Reports the same kind and usage count for whatever entry it is asked about and finds no records.
// The info lines tested here need nothing more.
class FakeLookup : public IRecordLookup {
public:
    FakeLookup(CollectibleKind kind, int usage) : m_kind(kind), m_usage(usage) {}
    CollectibleKind Kind() const override { return m_kind; }
    int UsageCount(const CEntryBase&) const override { return m_usage; }
    const CCountry* FindCountry(const QString&) const override { return nullptr; }
    const CCurrency* FindCurrency(const QString&) const override { return nullptr; }
    const CQualityLevel* FindQualityLevel(const QString&) const override { return nullptr; }

private:
    CollectibleKind m_kind;
    int m_usage;
};

// The default limit of 10 is above the longest list expected here, which has five lines, so
// nothing is cut unless a test passes a smaller limit.
QStringList InfoLines(const CEntryBase& entry, const IRecordLookup* lookup, int maxCount = 10) {
    QStringList lines;
    entry.GetInfoLines(lines, maxCount, lookup);
    return lines;
}

// The noun is singular for 1 and plural above that, and a count of 0 adds no line at all.
TEST(EntryInfoLinesTest, UsageLineNamesTheKind) {
    struct SCase {
        CollectibleKind kind;
        int usage;
        std::optional<QString> line;
    };
    const SCase cases[] = {
        {CollectibleKind::Coin, 1, "1 coin"},     {CollectibleKind::Coin, 2, "2 coins"},
        {CollectibleKind::Book, 1, "1 book"},     {CollectibleKind::Stamp, 12, "12 stamps"},
        {CollectibleKind::Coin, 0, std::nullopt},
    };
    CContact contact;
    contact.SetTitle("Ann");
    for (const SCase& c : cases) {
        const FakeLookup lookup(c.kind, c.usage);
        QStringList expected{"Ann"};
        if (c.line)
            expected.append(*c.line);
        EXPECT_EQ(InfoLines(contact, &lookup), expected);
    }
    // Without a lookup there is no usage count, so the line is left out.
    EXPECT_EQ(InfoLines(contact, nullptr), QStringList{"Ann"});
}

TEST(EntryInfoLinesTest, EachEntryListsItsFields) {
    const FakeLookup lookup(CollectibleKind::Banknote, 3);
    // Holds a line break and a double space. Both must shrink to one space, because each info
    // entry has to stay on a single line.
    const QString comments = "Very\r\nfine  indeed";
    const QString commentsLine = "Comments: Very fine indeed";

    CQualityLevel level;
    level.SetTitle("Fine");
    level.SetPoints(40);
    level.SetComments(comments);
    EXPECT_EQ(InfoLines(level, &lookup),
              (QStringList{"Quality Level: Fine, 40 points", commentsLine, "3 banknotes"}));

    CCountry country;
    country.SetTitle("Chad");
    EXPECT_EQ(InfoLines(country, &lookup), (QStringList{"Country: Chad", "3 banknotes"}));
    country.SetNationalBank("BEAC");
    country.SetBankUrl("http://beac.example");
    country.SetComments(comments);
    EXPECT_EQ(InfoLines(country, &lookup),
              (QStringList{"Country: Chad", "National bank: BEAC",
                           "National bank ULR: http://beac.example", commentsLine, "3 banknotes"}));
    // The limit keeps the first lines in order, so the comments and the usage line at the end are
    // the first to go.
    EXPECT_EQ(InfoLines(country, &lookup, 2),
              (QStringList{"Country: Chad", "National bank: BEAC"}));

    CCurrency currency;
    currency.SetTitle("Franc");
    EXPECT_EQ(InfoLines(currency, nullptr), QStringList{"Currency: Franc"});
    currency.SetNameOrigin("Francorum rex");
    currency.SetComments(comments);
    EXPECT_EQ(InfoLines(currency, &lookup),
              (QStringList{"Currency: Franc", "Origin of currency name: Francorum rex",
                           commentsLine, "3 banknotes"}));

    CContact contact;
    contact.SetTitle("Ann");
    contact.SetComments(comments);
    EXPECT_EQ(InfoLines(contact, &lookup), (QStringList{"Ann", commentsLine, "3 banknotes"}));
}

struct SMatchCase {
    const char* name;
    EntryFactory entry;
    const char* text;
    bool matchCase;
    bool matches;
};

class EntryMatchTest : public ::testing::TestWithParam<SMatchCase> {};

// Looks for the text anywhere within a field, and ignores case when matchCase is false.
TEST_P(EntryMatchTest, SearchesOwnFields) {
    const SMatchCase& c = GetParam();
    EXPECT_EQ(c.entry()->Matches(c.text, c.matchCase), c.matches);
}

CItemImage Obverse() {
    return CItemImage("Obverse", ImageType::Png, QByteArray("x"));
}

// Existence and the last year keep their defaults, which is what makes the existence text "Yes,
// 1918 - ..." in the search cases.
EntryFactory FullCountry() {
    return Factory<CCountry>([](CCountry& c) {
        c.SetTitle("Latvia");
        c.SetExistsFrom(1918);
        c.SetBankUrl("http://bank.lv");
        c.SetNationalBank("Central Bank");
    });
}

EntryFactory FullContact() {
    return Factory<CContact>([](CContact& c) {
        c.SetTitle("Ann");
        c.SetFax("555-0199");
        c.SetWebSite("http://ann.example");
        c.DetailsA().Set(3, "Riverside");
        c.DetailsB().Set(6, "Hillside");
    });
}

// Composed texts are searched as well as single fields: "40, F" spans points and title and so
// matches only the display name. Image titles count too. The cases without a match mostly ignore
// case, the wider search, so they fail because the text is absent and not because of its case.
INSTANTIATE_TEST_SUITE_P(
    Fields, EntryMatchTest,
    ::testing::Values(
        SMatchCase{"QualityDisplayName", Level(40, "Fine"), "40, F", true, true},
        SMatchCase{"QualityImageTitle",
                   Factory<CQualityLevel>([](CQualityLevel& q) { q.AppendImage(Obverse()); }),
                   "Obverse", true, true},
        SMatchCase{"CountryBankUrl", FullCountry(), "bank.lv", true, true},
        SMatchCase{"CountryNationalBankAnyCase", FullCountry(), "CENTRAL", false, true},
        SMatchCase{"CountryNationalBankMatchCase", FullCountry(), "CENTRAL", true, false},
        SMatchCase{"CountryExistence", FullCountry(), "Yes, 1918 - ...", true, true},
        SMatchCase{"CountryNoMatch", FullCountry(), "Estonia", false, false},
        SMatchCase{"CurrencyOrigin",
                   Factory<CCurrency>([](CCurrency& c) { c.SetNameOrigin("Latin denarius"); }),
                   "denarius", true, true},
        SMatchCase{"CurrencyImageTitle",
                   Factory<CCurrency>([](CCurrency& c) { c.AppendImage(Obverse()); }), "OBVERSE",
                   false, true},
        SMatchCase{"ContactFax", FullContact(), "555-01", true, true},
        SMatchCase{"ContactWebSite", FullContact(), "ann.example", true, true},
        SMatchCase{"ContactDetailsA", FullContact(), "riverside", false, true},
        SMatchCase{"ContactDetailsB", FullContact(), "Hillside", true, true},
        SMatchCase{"ContactNoMatch", FullContact(), "Bob", false, false}),
    [](const auto& info) { return CaseName(info); });

} // namespace
