#include "core/Stamp.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/ReferenceEntry.h"

using namespace Qt::StringLiterals;

namespace {
const SPlaceholder kStampPlaceholders[] = {
    {"[nominal]"_L1, [](const CCollectible& item) { return KindItem<CStamp>(item).NominalText(); }},
    {"[topic]"_L1, [](const CCollectible& item) { return KindItem<CStamp>(item).GetTopic(); }},
    {"[postmark]"_L1,
     [](const CCollectible& item) { return KindItem<CStamp>(item).GetPostmark(); }},
    {"[souvenir_sheet]"_L1,
     [](const CCollectible& item) {
         return DisplayFormats::Flag(KindItem<CStamp>(item).IsSouvenirSheet());
     }},
};
} // namespace

bool CStamp::Serialize(CDocArchive& ar) {
    if (!CCollectible::Serialize(ar))
        return false;
    const bool compact = m_topic.isEmpty() && m_postmark.isEmpty();
    std::uint8_t version = !ar.IsStoring() ? 0 : compact ? 1 : 2;
    ar.Io(version);
    if (version != 1 && version != 2)
        return false;
    ar.Io(m_nominal);
    ar.Io(m_souvenirSheet);
    if (version == 2) {
        ar.Io(m_topic);
        ar.Io(m_postmark);
    }
    return true;
}

bool CStamp::Matches(const QString& text, bool matchCase) const {
    return CCollectible::Matches(text, matchCase) ||
           DisplayFormats::IsNumberText(m_nominal, text) ||
           ContainsText(m_topic, text, matchCase) || ContainsText(m_postmark, text, matchCase);
}

void CStamp::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup*) const {
    ReferenceEntry::AppendLine(lines, maxCount, GetFullTitle());
    if (!GetQuality().isEmpty())
        ReferenceEntry::AppendLine(lines, maxCount, "Quality: "_L1 + GetQuality());
    AppendCommentsLine(lines, maxCount);
    ReferenceEntry::AppendLine(lines, maxCount,
                               IsSouvenirSheet() ? u"This stamp is placed in souvenir sheet"_s
                                                 : u"This stamp without souvenir sheet"_s);
    AppendIncomeLine(lines, maxCount);
}

std::span<const PlaceholderTable> CStamp::KindPlaceholders() const {
    static const PlaceholderTable tables[] = {kStampPlaceholders};
    return tables;
}

void CStamp::ExportKindFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    fields.push_back(
        NumberField("Nominal"_L1, "NOMINAL"_L1, kOwn + 0, m_nominal, ExportKind::Nominal));
    fields.push_back(LabelledField("SouvenirSheet"_L1, "IN_SOUVENIR_SHEET"_L1, kOwn + 1,
                                   DisplayFormats::Flag(IsSouvenirSheet()), IsSouvenirSheet(),
                                   ExportKind::Flag));
    fields.push_back(TextField("Topic"_L1, "TOPIC"_L1, kOwn + 2, m_topic));
    fields.push_back(TextField("Postmark"_L1, "POSTMARK"_L1, kOwn + 3, m_postmark));
}

bool CStamp::ImportField(QStringView tag, const QString& text) {
    if (CCollectible::ImportField(tag, text))
        return true;
    if (tag == u"nominal")
        m_nominal = ImportText::Number(text);
    else if (tag == u"souvenirsheet")
        SetSouvenirSheet(ImportText::IsYes(text));
    else if (tag == u"topic")
        m_topic = text;
    else if (tag == u"postmark")
        m_postmark = text;
    else
        return false;
    return true;
}

QString CStamp::NominalText() const {
    return DisplayFormats::Number(m_nominal);
}
