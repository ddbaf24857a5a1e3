#include "exchange/SheetWriter.h"

#include "exchange/ExportSink.h"
#include "exchange/SpreadsheetXml.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Excel counts days from December 30, 1899.
constexpr double kUnixEpochSerial = 25569;
constexpr double kSecondsPerDay = 86400;
// Column widths in characters, as Excel measures them.
constexpr int kMinWidth = 6;
constexpr int kMaxWidth = 60;
constexpr qsizetype kMaxCellText = 32767;

// Characters of the shortest form of a number, for the column's width.
qsizetype NumberLength(double number) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, number);
    return error == std::errc() ? end - text : 0;
}

// The day and time as a spreadsheet writes it.
QString DateText(const SSheetCell& cell) {
    const QDateTime time = SheetLocalTime(cell.seconds);
    return cell.type == SSheetCell::Type::Date ? time.date().toString(Qt::ISODate)
                                               : time.toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

QString CellText(const SSheetCell& cell) {
    switch (cell.type) {
    case SSheetCell::Type::Empty:
        return {};
    case SSheetCell::Type::Text:
        return cell.text;
    case SSheetCell::Type::Number:
        return SpreadsheetXml::NumberText(cell.number);
    case SSheetCell::Type::Date:
    case SSheetCell::Type::DateTime:
        return DateText(cell);
    }
    return {};
}

// A sheet name Excel takes: at most 31 characters, none of []:*?/\, unique.
QString SheetName(const QString& wanted, const QStringList& used) {
    QString name = wanted;
    for (const QChar c : QStringView(u"[]:*?/\\"))
        name.replace(c, u'_');
    name = name.left(31).trimmed();
    if (name.isEmpty())
        name = u"Sheet"_s;
    QString unique = name;
    for (int number = 2; used.contains(unique, Qt::CaseInsensitive); ++number) {
        const QString suffix = u" (%1)"_s.arg(number);
        unique = name.left(31 - suffix.size()) + suffix;
    }
    return unique;
}

class CXlsxWriter final : public CSheetWriter {
public:
    explicit CXlsxWriter(const QString& path) : m_path(path) {
        const QFileInfo target(path);
        // Written beside the target, then moved over it.
        m_partPath = QDir(target.absolutePath()).filePath(u".%1.part"_s.arg(target.fileName()));
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        m_book = workbook_new_opt(QFile::encodeName(m_partPath).constData(), &options);
        if (m_book) {
            m_header = workbook_add_format(m_book);
            format_set_bold(m_header);
            m_date = workbook_add_format(m_book);
            format_set_num_format(m_date, "yyyy-mm-dd");
            m_dateTime = workbook_add_format(m_book);
            format_set_num_format(m_dateTime, "yyyy-mm-dd hh:mm:ss");
        }
    }

    ~CXlsxWriter() override {
        if (m_book) {
            workbook_close(m_book);
            QFile::remove(m_partPath);
        }
    }

    void StartSheet(const QString& name, const QStringList& titles) override {
        if (!m_book)
            return;
        FitColumns();
        const QString unique = SheetName(name, m_names);
        m_names << unique;
        m_sheet = workbook_add_worksheet(m_book, unique.toUtf8().constData());
        if (!m_sheet) {
            m_ok = false;
            return;
        }
        m_widths.assign(static_cast<std::size_t>(titles.size()), kMinWidth);
        m_row = 0;
        for (int c = 0; c < titles.size(); ++c) {
            Check(worksheet_write_string(m_sheet, 0, static_cast<lxw_col_t>(c),
                                         titles[c].toUtf8().constData(), m_header));
            Measure(static_cast<std::size_t>(c), titles[c].size() + 2);
        }
        worksheet_freeze_panes(m_sheet, 1, 0);
    }

    void Row(std::span<const SSheetCell> cells) override {
        if (!m_sheet)
            return;
        ++m_row;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const SSheetCell& cell = cells[c];
            const auto column = static_cast<lxw_col_t>(c);
            switch (cell.type) {
            case SSheetCell::Type::Empty:
                continue;
            case SSheetCell::Type::Text:
                // A cell holds at most this many characters in Excel and Calc.
                Check(worksheet_write_string(m_sheet, m_row, column,
                                             cell.text.left(kMaxCellText).toUtf8().constData(),
                                             nullptr));
                Measure(c, cell.text.size());
                break;
            case SSheetCell::Type::Number:
                Check(worksheet_write_number(m_sheet, m_row, column, cell.number, nullptr));
                Measure(c, NumberLength(cell.number));
                break;
            case SSheetCell::Type::Date:
            case SSheetCell::Type::DateTime: {
                const QDateTime time = SheetLocalTime(cell.seconds);
                const double local = static_cast<double>(cell.seconds + time.offsetFromUtc());
                const bool date = cell.type == SSheetCell::Type::Date;
                Check(worksheet_write_number(m_sheet, m_row, column,
                                             local / kSecondsPerDay + kUnixEpochSerial,
                                             date ? m_date : m_dateTime));
                Measure(c, date ? 10 : 19);
                break;
            }
            }
        }
    }

    bool Finish() override {
        if (!m_book)
            return false;
        FitColumns();
        const lxw_error closed = workbook_close(m_book);
        m_book = nullptr;
        if (!m_ok || closed != LXW_NO_ERROR) {
            QFile::remove(m_partPath);
            return false;
        }
        // rename() replaces the target in one step.
        if (std::rename(QFile::encodeName(m_partPath).constData(),
                        QFile::encodeName(m_path).constData()) != 0) {
            QFile::remove(m_partPath);
            return false;
        }
        return true;
    }

private:
    void Check(lxw_error error) {
        if (error != LXW_NO_ERROR)
            m_ok = false;
    }

    void Measure(std::size_t column, qsizetype length) {
        if (column >= m_widths.size())
            m_widths.resize(column + 1, kMinWidth);
        m_widths[column] =
            std::clamp<int>(static_cast<int>(length) + 1, m_widths[column], kMaxWidth);
    }

    void FitColumns() {
        if (!m_sheet)
            return;
        for (std::size_t c = 0; c < m_widths.size(); ++c)
            worksheet_set_column(m_sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                 m_widths[c], nullptr);
    }

    QString m_path;
    QString m_partPath;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_header = nullptr;
    lxw_format* m_date = nullptr;
    lxw_format* m_dateTime = nullptr;
    QStringList m_names;
    std::vector<int> m_widths;
    lxw_row_t m_row = 0;
    bool m_ok = true;
};

