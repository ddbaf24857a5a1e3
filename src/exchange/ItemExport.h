#pragma once

#include "core/ExportField.h"
#include "exchange/ExportFormat.h"

#include <QString>

class CCollectible;

// What one item contributes to a whole-collection export file: the header (XLS
// column titles, SQL table) and its row, in the columns its kind lists.
class CItemExporter {
public:
    CItemExporter(ExportFormat format, QString collectionTitle)
        : m_format(format), m_collectionTitle(std::move(collectionTitle)) {}

    // Written once, before the rows, from the first item.
    void ExportHeader(QString& out, const CCollectible& item);
    void ExportRow(QString& out, const CCollectible& item);

private:
    const ExportFieldList& FieldsOf(const CCollectible& item);
    void AppendCell(QString& out, const SExportField& field, const CCollectible& item) const;
    // A text cell, escaped as the format needs.
    void AppendTextCell(QString& out, QLatin1StringView name, QStringView text) const;
    // What comes before and after a cell's value.
    void OpenCell(QString& out, QLatin1StringView name, bool numeric) const;
    void CloseCell(QString& out, QLatin1StringView name) const;

    ExportFormat m_format;
    QString m_collectionTitle;
    ExportFieldList m_fields; // reused from row to row
};
