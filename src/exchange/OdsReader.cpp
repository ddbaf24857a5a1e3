#include "exchange/ImportTable.h"
#include "exchange/SheetTableBuilder.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/SpreadsheetXml.h"
#include "exchange/ZipArchive.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SpreadsheetXml;

namespace OdsReader {

namespace {

// Spaces that one <text:s text:c="n"/> stands for, at most.
constexpr int kMaxSpaces = 1000;

// The paragraphs of a cell, one line each: texts, spans, links, spaces and tabs.
void AppendText(const pugi::xml_node& node, QString& text) {
    for (const pugi::xml_node part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
            text += Text(part.value());
        } else if (Is(part, "s")) {
            const int count = std::clamp(part.attribute("text:c").as_int(1), 1, kMaxSpaces);
            text += QString(count, u' ');
        } else if (Is(part, "tab")) {
            text += u'\t';
        } else if (Is(part, "line-break")) {
            text += u'\n';
        } else if (Is(part, "annotation")) {
            continue; // a comment on the cell, not its text
        } else if (part.type() == pugi::node_element) {
            AppendText(part, text);
        }
    }
}

QString Paragraphs(const pugi::xml_node& cell) {
    QString text;
    bool first = true;
    for (const pugi::xml_node paragraph : cell.children()) {
        if (!Is(paragraph, "p") && !Is(paragraph, "h"))
            continue;
        if (!first)
            text += u'\n';
        first = false;
        AppendText(paragraph, text);
    }
    return text;
}

// "PT13H30M05S" gives 13:30:05.
QString TimeText(const char* duration) {
    static const QRegularExpression pattern(
        u"^-?P(?:(\\d+)D)?T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)(?:[.,]\\d*)?S)?$"_s);
    const QRegularExpressionMatch match = pattern.match(Text(duration));
    if (!match.hasMatch())
        return Text(duration);
    const qint64 seconds =
        (match.captured(1).toLongLong() * 24 + match.captured(2).toLongLong()) * 3600 +
        match.captured(3).toLongLong() * 60 + match.captured(4).toLongLong();
    return DateTimeText(0, 0, 0, static_cast<int>(seconds % 86400), false, true);
}

// "2001-03-15" stays; "2001-03-15T10:20:00" keeps its time, but for midnight.
QString DateText(const char* value) {
    const QString text = Text(value);
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid() || time.time() == QTime(0, 0))
        return text.section(u'T', 0, 0);
    return time.toString(u"yyyy-MM-ddTHH:mm:ss"_s);
}

std::pair<QString, bool> CellText(const pugi::xml_node& cell) {
    pugi::xml_attribute type = Attribute(cell, "value-type");
    const char* kind = type.value();
    if (std::strcmp(kind, "float") == 0 || std::strcmp(kind, "percentage") == 0 ||
        std::strcmp(kind, "currency") == 0) {
        char* end = nullptr;
        const char* value = cell.attribute("office:value").value();
        const double number = std::strtod(value, &end);
        if (end != value)
            return {NumberText(number), false};
    } else if (std::strcmp(kind, "date") == 0) {
        return {DateText(cell.attribute("office:date-value").value()), false};
    } else if (std::strcmp(kind, "time") == 0) {
        return {TimeText(cell.attribute("office:time-value").value()), false};
    } else if (std::strcmp(kind, "boolean") == 0) {
        return {std::strcmp(cell.attribute("office:boolean-value").value(), "true") == 0
                    ? u"TRUE"_s
                    : u"FALSE"_s,
                false};
    }
    return {Paragraphs(cell), true};
}

std::int64_t Count(const pugi::xml_node& node, const char* name) {
    return std::max<std::int64_t>(1, node.attribute(name).as_llong(1));
}

class CSheetWalk {
public:
    explicit CSheetWalk(CSheetTableBuilder& builder) : m_builder(builder) {}

    // Rows sit in the table or in its header, row groups and row lists.
    bool Rows(const pugi::xml_node& parent) {
        for (const pugi::xml_node node : parent.children()) {
            if (Is(node, "table-row")) {
                if (!Row(node))
                    return false;
            } else if (Is(node, "table-header-rows") || Is(node, "table-rows") ||
                       Is(node, "table-row-group")) {
                if (!Rows(node))
                    return false;
            }
        }
        return true;
    }

private:
    bool Row(const pugi::xml_node& row) {
        const std::int64_t repeated = Count(row, "table:number-rows-repeated");
        if (!m_builder.StartRow(m_row))
            return false;
        std::int64_t column = 0;
        for (const pugi::xml_node cell : row.children()) {
            const bool covered = Is(cell, "covered-table-cell");
            if (!covered && !Is(cell, "table-cell"))
                continue;
            const std::int64_t columns = Count(cell, "table:number-columns-repeated");
            if (column >= CSheetTableBuilder::kMaxColumns)
                break;
            auto [text, isText] = covered ? std::pair<QString, bool>{} : CellText(cell);
            if (!text.isEmpty()) {
                const std::int64_t spanColumns = Count(cell, "table:number-columns-spanned");
                const std::int64_t spanRows = Count(cell, "table:number-rows-spanned");
                const std::int64_t last =
                    std::min(column + columns, CSheetTableBuilder::kMaxColumns + 1);
                for (std::int64_t c = column; c < last && !m_builder.Full(); ++c)
                    m_builder.SetCell(c, text, isText, spanColumns, spanRows);
            }
            column += std::min(columns, CSheetTableBuilder::kMaxColumns + 1);
        }
        m_row += std::min(repeated, CSheetTableBuilder::kMaxRows + 1);
        return m_builder.EndRow(repeated - 1);
    }

    CSheetTableBuilder& m_builder;
    std::int64_t m_row = 0;
};

} // namespace

COutcome Read(const CZipArchive& archive, std::optional<int> sheet, CImportTable& table,
              SSheetChoice& choice) {
    std::optional<QByteArray> bytes =
        archive.Member("content.xml", SpreadsheetReader::kMaxMemberBytes);
    if (!bytes)
        return COutcome::Failure(
            u"The spreadsheet cannot be read: its content is missing, damaged or too large."_s);
    return ReadContent(std::move(*bytes), sheet, table, choice);
}

COutcome ReadContent(QByteArray content, std::optional<int> sheet, CImportTable& table,
                     SSheetChoice& choice) {
    pugi::xml_document document;
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    if (!document.load_buffer_inplace(content.data(), static_cast<std::size_t>(content.size()),
                                      options))
        return COutcome::Failure(
            u"The spreadsheet cannot be read: its content is no readable XML."_s);
    const pugi::xml_node spreadsheet =
        Child(Child(Child(document, "document-content"), "body"), "spreadsheet");
    std::vector<pugi::xml_node> tables;
    for (const pugi::xml_node node : spreadsheet.children())
        if (Is(node, "table")) {
            tables.push_back(node);
            choice.sheets << Text(node.attribute("table:name").value());
        }
    if (tables.empty())
        return COutcome::Failure(u"The spreadsheet cannot be read: it holds no sheet."_s);
    choice.sheet = sheet && *sheet >= 0 && *sheet < choice.sheets.size() ? *sheet : 0;
    CSheetTableBuilder builder(table, std::nullopt);
    CSheetWalk(builder).Rows(tables[static_cast<std::size_t>(choice.sheet)]);
    return builder.Finish();
}

} // namespace OdsReader
