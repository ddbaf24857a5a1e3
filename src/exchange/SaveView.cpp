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
    for (int position = 0; position < list.ColumnCount(); ++position)
        columns.push_back(
            {list.ColumnTitle(position), list.Columns().Column(list.DataColumn(position)).id});
    return columns;
}

void WriteRows(const CListModel& list, CViewWriter& writer, CExportSink& sink,
               IProgress* progress) {
    std::vector<QString> cells(static_cast<size_t>(list.ColumnCount()));
    if (progress)
        progress->Start(list.RowCount());
    for (int row = 0; row < list.RowCount(); ++row) {
        for (int position = 0; position < list.ColumnCount(); ++position)
            cells[static_cast<size_t>(position)] = list.Cell(row, position);
        writer.Row(sink.Text(), row, cells);
        sink.FlushIfFull();
        if (progress)
            progress->Step();
    }
    if (progress)
        progress->End();
}
} // namespace

QString Run(CColDoc& doc, const CListModel& list, const QString& path) {
    return WriteExportFile(doc, path, u"SaveView"_s, [&](CExportSink& sink) {
        // An ending of no format gives an empty file.
        const auto writer = CViewWriter::Make(SaveViewFormatOf(path), ColumnsOf(list));
        if (!writer)
            return;
        writer->Start(sink.Text());
        WriteRows(list, *writer, sink, doc.Progress());
        writer->End(sink.Text());
    });
}

QString DefaultFileName(std::int64_t secondsSince1970) {
    return DisplayFormats::FormatTime(CAppSettings::Read(Settings::SaveViewFileFormat),
                                      secondsSince1970);
}

} // namespace SaveView
