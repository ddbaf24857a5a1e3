#include "exchange/CsvReader.h"

#include "core/CodePage.h"
#include "exchange/ImportTable.h"
#include "exchange/ImportValues.h"

#include <QStringDecoder>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace CsvReader {

namespace {

// Records read to choose the separator and the header, from the text's first characters.
constexpr int kSampleRecords = 50;
constexpr qsizetype kSampleChars = 1024 * 1024;

// Splits a text into records and cells; quoted cells may hold separators, doubled
// quotes and line breaks. Text after a closing quote is kept, as spreadsheets do.
// The cells are written over the text itself, each where the cells before it end
// (a cell is never longer than its source), so a table costs no second copy.
class CCsvScanner {
public:
    CCsvScanner(QString& text, QChar separator)
        : m_data(text.data()), m_size(text.size()), m_separator(separator) {}

    // Calls cell(index, text, offset) for each cell of the next record, its text at
    // offset in the scanned text; false at the end.
    template <class Cell> bool NextRecord(Cell&& cell);
    // The text ended inside a quoted cell: the file was probably cut off.
    bool EndedInQuotes() const { return m_endedInQuotes; }

private:
    qsizetype CellEnd(qsizetype from) const {
        qsizetype end = from;
        while (end < m_size && m_data[end] != m_separator && m_data[end] != u'\n' &&
               m_data[end] != u'\r')
            ++end;
        return end;
    }
    // Moves the characters to the written end.
    void Keep(qsizetype from, qsizetype to) {
        if (from != m_out)
            std::copy(m_data + from, m_data + to, m_data + m_out);
        m_out += to - from;
    }

    QChar* m_data;
    qsizetype m_size;
    QChar m_separator;
    qsizetype m_pos = 0; // read
    qsizetype m_out = 0; // written, never after m_pos
    bool m_endedInQuotes = false;
};

template <class Cell> bool CCsvScanner::NextRecord(Cell&& cell) {
    const qsizetype n = m_size;
    if (m_pos >= n)
        return false;
    for (int index = 0;; ++index) {
        const qsizetype start = m_out;
        if (m_data[m_pos] == u'"') {
            ++m_pos;
            for (;;) {
                const qsizetype quote = QStringView(m_data + m_pos, n - m_pos).indexOf(u'"');
                if (quote < 0) {
                    Keep(m_pos, n);
                    m_pos = n;
                    m_endedInQuotes = true;
                    break;
                }
                Keep(m_pos, m_pos + quote);
                m_pos += quote + 1;
                if (m_pos < n && m_data[m_pos] == u'"') {
                    m_data[m_out++] = u'"';
                    ++m_pos;
                    continue;
                }
                break;
            }
        }
        const qsizetype end = CellEnd(m_pos);
        Keep(m_pos, end);
        m_pos = end;
        cell(index, QStringView(m_data + start, m_out - start), start);
        if (m_pos >= n)
            return true;
        const QChar c = m_data[m_pos++];
        if (c == m_separator) {
            if (m_pos >= n) {
                cell(index + 1, QStringView(), m_out);
                return true;
            }
            continue;
        }
        if (c == u'\r' && m_pos < n && m_data[m_pos] == u'\n')
            ++m_pos;
        return true;
    }
}

// The first records, cut into cells, with the cells of blank lines left out.
std::vector<QStringList> SampleRecords(QStringView text, QChar separator) {
    std::vector<QStringList> records;
    QString sample = text.left(kSampleChars).toString();
    CCsvScanner scanner(sample, separator);
    QStringList cells;
    while (
        static_cast<int>(records.size()) < kSampleRecords &&
        scanner.NextRecord([&](int, QStringView cell, qsizetype) { cells << cell.toString(); })) {
        if (std::any_of(cells.begin(), cells.end(), [](const QString& c) { return !c.isEmpty(); }))
            records.push_back(cells);
        cells.clear();
    }
    return records;
}

// The separator that cuts the first records into the same number of cells most often,
// more than one cell each; a comma when none does.
QChar DetectSeparator(QStringView text) {
    QChar best = kSeparators[0];
    double bestScore = 0;
    for (const char16_t separator : kSeparators) {
        const std::vector<QStringList> records = SampleRecords(text, separator);
        std::map<qsizetype, int> widths;
        for (const QStringList& record : records)
            ++widths[record.size()];
        const auto mode = std::max_element(widths.begin(), widths.end(), [](auto a, auto b) {
            return a.second < b.second || (a.second == b.second && a.first < b.first);
        });
        if (mode == widths.end() || mode->first < 2)
            continue;
        const double score =
            static_cast<double>(mode->second) / static_cast<double>(records.size()) * 1000.0 +
            static_cast<double>(mode->first);
        if (score > bestScore) {
            bestScore = score;
            best = separator;
        }
    }
    return best;
}

// A number without words ("Field 1" names a column) or a date.
bool IsValue(const QString& cell) {
    const bool hasLetters =
        std::any_of(cell.begin(), cell.end(), [](QChar c) { return c.isLetter(); });
    return (!hasLetters && ImportValues::Number(cell, false)) || ImportValues::Date(cell);
}

// A first row that names columns holds no number or date, and a file of one row has data.
bool DetectHeader(const std::vector<QStringList>& records) {
    if (records.size() < 2)
        return false;
    return std::none_of(records.front().begin(), records.front().end(), IsValue);
}

// What the bytes say of themselves: a byte order mark, the zero bytes of UTF-16, valid
// UTF-8, or else the code page of western Windows.
QString DetectEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return u"UTF-8"_s;
    if (bytes.startsWith("\xFF\xFE"))
        return u"UTF-16LE"_s;
    if (bytes.startsWith("\xFE\xFF"))
        return u"UTF-16BE"_s;
    qsizetype evenZeros = 0;
    qsizetype oddZeros = 0;
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 4096);
    for (qsizetype i = 0; i < sample; ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? evenZeros : oddZeros);
    if (sample >= 2 && oddZeros > sample / 4 && evenZeros == 0)
        return u"UTF-16LE"_s;
    if (sample >= 2 && evenZeros > sample / 4 && oddZeros == 0)
        return u"UTF-16BE"_s;
    if (QByteArrayView(bytes).isValidUtf8())
        return u"UTF-8"_s;
    return u"windows-1252"_s;
}

