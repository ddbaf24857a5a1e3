#include "exchange/CollectionExport.h"

#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "core/DisplayFormats.h"
#include "exchange/ExportFormat.h"
#include "exchange/ExportSink.h"
#include "exchange/ExportText.h"
#include "exchange/ItemExport.h"
#include "exchange/SheetExport.h"
#include "exchange/XlsFrame.h"

using namespace Qt::StringLiterals;

namespace CollectionExport {

namespace {
// Formats other than XML and XLS, None included, have no frame and add nothing here or in
// WriteFrameEnd.
void WriteFrameStart(QString& out, ExportFormat format) {
    if (format == ExportFormat::Xml)
        out += "<Collection>\r\n"_L1;
    else if (format == ExportFormat::Xls)
        out += XlsFrame::kPrologue;
}

void WriteFrameEnd(QString& out, ExportFormat format) {
    if (format == ExportFormat::Xml)
        out += "</Collection>\r\n"_L1;
    else if (format == ExportFormat::Xls)
        out += XlsFrame::kEpilogue;
}

void WriteItems(CColDoc& doc, CExportSink& sink, ExportFormat format) {
    CItemExporter exporter(format, doc.Options().title);
    const CItemList& items = doc.Items();
    WriteRows(sink, doc.Progress(), items.Count(), [&](QString& out, int i) {
        // The header is built from the first item, so an empty collection gets its frame but no
        // header.
        if (i == 0)
            exporter.ExportHeader(out, *items.At(i));
        exporter.ExportRow(out, *items.At(i));
    });
}

} // namespace

COutcome Run(CColDoc& doc, const QString& path) {
    return Run(doc, path, ExportFormatOf(path));
}

COutcome Run(CColDoc& doc, const QString& path, ExportFormat format) {
    if (format == ExportFormat::Xlsx)
        return SheetExport::Collection(doc, path, SheetExport::Format::Xlsx);
    if (format == ExportFormat::SheetCsv)
        return SheetExport::Collection(doc, path, SheetExport::Format::Csv);
    return WriteExportFile(doc, path, u"Export"_s, [&](CExportSink& sink) {
        WriteFrameStart(sink.Text(), format);
        WriteItems(doc, sink, format);
        WriteFrameEnd(sink.Text(), format);
    });
}

QString DefaultFileName(std::int64_t secondsSince1970, const QString& title) {
    return ExportText::FileNameFromPattern(CAppSettings::Read(Settings::ExportFileFormat),
                                           secondsSince1970, title);
}

} // namespace CollectionExport
