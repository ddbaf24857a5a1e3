#include "exchange/SaveView.h"

#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "core/DisplayFormats.h"
#include "exchange/ExportSink.h"
#include "exchange/ExportText.h"
#include "exchange/SheetExport.h"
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
    return Run(doc, list, path, SaveViewFormatOf(path));
}

COutcome Run(CColDoc& doc, const CListModel& list, const QString& path, SaveViewFormat format) {
    if (format == SaveViewFormat::Xlsx)
        return SheetExport::View(doc, list, path, SheetExport::Format::Xlsx);
    if (format == SaveViewFormat::SheetCsv)
        return SheetExport::View(doc, list, path, SheetExport::Format::Csv);
    return WriteExportFile(doc, path, u"SaveView"_s, [&](CExportSink& sink) {
        // An ending of no format gives an empty file.
        const auto writer = CViewWriter::Make(format, ColumnsOf(list), doc.Options().title);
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

QString DefaultFileName(std::int64_t secondsSince1970, const QString& title) {
    return ExportText::FileNameFromPattern(CAppSettings::Read(Settings::SaveViewFileFormat),
                                           secondsSince1970, title);
}

} // namespace SaveView
