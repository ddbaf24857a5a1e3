/*
 * Stores and loads a banknote and describes its own fields to code that handles records through a
 * table. Serialize runs in both directions, with the archive deciding whether each Io call reads
 * or writes, so the order of calls is the file format. Fields joins the common and money fields
 * with width, height and orientation, whose accessors work on the same members that Serialize
 * stores.
 */
#include "core/Banknote.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"

using namespace Qt::StringLiterals;

bool CBanknote::Serialize(CDocArchive& ar) {
    if (!CCollectible::Serialize(ar))
        return false;
    // Holds when nothing beyond the value block would be lost by leaving the rest out. A note with
    // width 120 is not compact, so it is written as version 3 with issue, orientation, width and
    // height.
    const bool compact = HasPlainIssue() && m_orientation == 0 && m_width == 0 && m_height == 0;
    // When loading, 0 is only a placeholder that the next call overwrites with the stored byte.
    std::uint8_t version = !ar.IsStoring() ? 0 : compact ? 1 : 3;
    ar.Io(version);
    // An unknown version is refused here, since the layout after it can't be known.
    if (version < 1 || version > 3)
        return false;
    SerializeValue(ar);
    if (version >= 2)
        SerializeIssue(ar, version == 3);
    // Versions 1 and 2 carry no size or orientation; loading them leaves these members as they
    // were, which is 0 in a new object.
    if (version == 3) {
        ar.Io(m_orientation);
        ar.Io(m_width);
        ar.Io(m_height);
    }
    return true;
}

const CFieldTable& CBanknote::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    static constexpr SRecordField kBanknoteFields[] = {
        {.cell = {"Width"_L1, CellRank::kOwn + 0},
         .sql = {"WIDTH"_L1, SqlRank::kOwn + 0},
         .placeholder = {"[width]"_L1, PlaceholderRank::kOwn + 0},
         .search = Contains,
         .access = Number<&CBanknote::m_width, ExportKind::Size>()},
        {.cell = {"Height"_L1, CellRank::kOwn + 1},
         .sql = {"HEIGHT"_L1, SqlRank::kOwn + 1},
         .placeholder = {"[height]"_L1, PlaceholderRank::kOwn + 1},
         .search = Contains,
         .access = Number<&CBanknote::m_height, ExportKind::Size>()},
        {.cell = {"Orientation"_L1, CellRank::kOwn + 2},
         .sql = {"ORIENTATION_PORTRAIT"_L1, SqlRank::kOwn + 2},
         .placeholder = {"[orientation]"_L1, PlaceholderRank::kOwn + 2},
         .access = {.value =
                        [](const CEntryBase& r) {
                            // The cast is unchecked: the accessors of this table may be given only
                            // a CBanknote.
                            const CBanknote& note = static_cast<const CBanknote&>(r);
                            return LabelledValue(note.OrientationText(), note.IsPortrait(),
                                                 ExportKind::Flag);
                        },
                    .text =
                        [](const CEntryBase& r) {
                            return static_cast<const CBanknote&>(r).OrientationText();
                        },
                    // Other texts leave the orientation as it is.
                    .read =
                        [](CEntryBase& r, const QString& text) {
                            CBanknote& note = static_cast<CBanknote&>(r);
                            // These words match those of OrientationText, so a text it wrote reads
                            // back to the same state, in whatever letter case.
                            if (text.compare(u"portrait", Qt::CaseInsensitive) == 0)
                                note.SetPortrait();
                            else if (text.compare(u"landscape", Qt::CaseInsensitive) == 0)
                                note.SetLandscape();
                        },
                    // 0 landscape, 1 portrait.
                    .edit = {[](const CEntryBase& r) {
                                 return QVariant(static_cast<int>(
                                     static_cast<const CBanknote&>(r).IsPortrait()));
                             },
                             [](CEntryBase& r, const QVariant& v) {
                                 CBanknote& note = static_cast<CBanknote&>(r);
                                 // Any number but 0 means portrait and is stored as 1.
                                 v.toInt() != 0 ? note.SetPortrait() : note.SetLandscape();
                             }}}},
    };
    // Built once, at the first call, and shared by all banknotes; it must therefore hold nothing
    // that belongs to a single record.
    static const CFieldTable table{CommonFields(), MoneyFields(), kBanknoteFields};
    return table;
}

QString CBanknote::OrientationText() const {
    return IsPortrait() ? u"Portrait"_s : u"Landscape"_s;
}

QString CBanknote::WidthText() const {
    return DisplayFormats::Number(m_width);
}

QString CBanknote::HeightText() const {
    return DisplayFormats::Number(m_height);
}
