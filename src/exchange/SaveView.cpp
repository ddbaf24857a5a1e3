#include "exchange/SaveView.h"

#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "core/DisplayFormats.h"
#include "exchange/ExportSink.h"
#include "exchange/ViewWriter.h"

using namespace Qt::StringLiterals;

namespace SaveView {

namespace {
std::vector<SViewColumn> ColumnsOf(const CListModel& list) {
    std::vector<SViewColumn> columns;
    for (int position = 0; position < list.ColumnCount(); ++position) {
        const ColumnSpec& spec = list.Columns().Column(list.DataColumn(position));
        columns.push_back({list.ColumnTitle(position), spec.id, spec.width, spec.visible});
    }
    return columns;
}

} // namespace

COutcome Run(CColDoc& doc, const CListModel& list, const QString& path) {
    return WriteExportFile(doc, path, u"SaveView"_s, [&](CExportSink& sink) {
        // An ending of no format gives an empty file.
        const auto writer = CViewWriter::Make(SaveViewFormatOf(path), ColumnsOf(list));
        if (!writer)
            return;
        std::vector<QString> cells(static_cast<size_t>(list.ColumnCount()));
        const auto readRow = [&](int row) {
            for (int position = 0; position < list.ColumnCount(); ++position)
                cells[static_cast<size_t>(position)] = list.SavedCell(row, position);
            return std::span<const QString>(cells);
        };
        if (writer->MeasuresRows())
            for (int row = 0; row < list.RowCount(); ++row)
                writer->MeasureRow(readRow(row));
        writer->Start(sink.Text());
        WriteRows(sink, doc.Progress(), list.RowCount(),
                  [&](QString& out, int row) { writer->Row(out, row, readRow(row)); });
        writer->End(sink.Text());
    });
}

QString DefaultFileName(std::int64_t secondsSince1970) {
    return DisplayFormats::FormatTime(CAppSettings::Read(Settings::SaveViewFileFormat),
                                      secondsSince1970);
}

} // namespace SaveView
