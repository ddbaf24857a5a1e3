#include "core/Banknote.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"

using namespace Qt::StringLiterals;

namespace {
const SPlaceholder kBanknotePlaceholders[] = {
    {"[width]"_L1, [](const CCollectible& item) { return KindItem<CBanknote>(item).WidthText(); }},
    {"[height]"_L1,
     [](const CCollectible& item) { return KindItem<CBanknote>(item).HeightText(); }},
    {"[orientation]"_L1,
     [](const CCollectible& item) { return KindItem<CBanknote>(item).OrientationText(); }},
};
} // namespace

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
    return CMoneyItem::Matches(text, matchCase) || ContainsNumberText(m_width, text, matchCase) ||
           ContainsNumberText(m_height, text, matchCase);
}

std::span<const PlaceholderTable> CBanknote::KindPlaceholders() const {
    static const PlaceholderTable tables[] = {MoneyPlaceholders(), kBanknotePlaceholders};
    return tables;
}

void CBanknote::ExportKindFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    CMoneyItem::ExportKindFields(fields);
    fields.push_back(NumberField("Width"_L1, "WIDTH"_L1, kOwn + 0, m_width, ExportKind::Size));
    fields.push_back(NumberField("Height"_L1, "HEIGHT"_L1, kOwn + 1, m_height, ExportKind::Size));
    fields.push_back(LabelledField("Orientation"_L1, "ORIENTATION_PORTRAIT"_L1, kOwn + 2,
                                   OrientationText(), IsPortrait(), ExportKind::Flag));
}

bool CBanknote::ImportField(QStringView tag, const QString& text) {
    if (CMoneyItem::ImportField(tag, text))
        return true;
    if (tag == u"width")
        m_width = ImportText::Number(text);
    else if (tag == u"height")
        m_height = ImportText::Number(text);
    else if (tag != u"orientation")
        return false;
    else if (text.compare(u"portrait", Qt::CaseInsensitive) == 0)
        SetPortrait();
    else if (text.compare(u"landscape", Qt::CaseInsensitive) == 0)
        SetLandscape();
    return true;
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