// The bytes are let go as soon as they are decoded.
std::optional<QString> Decode(QByteArray bytes, const QString& encoding) {
    const auto decodeWith = [&](QStringConverter::Encoding unicode) -> QString {
        // The default flags drop a byte order mark at the start.
        QStringDecoder decoder(unicode);
        QString text = decoder(bytes);
        bytes = QByteArray();
        return text;
    };
    if (encoding.compare(u"UTF-8"_s, Qt::CaseInsensitive) == 0)
        return decodeWith(QStringConverter::Utf8);
    if (encoding.compare(u"UTF-16LE"_s, Qt::CaseInsensitive) == 0 ||
        encoding.compare(u"UTF-16"_s, Qt::CaseInsensitive) == 0)
        return decodeWith(QStringConverter::Utf16LE);
    if (encoding.compare(u"UTF-16BE"_s, Qt::CaseInsensitive) == 0)
        return decodeWith(QStringConverter::Utf16BE);
    if (const CCodePage* page = CCodePage::Find(encoding))
        return page->Decode(bytes);
    return std::nullopt;
}

// Our own Save View starts with a line that names the list: ";Collection;".
bool IsTitleLine(const QStringList& record) {
    qsizetype filled = 0;
    for (const QString& cell : record)
        filled += cell.isEmpty() ? 0 : 1;
    return filled == 1 && record.contains(u"Collection"_s);
}

} // namespace

QStringList Encodings() {
    return {u"UTF-8"_s,        u"UTF-16LE"_s,   u"UTF-16BE"_s,   u"windows-1252"_s,
            u"windows-1251"_s, u"ISO-8859-1"_s, u"ISO-8859-15"_s};
}

COutcome Read(QByteArray bytes, const SCsvOptions& options, CImportTable& table, SCsvFormat* used) {
    table.Clear();
    SCsvFormat format;
    format.encoding = options.encoding.value_or(DetectEncoding(bytes));
    std::optional<QString> text = Decode(std::move(bytes), format.encoding);
    if (!text)
        return COutcome::Failure(u"The encoding %1 is not known."_s.arg(format.encoding));
    if (text->contains(QChar(u'\0')))
        return COutcome::Failure(u"The file is not a text table: it holds binary data."_s);
    format.separator = options.separator.value_or(DetectSeparator(*text));
    std::vector<QStringList> sample = SampleRecords(*text, format.separator);
    const bool titleLine = !sample.empty() && IsTitleLine(sample.front());
    if (titleLine)
        sample.erase(sample.begin());
    if (sample.empty())
        return COutcome::Failure(u"The file holds no rows to import."_s);
    format.header = options.header.value_or(DetectHeader(sample));
    if (used)
        *used = format;

    // The cells stay in the decoded text, which the table takes when it is cut. Each
    // separator and line break may end a cell.
    const auto lineBreaks = static_cast<std::size_t>(text->count(u'\n') + text->count(u'\r'));
    table.Reserve(static_cast<std::size_t>(text->count(format.separator)) + lineBreaks + 1,
                  lineBreaks + 1);
    CCsvScanner scanner(*text, format.separator);
    // The title line and the header row, which sampling found among the filled records.
    const auto nextFilled = [&scanner]() {
        QStringList cells;
        while (scanner.NextRecord(
            [&](int, QStringView cell, qsizetype) { cells << cell.toString(); })) {
            if (std::any_of(cells.begin(), cells.end(),
                            [](const QString& c) { return !c.isEmpty(); }))
                return cells;
            cells.clear();
        }
        return cells;
    };
    if (titleLine)
        nextFilled();
    if (format.header)
        for (const QString& name : nextFilled())
            table.AddColumn({name.simplified(), {}, {}, false}); // a name spans one line
    bool blank = true;
    while (scanner.NextRecord([&](int index, QStringView cell, qsizetype offset) {
        if (index == 0) {
            table.AddRow();
            blank = true;
        }
        while (index >= table.ColumnCount())
            table.AddColumn({});
        table.SetCellSpan(index, offset, cell.size());
        blank = blank && cell.isEmpty();
    })) {
        // A record of empty cells (a blank line) is no row.
        if (blank)
            table.TruncateRows(table.RowCount() - 1);
    }
    table.AdoptText(std::move(*text));
    table.DropEmptyColumns();
    for (int c = 0; c < table.ColumnCount(); ++c)
        if (table.Columns()[c].name.isEmpty())
            table.SetColumnTitle(c, u"Column %1"_s.arg(c + 1));
    if (table.RowCount() == 0) {
        table.Clear();
        return COutcome::Failure(u"The file holds no rows to import."_s);
    }
    if (scanner.EndedInQuotes())
        table.AddNote(u"The file ends inside a quoted cell: it may have been cut off."_s);
    return {};
}

} // namespace CsvReader
