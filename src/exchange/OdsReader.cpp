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

// The parsed XML of the rows is made a piece of about this size at a time.
constexpr qsizetype kPieceBytes = 4 * 1024 * 1024;

// A sheet of the content: its name and where its children are.
struct STableRange {
    QString name;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The sheets in document order, found in the text: the content of a large spreadsheet
// is never parsed whole. A sheet's name is read from its start tag.
std::vector<STableRange> FindTables(const QByteArray& content) {
    static const QByteArray kOpen = "<table:table";
    static const QByteArray kClose = "</table:table>";
    std::vector<STableRange> tables;
    for (qsizetype at = content.indexOf(kOpen); at >= 0; at = content.indexOf(kOpen, at + 1)) {
        const qsizetype after = at + kOpen.size();
        if (after >= content.size() ||
            (content[after] != ' ' && content[after] != '>' && content[after] != '/' &&
             content[after] != '\n' && content[after] != '\r' && content[after] != '\t'))
            continue; // table:table-row and the like
        const qsizetype tagEnd = content.indexOf('>', after);
        if (tagEnd < 0)
            break;
        QByteArray tag = content.mid(at, tagEnd + 1 - at);
        const bool empty = tag.endsWith("/>");
        if (!empty) {
            tag.chop(1);
            tag += "/>";
        }
        pugi::xml_document start;
        if (!start.load_buffer_inplace(tag.data(), static_cast<std::size_t>(tag.size())))
            continue;
        STableRange range;
        range.name = Text(Attribute(start.first_child(), "name").value());
        range.begin = tagEnd + 1;
        range.end = empty ? range.begin : content.indexOf(kClose, range.begin);
        if (range.end < 0)
            range.end = content.size();
        tables.push_back(range);
        at = range.end;
    }
    return tables;
}

// The rows without the groups, header rows and row lists that wrap them: a piece may
// cut a group in two.
QByteArray WithoutRowGroups(QByteArrayView piece) {
    static const QByteArrayView kWrappers[] = {"table:table-row-group", "table:table-header-rows",
                                               "table:table-rows"};
    QByteArray rows;
    rows.reserve(piece.size());
    qsizetype copied = 0;
    for (qsizetype at = piece.indexOf('<'); at >= 0; at = piece.indexOf('<', at + 1)) {
        const qsizetype name = at + 1 + (at + 1 < piece.size() && piece[at + 1] == '/' ? 1 : 0);
        for (const QByteArrayView wrapper : kWrappers) {
            const qsizetype after = name + wrapper.size();
            if (after < piece.size() && piece.sliced(name).startsWith(wrapper) &&
                (piece[after] == '>' || piece[after] == ' ' || piece[after] == '/' ||
                 piece[after] == '\n' || piece[after] == '\r' || piece[after] == '\t')) {
                const qsizetype close = piece.indexOf('>', after);
                if (close < 0)
                    break;
                rows += piece.sliced(copied, at - copied);
                copied = close + 1;
                at = close;
                break;
            }
        }
    }
    rows += piece.sliced(copied);
    return rows;
}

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
    const std::vector<STableRange> tables = FindTables(content);
    if (tables.empty()) {
        pugi::xml_document document;
        if (!document.load_buffer_inplace(content.data(), static_cast<std::size_t>(content.size())))
            return COutcome::Failure(
                u"The spreadsheet cannot be read: its content is no readable XML."_s);
        return COutcome::Failure(u"The spreadsheet cannot be read: it holds no sheet."_s);
    }
    for (const STableRange& range : tables)
        choice.sheets << range.name;
    choice.sheet = sheet && *sheet >= 0 && *sheet < choice.sheets.size() ? *sheet : 0;
    const STableRange& chosen = tables[static_cast<std::size_t>(choice.sheet)];
    CSheetTableBuilder builder(table, std::nullopt);
    CSheetWalk walk(builder);
    // The rows a piece at a time, each piece ending after a row, so that the parsed XML
    // stays small whatever the sheet's size; the row groups around them are left out.
    static const QByteArray kRowEnd = "</table:table-row>";
    for (qsizetype begin = chosen.begin; begin < chosen.end && !builder.Full();) {
        qsizetype end = content.indexOf(kRowEnd, std::min(begin + kPieceBytes, chosen.end));
        end = end < 0 || end >= chosen.end ? chosen.end : end + kRowEnd.size();
        QByteArray piece = WithoutRowGroups(QByteArrayView(content).sliced(begin, end - begin));
        pugi::xml_document rows;
        if (!rows.load_buffer_inplace(piece.data(), static_cast<std::size_t>(piece.size()),
                                      pugi::parse_default | pugi::parse_ws_pcdata |
                                          pugi::parse_fragment))
            return COutcome::Failure(
                u"The spreadsheet cannot be read: its content is no readable XML."_s);
        if (!walk.Rows(rows))
            break;
        begin = end;
    }
    return builder.Finish();
}

} // namespace OdsReader
