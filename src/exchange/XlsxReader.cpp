#include "exchange/ImportTable.h"
#include "exchange/SheetTableBuilder.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/SpreadsheetXml.h"
#include "exchange/ZipArchive.h"

#include <QDate>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SpreadsheetXml;

namespace XlsxReader {

namespace {

// What a cell's number format makes of its number.
enum class NumberShape : std::uint8_t { Number, Date, DateTime, Time };

// The last day Excel counts (December 31, 9999).
constexpr double kLastSerial = 2958465;

struct SWorkbook {
    QStringList names;
    std::vector<QByteArray> paths;
    bool date1904 = false;
};

COutcome Damaged(const QString& what) {
    return COutcome::Failure(u"The spreadsheet cannot be read: %1."_s.arg(what));
}

std::optional<pugi::xml_document> Parse(const MemberLookup& archive, const QByteArray& name,
                                        QByteArray& bytes) {
    std::optional<QByteArray> member = archive(name);
    // A part parsed whole takes several times its size in memory.
    if (!member || member->size() > SpreadsheetReader::kMaxPartBytes)
        return std::nullopt;
    bytes = std::move(*member);
    std::optional<pugi::xml_document> document(std::in_place);
    if (!document->load_buffer_inplace(bytes.data(), static_cast<std::size_t>(bytes.size())))
        return std::nullopt;
    return document;
}

// "worksheets/sheet1.xml" beside the workbook, or "/xl/worksheets/sheet1.xml".
QByteArray MemberPath(const QByteArray& folder, const QByteArray& target) {
    if (target.startsWith('/'))
        return target.mid(1);
    QByteArray path = folder + target;
    // "../" steps out of the folder.
    while (path.contains("/../")) {
        const qsizetype up = path.indexOf("/../");
        const qsizetype start = path.lastIndexOf('/', up - 1);
        path.remove(start + 1, up + 4 - (start + 1));
    }
    return path;
}

std::optional<SWorkbook> ReadWorkbook(const MemberLookup& archive) {
    QByteArray workbookBytes;
    const std::optional<pugi::xml_document> workbook =
        Parse(archive, "xl/workbook.xml", workbookBytes);
    if (!workbook)
        return std::nullopt;
    std::map<std::string, QByteArray> targets;
    QByteArray relsBytes;
    if (const std::optional<pugi::xml_document> rels =
            Parse(archive, "xl/_rels/workbook.xml.rels", relsBytes))
        for (const pugi::xml_node relation : Child(*rels, "Relationships").children())
            if (Is(relation, "Relationship"))
                targets[relation.attribute("Id").value()] =
                    MemberPath("xl/", relation.attribute("Target").value());
    SWorkbook result;
    const pugi::xml_node root = Child(*workbook, "workbook");
    const pugi::xml_attribute date1904 = Attribute(Child(root, "workbookPr"), "date1904");
    result.date1904 = date1904 && (date1904.as_bool() || std::strcmp(date1904.value(), "1") == 0);
    int number = 0;
    for (const pugi::xml_node sheet : Child(root, "sheets").children()) {
        if (!Is(sheet, "sheet"))
            continue;
        ++number;
        const auto target = targets.find(Attribute(sheet, "id").value());
        result.names << Text(sheet.attribute("name").value());
        result.paths.push_back(target != targets.end()
                                   ? target->second
                                   : "xl/worksheets/sheet" + QByteArray::number(number) + ".xml");
    }
    return result;
}

// Characters XML cannot hold as they are (a carriage return) are written "_x000D_", and
// "_x005F_" is an underscore before such a form.
QString Unescaped(QString text) {
    if (!text.contains(u"_x"_s))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool hex = false;
        const ushort code =
            i + 7 <= text.size() && text[i] == u'_' && text[i + 1] == u'x' && text[i + 6] == u'_'
                ? QStringView(text).mid(i + 2, 4).toUShort(&hex, 16)
                : 0;
        if (hex) {
            plain += QChar(code);
            i += 6;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The text of a shared or inline string: its own text or its runs, without the
// phonetic hints.
QString StringItem(const pugi::xml_node& item) {
    QString text;
    for (const pugi::xml_node part : item.children()) {
        if (Is(part, "t"))
            text += Text(part.child_value());
        else if (Is(part, "r"))
            text += Text(Child(part, "t").child_value());
    }
    return Unescaped(std::move(text));
}

std::vector<QString> ReadSharedStrings(const MemberLookup& archive) {
    std::vector<QString> strings;
    QByteArray bytes;
    const std::optional<pugi::xml_document> document =
        Parse(archive, "xl/sharedStrings.xml", bytes);
    if (!document)
        return strings;
    for (const pugi::xml_node item : Child(*document, "sst").children())
        if (Is(item, "si"))
            strings.push_back(StringItem(item));
    return strings;
}

// A format code shows a date or a time when it holds their letters outside quotes,
// brackets and escapes ("[Red]", "\"km\"", "\\d").
NumberShape ShapeOfCode(const char* code) {
    bool date = false;
    bool time = false;
    for (const char* c = code; *c; ++c) {
        switch (*c) {
        case '"':
            while (c[1] && c[1] != '"')
                ++c;
            if (c[1])
                ++c;
            break;
        case '[':
            // [h], [mm] and [ss] are elapsed times.
            if (c[1] == 'h' || c[1] == 'H' || c[1] == 's' || c[1] == 'S')
                time = true;
            while (c[1] && c[1] != ']')
                ++c;
            if (c[1])
                ++c;
            break;
        case '\\':
        case '_':
        case '*':
            if (c[1])
                ++c;
            break;
        case 'y':
        case 'Y':
        case 'd':
        case 'D':
            date = true;
            break;
        case 'h':
        case 'H':
        case 's':
        case 'S':
            time = true;
            break;
        default:
            break;
        }
    }
    if (date)
        return time ? NumberShape::DateTime : NumberShape::Date;
    return time ? NumberShape::Time : NumberShape::Number;
}

NumberShape ShapeOfBuiltIn(int id) {
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return NumberShape::Date;
    if (id == 22)
        return NumberShape::DateTime;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return NumberShape::Time;
    return NumberShape::Number;
}

// The shape of each cell style, by its place in cellXfs.
std::vector<NumberShape> ReadStyles(const MemberLookup& archive) {
    std::vector<NumberShape> shapes;
    QByteArray bytes;
    const std::optional<pugi::xml_document> document = Parse(archive, "xl/styles.xml", bytes);
    if (!document)
        return shapes;
    const pugi::xml_node root = Child(*document, "styleSheet");
    std::map<int, NumberShape> custom;
    for (const pugi::xml_node format : Child(root, "numFmts").children())
        if (Is(format, "numFmt"))
            custom[format.attribute("numFmtId").as_int()] =
                ShapeOfCode(format.attribute("formatCode").value());
    for (const pugi::xml_node xf : Child(root, "cellXfs").children()) {
        if (!Is(xf, "xf"))
            continue;
        const int id = xf.attribute("numFmtId").as_int();
        const auto own = custom.find(id);
        shapes.push_back(own != custom.end() ? own->second : ShapeOfBuiltIn(id));
    }
    return shapes;
}

// "BC12" gives column 54 and row 11; false for a reference that is none.
bool ParseReference(const char* reference, std::int64_t& row, std::int64_t& column) {
    std::int64_t c = 0;
    const char* p = reference;
    for (; *p >= 'A' && *p <= 'Z'; ++p) {
        c = c * 26 + (*p - 'A' + 1);
        if (c > CSheetTableBuilder::kMaxColumns)
            return false;
    }
    std::int64_t r = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) {
        r = r * 10 + (*p - '0');
        if (r > CSheetTableBuilder::kMaxRows)
            return false;
    }
    if (c == 0 || p == digits || *p != '\0' || r == 0)
        return false;
    row = r - 1;
    column = c - 1;
    return true;
}

struct SMergeSpan {
    std::int64_t rows = 1;
    std::int64_t columns = 1;
};

// The merged areas by their top left cell.
std::map<std::pair<std::int64_t, std::int64_t>, SMergeSpan>
ReadMerges(const pugi::xml_node& sheet) {
    std::map<std::pair<std::int64_t, std::int64_t>, SMergeSpan> merges;
    for (const pugi::xml_node merge : Child(sheet, "mergeCells").children()) {
        if (!Is(merge, "mergeCell"))
            continue;
        const std::string reference = merge.attribute("ref").value();
        const std::size_t colon = reference.find(':');
        std::int64_t top = 0, left = 0, bottom = 0, right = 0;
        if (colon == std::string::npos ||
            !ParseReference(reference.substr(0, colon).c_str(), top, left) ||
            !ParseReference(reference.substr(colon + 1).c_str(), bottom, right) || bottom < top ||
            right < left)
            continue;
        merges[{top, left}] = {bottom - top + 1, right - left + 1};
    }
    return merges;
}

// A number as it stands in the C form, without an exponent and with at most 15 digits,
// which the slower conversion would write the same ("1925", "-0.5").
bool IsPlainNumber(const char* value) {
    int digits = 0;
    const char* c = value;
    if (*c == '-')
        ++c;
    bool point = false;
    for (; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            ++digits;
        else if (*c == '.' && !point)
            point = true;
        else
            return false;
    }
    // "007", "1." and "1.50" are written otherwise.
    const char* first = value[0] == '-' ? value + 1 : value;
    if (digits == 0 || digits > 15 || (first[0] == '0' && first[1] >= '0' && first[1] <= '9'))
        return false;
    return !point || (c[-1] != '.' && c[-1] != '0');
}

class CCellText {
public:
    CCellText(const std::vector<QString>& strings, const std::vector<NumberShape>& shapes,
              bool date1904)
        : m_strings(strings), m_shapes(shapes), m_date1904(date1904) {}

    // A cell named a shared text that is not there: the texts are damaged or missing.
    bool MissedString() const { return m_missingString; }

    // The cell's text and whether it is one a person typed.
    std::pair<QString, bool> Of(const pugi::xml_node& cell) const {
        const char* type = cell.attribute("t").value();
        const char* value = Child(cell, "v").child_value();
        if (std::strcmp(type, "s") == 0) {
            const std::size_t index = std::strtoull(value, nullptr, 10);
            if (index < m_strings.size())
                return {m_strings[index], true};
            m_missingString = true;
            return {{}, true};
        }
        if (std::strcmp(type, "inlineStr") == 0)
            return {StringItem(Child(cell, "is")), true};
        if (std::strcmp(type, "str") == 0 || std::strcmp(type, "e") == 0)
            return {Unescaped(Text(value)), true};
        if (std::strcmp(type, "b") == 0)
            return {std::strcmp(value, "1") == 0 ? u"TRUE"_s : u"FALSE"_s, false};
        if (std::strcmp(type, "d") == 0)
            return {Text(value), false};
        if (!*value)
            return {{}, false};
        const std::size_t style = cell.attribute("s").as_uint();
        const NumberShape shape = style < m_shapes.size() ? m_shapes[style] : NumberShape::Number;
        if (shape == NumberShape::Number && IsPlainNumber(value))
            return {QString::fromLatin1(value), false};
        char* end = nullptr;
        const double number = std::strtod(value, &end);
        if (end == value)
            return {Text(value), true};
        if (shape != NumberShape::Number && number >= 0 && number < kLastSerial + 1)
            return {SerialText(number, shape), false};
        return {NumberText(number), false};
    }

private:
    QString SerialText(double serial, NumberShape shape) const {
        double days = std::floor(serial);
        int seconds = static_cast<int>(std::lround((serial - days) * 86400.0));
        if (seconds >= 86400) {
            days += 1;
            seconds = 0;
        }
        QDate base = m_date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        // Excel counts a February 29 of 1900 that was not.
        if (!m_date1904 && days < 61)
            base = QDate(1899, 12, 31);
        const QDate date = base.addDays(static_cast<qint64>(days));
        return DateTimeText(date.year(), date.month(), date.day(), seconds,
                            shape != NumberShape::Time, shape != NumberShape::Date);
    }

    const std::vector<QString>& m_strings;
    const std::vector<NumberShape>& m_shapes;
    bool m_date1904;
    mutable bool m_missingString = false;
};

// The parsed XML of the rows is made a piece of about this size at a time.
constexpr qsizetype kPieceBytes = 4 * 1024 * 1024;

// Where the rows of a sheet's XML are: between the start and the end tag of its
// sheetData, and the namespace prefix its elements carry ("x:" or none).
struct SSheetSplit {
    qsizetype rowsBegin = 0;
    qsizetype rowsEnd = 0;
    QByteArray prefix;
};

SSheetSplit SplitSheet(const QByteArray& xml) {
    SSheetSplit split;
    for (qsizetype at = xml.indexOf("sheetData"); at > 0; at = xml.indexOf("sheetData", at + 1)) {
        qsizetype open = at - 1;
        while (open >= 0 && xml[open] != '<' && xml[open] != '/' && xml[open] != '>' &&
               xml[open] != ' ' && at - open <= 32)
            --open;
        if (open < 0 || xml[open] != '<')
            continue;
        split.prefix = xml.mid(open + 1, at - open - 1);
        const qsizetype close = xml.indexOf('>', at);
        if (close < 0)
            break;
        split.rowsBegin = close + 1;
        if (xml[close - 1] == '/') { // <sheetData/>
            split.rowsEnd = split.rowsBegin;
            return split;
        }
        const qsizetype end = xml.indexOf("</" + split.prefix + "sheetData", split.rowsBegin);
        split.rowsEnd = end < 0 ? xml.size() : end;
        return split;
    }
    return {};
}

// The rows of the sheet into the builder, piece after piece.
class CRowReader {
public:
    CRowReader(const CCellText& cellText,
               std::map<std::pair<std::int64_t, std::int64_t>, SMergeSpan> merges,
               CSheetTableBuilder& builder)
        : m_cellText(cellText), m_merges(std::move(merges)), m_builder(builder) {}

    // False once the builder takes no more.
    bool Read(const pugi::xml_node& parent) {
        for (const pugi::xml_node row : parent.children()) {
            if (Is(row, "row") && !Row(row))
                return false;
        }
        return true;
    }

private:
    bool Row(const pugi::xml_node& row) {
        const std::int64_t number = row.attribute("r").as_llong();
        m_row = number > m_row + 1 ? number - 1 : m_row + 1;
        if (!m_builder.StartRow(m_row))
            return false;
        std::int64_t column = -1;
        for (const pugi::xml_node cell : row.children()) {
            if (!Is(cell, "c"))
                continue;
            std::int64_t cellRow = 0;
            std::int64_t cellColumn = 0;
            if (ParseReference(cell.attribute("r").value(), cellRow, cellColumn) &&
                cellColumn > column)
                column = cellColumn;
            else
                ++column;
            auto [text, isText] = m_cellText.Of(cell);
            const auto merge = m_merges.find({m_row, column});
            if (merge != m_merges.end())
                m_builder.SetCell(column, std::move(text), isText, merge->second.columns,
                                  merge->second.rows);
            else
                m_builder.SetCell(column, std::move(text), isText);
        }
        return m_builder.EndRow();
    }

    const CCellText& m_cellText;
    const std::map<std::pair<std::int64_t, std::int64_t>, SMergeSpan> m_merges;
    CSheetTableBuilder& m_builder;
    std::int64_t m_row = -1;
};

} // namespace

COutcome Read(const CZipArchive& archive, std::optional<int> sheet, CImportTable& table,
              SSheetChoice& choice) {
    return Read(
        [&archive](const QByteArray& name) {
            return archive.Member(name, SpreadsheetReader::kMaxMemberBytes);
        },
        sheet, table, choice);
}

COutcome Read(const MemberLookup& archive, std::optional<int> sheet, CImportTable& table,
              SSheetChoice& choice) {
    const std::optional<SWorkbook> workbook = ReadWorkbook(archive);
    if (!workbook)
        return Damaged(u"its workbook is missing or damaged"_s);
    if (workbook->names.isEmpty())
        return Damaged(u"it holds no sheet"_s);
    choice.sheets = workbook->names;
    choice.sheet = sheet && *sheet >= 0 && *sheet < workbook->names.size() ? *sheet : 0;
    const QString damaged =
        u"the sheet %1 is missing, damaged or too large"_s.arg(workbook->names[choice.sheet]);
    const std::optional<QByteArray> xml =
        archive(workbook->paths[static_cast<std::size_t>(choice.sheet)]);
    if (!xml)
        return Damaged(damaged);
    // The sheet without its rows, for the merged cells after them.
    const SSheetSplit split = SplitSheet(*xml);
    QByteArray frame = xml->left(split.rowsBegin) + xml->mid(split.rowsEnd);
    pugi::xml_document document;
    if (!document.load_buffer_inplace(frame.data(), static_cast<std::size_t>(frame.size())))
        return Damaged(damaged);
    const std::vector<QString> strings = ReadSharedStrings(archive);
    const std::vector<NumberShape> shapes = ReadStyles(archive);
    const CCellText cellText(strings, shapes, workbook->date1904);
    CSheetTableBuilder builder(table, std::nullopt);
    CRowReader rows(cellText, ReadMerges(Child(document, "worksheet")), builder);
    // The rows a piece at a time, each piece ending after a row: the memory of the
    // parsed XML stays that of one piece, whatever the sheet's size.
    const QByteArray rowEnd = "</" + split.prefix + "row>";
    for (qsizetype begin = split.rowsBegin; begin < split.rowsEnd && !builder.Full();) {
        qsizetype end = xml->indexOf(rowEnd, std::min(begin + kPieceBytes, split.rowsEnd));
        end = end < 0 || end >= split.rowsEnd ? split.rowsEnd : end + rowEnd.size();
        QByteArray piece = xml->mid(begin, end - begin);
        pugi::xml_document rowsDocument;
        if (!rowsDocument.load_buffer_inplace(piece.data(), static_cast<std::size_t>(piece.size()),
                                              pugi::parse_default | pugi::parse_fragment))
            return Damaged(damaged);
        if (!rows.Read(rowsDocument))
            break;
        begin = end;
    }
    if (cellText.MissedString()) {
        table.Clear();
        return Damaged(u"the texts its cells share are missing, damaged or too large"_s);
    }
    return builder.Finish();
}

} // namespace XlsxReader
