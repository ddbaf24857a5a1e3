#include "exchange/ItemExport.h"

#include "core/Collectible.h"
#include "core/KindNames.h"
#include "exchange/ExportText.h"
#include "exchange/ImageXml.h"
#include "exchange/SqlScript.h"

using namespace Qt::StringLiterals;

namespace {
QString ElementName(const CCollectible& item) {
    return KindName(static_cast<int>(item.Kind()), false, true);
}
} // namespace

const ExportFieldList& CItemExporter::FieldsOf(const CCollectible& item) {
    m_fields.clear();
    item.ExportFields(m_fields);
    return m_fields;
}

void CItemExporter::ExportHeader(QString& out, const CCollectible& item) {
    if (m_format == ExportFormat::Sql) {
        SqlScript::WriteTable(out, item.Kind(), FieldsOf(item), m_collectionTitle);
        return;
    }
    if (m_format != ExportFormat::Xls)
        return;
    out += "\t<tr>\r\n"_L1;
    for (const SExportField& field : FieldsOf(item))
        if (!field.name.isEmpty() && field.kind != ExportKind::Images)
            AppendTextCell(out, field.name, QString(field.name));
    out += "\t</tr>\r\n"_L1;
}

void CItemExporter::ExportRow(QString& out, const CCollectible& item) {
    switch (m_format) {
    case ExportFormat::None:
    case ExportFormat::Xlsx: // written by the sheet export
    case ExportFormat::SheetCsv:
        return;
    case ExportFormat::Sql:
        SqlScript::WriteInsert(out, item.Kind(), FieldsOf(item));
        return;
    case ExportFormat::Xml:
        ExportText::AppendAll(out, "\t<"_L1, ElementName(item), ">\r\n"_L1);
        break;
    case ExportFormat::Xls:
        out += "\t<tr>\r\n"_L1;
        break;
    case ExportFormat::Txt:
    case ExportFormat::Csv:
        break;
    }
    for (const SExportField& field : FieldsOf(item))
        AppendCell(out, field, item);
    switch (m_format) {
    case ExportFormat::Xml:
        ExportText::AppendAll(out, "\t</"_L1, ElementName(item), ">\r\n"_L1);
        break;
    case ExportFormat::Xls:
        out += "\t</tr>\r\n"_L1;
        break;
    default:
        out += "\r\n"_L1;
    }
}

void CItemExporter::AppendCell(QString& out, const SExportField& field,
                               const CCollectible& item) const {
    switch (field.kind) {
    case ExportKind::Text:
    case ExportKind::UnknownYear:
    case ExportKind::Flag:
    case ExportKind::Choice:
        AppendTextCell(out, field.name, field.text);
        break;
    case ExportKind::Integer:
    case ExportKind::Time:
    case ExportKind::Year:
        OpenCell(out, field.name, true);
        ExportText::AppendInteger(out, field.integer);
        CloseCell(out, field.name);
        break;
    case ExportKind::Real:
    case ExportKind::Nominal:
    case ExportKind::Size:
        OpenCell(out, field.name, true);
        ExportText::AppendFixed(out, field.number);
        CloseCell(out, field.name);
        break;
    case ExportKind::Images:
        if (m_format == ExportFormat::Xml)
            ImageXml::Write(out, item);
        break;
    case ExportKind::SqlFlag:
        break;
    }
}

void CItemExporter::AppendTextCell(QString& out, QLatin1StringView name, QStringView text) const {
    OpenCell(out, name, false);
    switch (m_format) {
    case ExportFormat::Xml:
    case ExportFormat::Xls:
        ExportText::AppendMarkup(out, text);
        break;
    case ExportFormat::Csv:
        ExportText::AppendCsv(out, text);
        break;
    default:
        out += text;
    }
    CloseCell(out, name);
}

void CItemExporter::OpenCell(QString& out, QLatin1StringView name, bool numeric) const {
    if (m_format == ExportFormat::Xml)
        ExportText::AppendAll(out, "\t\t<"_L1, name, u'>');
    else if (m_format == ExportFormat::Xls)
        out += numeric ? "\t\t<td x:num>"_L1 : "\t\t<td x:str>"_L1;
}

void CItemExporter::CloseCell(QString& out, QLatin1StringView name) const {
    switch (m_format) {
    case ExportFormat::Xml:
        ExportText::AppendAll(out, "</"_L1, name, ">\r\n"_L1);
        break;
    case ExportFormat::Xls:
        out += "</td>\r\n"_L1;
        break;
    case ExportFormat::Txt:
        out += ", "_L1;
        break;
    case ExportFormat::Csv:
        out += u';';
        break;
    case ExportFormat::None:
    case ExportFormat::Sql:
    case ExportFormat::Xlsx:
    case ExportFormat::SheetCsv:
        break;
    }
}
