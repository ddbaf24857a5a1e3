#pragma once

#include "core/Outcome.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>

class CExportSink;

// A moment in the system's time zone. The zone is read once: the C library's local
// time looks at the zone file again for every date.
QDateTime SheetLocalTime(std::int64_t secondsSince1970);

// One cell of a table written for spreadsheets.
struct SSheetCell {
    enum class Type : std::uint8_t { Empty, Text, Number, Date, DateTime };
    Type type = Type::Empty;
    QString text;
    double number = 0;
    // Date and DateTime: seconds since 1970, shown in local time.
    std::int64_t seconds = 0;
};

// Writes tables that spreadsheets take as they are: a header row of titles, then rows
// of typed cells; one sheet per table where the format has sheets.
class CSheetWriter {
public:
    virtual ~CSheetWriter() = default;
    virtual void StartSheet(const QString& name, const QStringList& titles) = 0;
    virtual void Row(std::span<const SSheetCell> cells) = 0;
    // Completes the file; false when it could not be written.
    virtual bool Finish() = 0;

    // An Excel workbook: numbers as numbers, dates as dates, the header row bold and
    // frozen, the columns as wide as their texts. The file replaces an existing one only
    // when it is complete.
    static std::unique_ptr<CSheetWriter> Xlsx(const QString& path);
    // "CSV for spreadsheets": UTF-8 with a byte order mark, commas, a header row, ISO
    // dates and numbers in the C form. Only the first table is written.
    static std::unique_ptr<CSheetWriter> Csv(CExportSink& sink);
};
