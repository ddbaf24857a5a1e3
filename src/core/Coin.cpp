/*
 * Reads and writes a coin in the document archive and describes its own fields for display, SQL,
 * placeholders, searching and editing. Serialize uses one path for both directions and lets a
 * version byte decide which parts follow. The field table reaches the members through accessors,
 * and the coin type goes through setters that admit only known values, which the name look-up
 * relies on.
 */
#include "core/Coin.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
// Names of the coin types, indexed by their value.
constexpr std::array<QLatin1StringView, 3> kCoinTypeNames{"Regular"_L1, "Commemorative"_L1,
                                                          "NCLT"_L1};
} // namespace

// Tests from the largest layout down, so the first need that is met decides. A commemorative coin
// gives 5 even with no measures; a regular one with a weight of 7.5 gives 4; a regular one without
// edge text or measures gives 1 or 3, depending on its issue. A new stored member needs a test
// here, or it would be lost on saving.
std::uint8_t CCoin::CompactVersion() const {
    if (m_coinType != CoinType::Regular)
        return 5;
    if (!m_herdType.isEmpty() || !HasNoMeasures())
        return 4;
    return HasPlainIssue() ? 1 : 3;
}

bool CCoin::HasNoMeasures() const {
    // Exact comparison with the default 0: a measure of any other value needs version 4.
    return m_diameter == 0 && m_thickness == 0 && m_reversRotation == 0 && m_weight == 0;
}

bool CCoin::Serialize(CDocArchive& ar) {
    if (!CCollectible::Serialize(ar))
        return false;
    // When loading, the 0 is replaced by the byte read; a 0 in the file is refused below.
    std::uint8_t version = ar.IsStoring() ? CompactVersion() : 0;
    ar.Io(version);
    if (version < 1 || version > 5)
        return false;
    SerializeValue(ar);
    // Version 1 has no issue part, and version 2 is the one layout that passes false here.
    if (version >= 2)
        SerializeIssue(ar, version != 2);
    // A lower version does not touch these members, so a newly made coin keeps its empty text and
    // zeros.
    if (version >= 4) {
        ar.Io(m_herdType);
        // The order of this list is the order in the file and must stay the same for reading and
        // writing.
        for (float* measure : {&m_diameter, &m_thickness, &m_reversRotation, &m_weight})
            ar.Io(*measure);
    }
    if (version >= 5) {
        // The type travels as a 32-bit number and passes through the setter, so an unknown 7 in a
        // file loads as Regular. When storing, the setter merely puts the same value back.
        auto type = static_cast<std::int32_t>(m_coinType);
        ar.Io(type);
        SetCoinTypeFromNumber(type);
    }
    return true;
}

const CFieldTable& CCoin::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    // The offsets from kOwn number the coin's fields 0 to 5, alike for cells, SQL columns and
    // placeholders; a new field takes the next free offset in each.
    static constexpr SRecordField kCoinFields[] = {
        {.cell = {"HerdType"_L1, CellRank::kOwn + 0},
         .sql = {"HERD_TYPE"_L1, SqlRank::kOwn + 0},
         .placeholder = {"[herdtype]"_L1, PlaceholderRank::kOwn + 0},
         .search = Contains,
         .access = Text<&CCoin::m_herdType>()},
        {.cell = {"Diameter"_L1, CellRank::kOwn + 1},
         .sql = {"DIAMETER"_L1, SqlRank::kOwn + 1},
         .placeholder = {"[diameter]"_L1, PlaceholderRank::kOwn + 1},
         .search = Contains,
         .access = Number<&CCoin::m_diameter>()},
        {.cell = {"Thickness"_L1, CellRank::kOwn + 2},
         .sql = {"THICKNESS"_L1, SqlRank::kOwn + 2},
         .placeholder = {"[thickness]"_L1, PlaceholderRank::kOwn + 2},
         .search = Contains,
         .access = Number<&CCoin::m_thickness>()},
        {.cell = {"ReversRotation"_L1, CellRank::kOwn + 3},
         .sql = {"REVERS_ROTATION"_L1, SqlRank::kOwn + 3},
         .placeholder = {"[reversrotation]"_L1, PlaceholderRank::kOwn + 3},
         .search = Contains,
         .access = Number<&CCoin::m_reversRotation>()},
        {.cell = {"Weight"_L1, CellRank::kOwn + 4},
         .sql = {"WEIGHT"_L1, SqlRank::kOwn + 4},
         .placeholder = {"[weight]"_L1, PlaceholderRank::kOwn + 4},
         .search = Contains,
         .access = Number<&CCoin::m_weight>()},
        {.cell = {"CoinType"_L1, CellRank::kOwn + 5},
         .sql = {"COINTYPE"_L1, SqlRank::kOwn + 5},
         .placeholder = {"[cointype]"_L1, PlaceholderRank::kOwn + 5},
         .column = ColumnId::CoinType,
         .access = {
             .value =
                 [](const CEntryBase& r) {
                     // The cast is unchecked: these accessors may only be given a CCoin, which
                     // holds as long as the table is used with the object whose Fields returned
                     // it.
                     const CCoin& coin = static_cast<const CCoin&>(r);
                     return LabelledValue(coin.CoinTypeName(),
                                          static_cast<std::int32_t>(coin.m_coinType),
                                          ExportKind::Choice);
                 },
             .text =
                 [](const CEntryBase& r) { return static_cast<const CCoin&>(r).CoinTypeName(); },
             .read = [](CEntryBase& r,
                        const QString& text) { static_cast<CCoin&>(r).SetCoinTypeFromText(text); },
             .edit = {[](const CEntryBase& r) {
                          return QVariant(
                              static_cast<int>(static_cast<const CCoin&>(r).m_coinType));
                      },
                      [](CEntryBase& r, const QVariant& v) {
                          // toInt gives 0 for a value that is no number, which makes the coin
                          // Regular.
                          static_cast<CCoin&>(r).SetCoinTypeFromNumber(v.toInt());
                      }}}},
    };
    // Built once, on the first call, and shared by the coins; the common and money fields come
    // before the coin's own.
    static const CFieldTable table{CommonFields(), MoneyFields(), kCoinFields};
    return table;
}

QString CCoin::DiameterText() const {
    return DisplayFormats::Number(m_diameter);
}

QString CCoin::ThicknessText() const {
    return DisplayFormats::Number(m_thickness);
}

QString CCoin::ReversRotationText() const {
    return DisplayFormats::Number(m_reversRotation);
}

QString CCoin::WeightText() const {
    return DisplayFormats::Number(m_weight);
}

void CCoin::SetCoinTypeFromNumber(std::int32_t number) {
    // Keeps m_coinType within 0 to 2, the range CoinTypeName uses as an index.
    const bool known = number == static_cast<std::int32_t>(CoinType::Commemorative) ||
                       number == static_cast<std::int32_t>(CoinType::NonCirculatingLegalTender);
    m_coinType = known ? static_cast<CoinType>(number) : CoinType::Regular;
}

void CCoin::SetCoinTypeFromText(const QString& text) {
    // The position in the name table is the enum value, so "nclt" matches at 2. Spaces are not
    // trimmed: "NCLT " matches nothing and the type stays as it was.
    for (size_t i = 0; i < kCoinTypeNames.size(); ++i) {
        if (text.compare(kCoinTypeNames[i], Qt::CaseInsensitive) == 0) {
            m_coinType = static_cast<CoinType>(i);
            return;
        }
    }
}

QString CCoin::CoinTypeName() const {
    return kCoinTypeNames[static_cast<size_t>(m_coinType)];
}
