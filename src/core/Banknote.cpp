#include "core/Banknote.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"

using namespace Qt::StringLiterals;

bool CBanknote::Serialize(CDocArchive& ar) {
    if (!CCollectible::Serialize(ar))
        return false;
    const bool compact = HasPlainIssue() && m_orientation == 0 && m_width == 0 && m_height == 0;
    std::uint8_t version = !ar.IsStoring() ? 0 : compact ? 1 : 3;
    ar.Io(version);
    if (version < 1 || version > 3)
        return false;
    SerializeValue(ar);
    if (version >= 2)
        SerializeIssue(ar, version == 3);
    if (version == 3) {
        ar.Io(m_orientation);
        ar.Io(m_width);
        ar.Io(m_height);
    }
    return true;
}

bool CBanknote::Matches(const QString& text, bool matchCase) const {
    return CMoneyItem::Matches(text, matchCase) || ContainsText(WidthText(), text, matchCase) ||
           ContainsText(HeightText(), text, matchCase);
}

void CBanknote::ReplacePlaceholders(QString& text, bool withFullTitle,
                                    const IRecordLookup* lookup) const {
    CMoneyItem::ReplacePlaceholders(text, withFullTitle, lookup);
    ReplaceEach(text, {
                          {"[width]"_L1, [this] { return WidthText(); }},
                          {"[height]"_L1, [this] { return HeightText(); }},
                          {"[orientation]"_L1, [this] { return OrientationText(); }},
                      });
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
