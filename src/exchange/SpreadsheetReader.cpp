#include "exchange/SpreadsheetReader.h"

#include "exchange/ImportTable.h"
#include "exchange/SpreadsheetXml.h"
#include "exchange/ZipArchive.h"

#include <QDate>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace SpreadsheetXml {

QString NumberText(double value) {
    if (!std::isfinite(value))
        return {};
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) {
        text = QString::number(value, 'f', 15);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    return text;
}

QString DateTimeText(int year, int month, int day, int seconds, bool hasDate, bool hasTime) {
    const QTime time = QTime(0, 0).addSecs(seconds);
    if (!hasDate)
        return time.toString(u"HH:mm:ss"_s);
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    if (!hasTime || seconds == 0)
        return date.toString(Qt::ISODate);
    return date.toString(Qt::ISODate) + u'T' + time.toString(u"HH:mm:ss"_s);
}

} // namespace SpreadsheetXml

namespace SpreadsheetReader {

Kind KindOf(const CZipArchive& archive) {
    if (!archive.IsOpen())
        return Kind::None;
    if (archive.Contains("xl/workbook.xml"))
        return Kind::Xlsx;
    if (const std::optional<QByteArray> mimetype = archive.Member("mimetype", 256))
        if (mimetype->trimmed().startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return Kind::Ods;
    if (archive.Contains("content.xml") && !archive.Contains("mimetype"))
        return Kind::Ods;
    return Kind::None;
}

COutcome ReadArchive(const CZipArchive& archive, std::optional<int> sheet, CImportTable& table,
                     SSheetChoice* choice) {
    table.Clear();
    SSheetChoice found;
    COutcome read;
    switch (KindOf(archive)) {
    case Kind::Xlsx:
        read = XlsxReader::Read(archive, sheet, table, found);
        break;
    case Kind::Ods:
        read = OdsReader::Read(archive, sheet, table, found);
        break;
    case Kind::None:
        read = COutcome::Failure(u"The file is a ZIP archive, but no spreadsheet (.xlsx or "
                                 u".ods) and no Tellico file."_s);
        break;
    }
    if (!read)
        table.Clear();
    if (choice)
        *choice = found;
    return read;
}

COutcome Read(const QString& path, std::optional<int> sheet, CImportTable& table,
              SSheetChoice* choice) {
    const CZipArchive archive(path);
    if (!archive.IsOpen()) {
        table.Clear();
        return COutcome::Failure(
            u"The spreadsheet cannot be read: its archive is damaged (%1)."_s.arg(archive.Error()));
    }
    return ReadArchive(archive, sheet, table, choice);
}

COutcome ReadBytes(const QByteArray& bytes, std::optional<int> sheet, CImportTable& table,
                   SSheetChoice* choice) {
    const CZipArchive archive(bytes);
    if (!archive.IsOpen()) {
        table.Clear();
        return COutcome::Failure(
            u"The spreadsheet cannot be read: its archive is damaged (%1)."_s.arg(archive.Error()));
    }
    return ReadArchive(archive, sheet, table, choice);
}

} // namespace SpreadsheetReader