class CCsvSheetWriter final : public CSheetWriter {
public:
    explicit CCsvSheetWriter(CExportSink& sink) : m_sink(sink) { m_sink.Text() += QChar(0xFEFF); }

    void StartSheet(const QString&, const QStringList& titles) override {
        ++m_sheets;
        if (m_sheets > 1)
            return;
        for (qsizetype c = 0; c < titles.size(); ++c)
            AppendCell(c, titles[c]);
        m_sink.Text() += "\r\n"_L1;
    }

    void Row(std::span<const SSheetCell> cells) override {
        if (m_sheets > 1)
            return;
        for (std::size_t c = 0; c < cells.size(); ++c)
            AppendCell(static_cast<qsizetype>(c), CellText(cells[c]));
        m_sink.Text() += "\r\n"_L1;
        m_sink.FlushIfFull();
    }

    bool Finish() override { return true; }

private:
    // Quoted, quotes doubled, when the text holds a comma, a quote, a line break or
    // blanks at its ends that a reader would drop.
    void AppendCell(qsizetype column, const QString& text) {
        QString& out = m_sink.Text();
        if (column > 0)
            out += u',';
        const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                            text.contains(u'\r') ||
                            (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
        if (!quoted) {
            out += text;
            return;
        }
        out += u'"';
        for (const QChar c : text) {
            if (c == u'"')
                out += u'"';
            out += c;
        }
        out += u'"';
    }

    CExportSink& m_sink;
    int m_sheets = 0;
};

} // namespace

QDateTime SheetLocalTime(std::int64_t secondsSince1970) {
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime::fromSecsSinceEpoch(secondsSince1970, zone);
}

std::unique_ptr<CSheetWriter> CSheetWriter::Xlsx(const QString& path) {
    return std::make_unique<CXlsxWriter>(path);
}

std::unique_ptr<CSheetWriter> CSheetWriter::Csv(CExportSink& sink) {
    return std::make_unique<CCsvSheetWriter>(sink);
}
