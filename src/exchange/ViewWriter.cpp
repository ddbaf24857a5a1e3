#include "exchange/ViewWriter.h"

#include "core/AppSettings.h"
#include "exchange/ExportText.h"
#include "exchange/RtfTableLayout.h"
#include "exchange/XlsFrame.h"

#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using ExportText::AppendAll;

namespace {

// Writes one element per filled cell, named after the column's title. The names are worked out
// once in the constructor, since every row repeats them.
class CXmlViewWriter final : public CViewWriter {
public:
    explicit CXmlViewWriter(std::vector<SViewColumn> columns) : CViewWriter(std::move(columns)) {
        // Header titles such as "Storage / Album" are no element names as they stand,
        // and two titles may give one name (custom fields named alike): a repeated
        // name is numbered, "Notes_2", so that a row holds each element once.
        QSet<QString> used;
        for (const SViewColumn& column : Columns()) {
            QString name;
            ExportText::AppendXmlName(name, column.title);
            QString unique = name;
            // Counts up until the name is free: three columns titled "Notes" give "Notes",
            // "Notes_2" and "Notes_3". The numbered names go into the set too, so a later title
            // that itself yields "Notes_2" becomes "Notes_2_2".
            for (int number = 2; used.contains(unique); ++number)
                unique = name + u'_' + QString::number(number);
            used.insert(unique);
            // One name is added for each column in column order, which lets Row find the name of
            // cells[i] at m_names[i]. The set took its own copy above, so the string can be moved
            // here.
            m_names.push_back(std::move(unique));
        }
    }

    void Start(QString& out) override {
        out += "<XML>\r\n\t<COLLECTION>Collection</COLLECTION>\r\n"_L1;
    }

    void Row(QString& out, int, std::span<const QString> cells) override {
        out += "\t<item>\r\n"_L1;
        for (size_t i = 0; i < cells.size(); ++i) {
            // An empty cell leaves its element out altogether, so a reader has to take a missing
            // element as an empty value.
            if (cells[i].isEmpty())
                continue;
            AppendAll(out, "\t\t<"_L1, m_names[i], u'>');
            ExportText::AppendMarkup(out, cells[i]);
            AppendAll(out, "</"_L1, m_names[i], ">\r\n"_L1);
        }
        out += "\t</item>\r\n"_L1;
    }

    void End(QString& out) override { out += "</XML>\r\n"_L1; }

private:
    std::vector<QString> m_names;
};

// A table of the columns the list shows, at 8 points, as wide as the list shows them
// and no narrower than their longest words, on an A4 page turned as the table needs.
class CRtfViewWriter final : public CViewWriter {
public:
    // ShownWidths runs while m_table is being built, before m_shown exists, so it has to work from
    // Columns() in the base class, which is ready by then.
    explicit CRtfViewWriter(std::vector<SViewColumn> columns)
        : CViewWriter(std::move(columns)), m_table(ShownWidths()) {
        for (size_t i = 0; i < Columns().size(); ++i)
            if (Columns()[i].visible) {
                // The size of m_shown before the push is this column's place among the shown ones.
                // With columns 0 and 2 visible, column 2 is fitted as table column 1.
                m_table.Fit(m_shown.size(), Columns()[i].title);
                m_shown.push_back(i);
            }
    }

    // RTF states the cell edges in each row's definition and the paper size at the start, so every
    // row must have been measured before Start writes anything.
    bool MeasuresRows() const override { return true; }

    // Lets each shown cell widen its table column where needed. The table counts shown columns
    // only, while cells holds all of them, hence the step through m_shown.
    void MeasureRow(std::span<const QString> cells) override {
        for (size_t i = 0; i < m_shown.size(); ++i)
            m_table.Fit(i, cells[m_shown[i]]);
    }

    void Start(QString& out) override {
        // Western Arial without a language: texts beyond ASCII are written as \\u
        // characters, whatever their script.
        out += "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl "
               ";\\red0\\green0\\blue255;\\red0\\green0\\blue0;}"_L1;
        AppendPage(out);
        out += "\\viewkind4\\uc1\\pard\\cf1\\f0\\fs26\\qc "
               "Collection\\cf2\\i0\\par\\par\\fs20\r\n"_L1;
        AppendInfoRow(out, "Created:"_L1);
        AppendInfoRow(out, "Comments:"_L1);
        out += "\\par\\par\r\r\r\n\\fs"_L1;
        ExportText::AppendInteger(out, CRtfTableLayout::kFontHalfPoints);
        m_rowEnd = "\r\n\\trowd\\trhdr\\trgaph90\\trleft0\\trrh100"_L1;
        for (const int boundary : m_table.Boundaries()) {
            m_rowEnd += "\\clbrdrt\\brdrs\\brdrw15\\brdrcf11\\clbrdrl\\brdrs\\brdrw15\\brdrcf11"
                        "\\clbrdrb\\brdrs\\brdrw15\\brdrcf11\\clbrdrr\\brdrs\\brdrw15\\brdrcf11"
                        "\\cellx"_L1;
            ExportText::AppendInteger(m_rowEnd, boundary);
        }
        out += m_rowEnd;
        m_rowEnd += "\\row\\pard\r\n"_L1;
        for (const size_t column : m_shown)
            AppendCell(out, Columns()[column].title);
        out += m_rowEnd;
    }

    void Row(QString& out, int, std::span<const QString> cells) override {
        for (const size_t column : m_shown)
            AppendCell(out, cells[column].isEmpty() ? u" "_s : cells[column]);
        out += m_rowEnd;
    }

    void End(QString& out) override { out += "\\par\\par }"_L1; }

private:
    std::vector<int> ShownWidths() const {
        std::vector<int> widths;
        for (const SViewColumn& column : Columns())
            if (column.visible)
                widths.push_back(column.width);
        return widths;
    }

    // An A4 page with margins of 2 cm, on its side when the table is wider than the
    // upright page.
    void AppendPage(QString& out) const {
        // A page on its side needs both the exchanged paper width and height and the \landscape
        // word.
        const bool landscape = m_table.Landscape();
        out += "\\paperw"_L1;
        ExportText::AppendInteger(out, landscape ? CRtfTableLayout::kPaperLongSide
                                                 : CRtfTableLayout::kPaperShortSide);
        out += "\\paperh"_L1;
        ExportText::AppendInteger(out, landscape ? CRtfTableLayout::kPaperShortSide
                                                 : CRtfTableLayout::kPaperLongSide);
        for (const QLatin1StringView margin :
             {"\\margl"_L1, "\\margr"_L1, "\\margt"_L1, "\\margb"_L1}) {
            out += margin;
            ExportText::AppendInteger(out, CRtfTableLayout::kMargin);
        }
        if (landscape)
            out += "\\landscape"_L1;
    }

    // A borderless row of two cells, the label and an empty one to be filled in by hand, with
    // right edges at 3000 and 9000 twips. Here too the definition follows the cells it applies to.
    static void AppendInfoRow(QString& out, QLatin1StringView label) {
        static constexpr QLatin1StringView kNoBorders{
            "\\clbrdrt\\brdrnone\\clbrdrl\\brdrnone\\clbrdrb\\brdrnone\\clbrdrr\\brdrnone"};
        AppendAll(
            out, "{\\pard\\intbl "_L1, label,
            " \\cell\\pard\\intbl\\b  \\b0\\cell\\trowd\\trhdr\\trgaph30\\trleft0\\trrh100"_L1,
            kNoBorders, "\\cellx3000"_L1, kNoBorders, "\\cellx9000\\row}\\pard\r\n"_L1);
    }

    // The closing \cell has no delimiter of its own: the backslash of the next cell or the line
    // break that opens m_rowEnd ends the word.
    static void AppendCell(QString& out, const QString& text) {
        out += "\\pard\\intbl "_L1;
        ExportText::AppendRtf(out, text);
        out += "\\cell"_L1;
    }

    CRtfTableLayout m_table;
    // The columns the list shows, by their place among all columns.
    std::vector<size_t> m_shown;
    // Empty until Start has run; afterwards constant for the whole table.
    QString m_rowEnd;
};

// Writes an HTML table whose x:num and x:str attributes tell the spreadsheet program whether to
// take a cell as a number or as text.
class CXlsViewWriter final : public CViewWriter {
public:
    using CViewWriter::CViewWriter;

    void Start(QString& out) override {
        AppendAll(out, XlsFrame::kPrologue, "\t<tr nowrap>\r\n"_L1);
        AppendTitles(out, "\t\t<th x:str><b>"_L1, "</b></th>\r\n"_L1);
        out += "\t</tr>\r\n"_L1;
    }

    void Row(QString& out, int, std::span<const QString> cells) override {
        out += "\t<tr>\r\n"_L1;
        for (size_t i = 0; i < cells.size(); ++i) {
            out += IsNumber(Columns()[i].kind) ? "\t\t<td x:num nowrap>"_L1
                                               : "\t\t<td x:str nowrap>"_L1;
            ExportText::AppendMarkup(out, cells[i]);
            out += "</td>\r\n"_L1;
        }
        out += "\t</tr>\r\n"_L1;
    }

    void End(QString& out) override { out += XlsFrame::kEpilogue; }

private:
    static bool IsNumber(ColumnId kind) {
        using enum ColumnId;
        // The column kinds whose cells go out as numbers. A kind not listed here is written as
        // text, which is also what happens to a new kind until it is added.
        static constexpr std::array kNumbers{Number,     Index,  Nominal,   Price,
                                             Duplicates, Items,  Year,      QualityMark,
                                             Total,      Images, RealPrice, ExternalIndex};
        return std::ranges::find(kNumbers, kind) != kNumbers.end();
    }
};

// The simple and the styled web page share the head, the heading and the cells of the
// columns the list shows.
class CHtmlViewWriter : public CViewWriter {
public:
    CHtmlViewWriter(std::vector<SViewColumn> columns, QString heading)
        : CViewWriter(std::move(columns)), m_heading(std::move(heading)) {
        for (size_t i = 0; i < Columns().size(); ++i)
            if (Columns()[i].visible)
                m_shown.push_back(i);
    }

    void Row(QString& out, int row, std::span<const QString> cells) override {
        AppendRowStart(out, row);
        for (const size_t i : m_shown) {
            out += "\t\t<td>"_L1;
            AppendCell(out, cells[i], Columns()[i].kind);
            out += "</td>\r\n"_L1;
        }
        out += "\t</tr>\r\n"_L1;
    }

protected:
    // The head declares UTF-8, so the finished text has to be stored in that encoding.
    static void AppendHead(QString& out) {
        out += "<html>\r\n<head>\r\n\t<title>Collection</title>\r\n\t<META http-equiv=Content-Type "
               "content=\"text/html; charset=utf-8\">\r\n\r\n</head>\r\n"_L1;
    }

    // The collection's title above the table.
    void AppendHeading(QString& out) const {
        if (m_heading.isEmpty())
            return;
        out += "<h1>"_L1;
        ExportText::AppendMarkup(out, m_heading);
        out += "</h1>\r\n"_L1;
    }

    void AppendShownTitles(QString& out, QLatin1StringView open, QLatin1StringView close) const {
        for (const size_t i : m_shown) {
            out += open;
            ExportText::AppendMarkup(out, Columns()[i].title);
            out += close;
        }
    }

    // Opens the table row, with its line end; Row writes the cells and the closing tag.
    virtual void AppendRowStart(QString& out, int row) const = 0;

private:
    static void AppendCell(QString& out, const QString& cell, ColumnId kind) {
        if (cell.isEmpty()) {
            // Written directly, past the escaping, since it is meant as an entity and not as the
            // cell's text.
            out += "&nbsp;"_L1;
        } else if (kind == ColumnId::Url && IsSafeLink(cell)) {
            out += "<a href=\""_L1;
            ExportText::AppendMarkup(out, cell);
            out += "\" target=\"_blank\">"_L1;
            ExportText::AppendMarkup(out, cell);
            out += "</a>"_L1;
        } else {
            ExportText::AppendMarkup(out, cell);
        }
    }

    QString m_heading;
    std::vector<size_t> m_shown;

    // Only web, mail and ftp addresses become links: a script address from a
    // document would run in the reader's browser.
    static bool IsSafeLink(const QString& address) {
        for (const QLatin1StringView scheme :
             {"http://"_L1, "https://"_L1, "ftp://"_L1, "mailto:"_L1})
            if (address.startsWith(scheme, Qt::CaseInsensitive))
                return true;
        return false;
    }
};

class CSimpleHtmlViewWriter final : public CHtmlViewWriter {
public:
    using CHtmlViewWriter::CHtmlViewWriter;

    void Start(QString& out) override {
        AppendHead(out);
        out += "<body>\r\n"_L1;
        AppendHeading(out);
        out += "<table border=\"1\" cellspacing=\"1\" cellpadding=\"1\">\r\n\t<tr>\r\n"_L1;
        AppendShownTitles(out, "\t\t<th>"_L1, "</th>\r\n"_L1);
        out += "\t</tr>\r\n"_L1;
    }

    void End(QString& out) override { out += "</table>\r\n</body>\r\n</html>\r\n"_L1; }

private:
    void AppendRowStart(QString& out, int) const override { out += "\t<tr>\r\n"_L1; }
};

class CStyledHtmlViewWriter final : public CHtmlViewWriter {
public:
    CStyledHtmlViewWriter(std::vector<SViewColumn> columns, QString heading)
        : CHtmlViewWriter(std::move(columns), std::move(heading)),
          m_oddRowStart(RowStart(CAppSettings::Read(Settings::ListItemBkColor1))),
          m_evenRowStart(RowStart(CAppSettings::Read(Settings::ListItemBkColor2))) {}

    void Start(QString& out) override {
        AppendHead(out);
        out += "<body bgColor=\"#e0eaf4\">\r\n"_L1;
        AppendHeading(out);
        out += "<table bgColor=\"#d0dae4\" border=\"0\" "
               "cellspacing=\"0\" cellpadding=\"0\"><tr><td>\r\n<table border=\"0\" "
               "cellspacing=\"1\" cellpadding=\"1\">\r\n\t<tr bgColor=\"white\">\r\n"_L1;
        AppendShownTitles(out, "\t\t<td><b>"_L1, "</b></td>\r\n"_L1);
        out += "\t</tr>\r\n"_L1;
    }

    void End(QString& out) override {
        out += "</table>\r\n</td></tr></table>\r\n</body>\r\n</html>\r\n"_L1;
    }

private:
    // A stored colour holds red in its lowest byte, then green, then blue.
    static QString RowStart(int colour) {
        QString start = u"\t<tr bgColor=\"#"_s;
        // Puts the bytes in the order HTML wants, red first: 0x0A64FF gives ff, 64 and 0a, thus
        // "#ff640a". The padding keeps two digits for values below 16.
        for (const int shift : {0, 8, 16})
            start += QString::number((colour >> shift) & 0xff, 16).rightJustified(2, u'0');
        return start + "\">\r\n"_L1;
    }

    void AppendRowStart(QString& out, int row) const override {
        // Rows count from 0, so the first row on the page takes the even colour, ListItemBkColor2.
        out += row % 2 ? m_oddRowStart : m_evenRowStart;
    }

    QString m_oddRowStart;
    QString m_evenRowStart;
};

// The plain text and the semicolon list: one line per row, a separator between cells.
class CLineViewWriter final : public CViewWriter {
public:
    CLineViewWriter(std::vector<SViewColumn> columns, bool csv)
        : CViewWriter(std::move(columns)), m_csv(csv) {}

    void Start(QString& out) override {
        out += m_csv ? ";Collection;\r\n"_L1 : "Collection\r\n\r\n"_L1;
        QStringList titles;
        for (const SViewColumn& column : Columns())
            titles << column.title;
        // The titles pass through the same routine as the rows, so they get the same separators
        // and, in the semicolon list, the same treatment by AppendCsv.
        AppendLine(out, titles);
        if (!m_csv)
            out += "\r\n"_L1;
    }

    void Row(QString& out, int, std::span<const QString> cells) override { AppendLine(out, cells); }

    void End(QString&) override {}

private:
    void AppendLine(QString& out, std::span<const QString> cells) const {
        // A line of the semicolon list starts with a separator, which leaves its first field
        // empty: cells a and b give ";a;b", in plain text "a, b". The "Collection" line above the
        // titles is shifted alike.
        if (m_csv)
            out += u';';
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += m_csv ? ";"_L1 : ", "_L1;
            if (m_csv)
                ExportText::AppendCsv(out, cells[i]);
            else
                out += cells[i];
        }
        out += "\r\n"_L1;
    }

    bool m_csv;
};

} // namespace

void CViewWriter::AppendTitles(QString& out, QLatin1StringView open,
                               QLatin1StringView close) const {
    for (const SViewColumn& column : m_columns) {
        out += open;
        ExportText::AppendMarkup(out, column.title);
        out += close;
    }
}

std::unique_ptr<CViewWriter> CViewWriter::Make(SaveViewFormat format,
                                               std::vector<SViewColumn> columns, QString heading) {
    switch (format) {
    case SaveViewFormat::Xml:
        return std::make_unique<CXmlViewWriter>(std::move(columns));
    case SaveViewFormat::Rtf:
        return std::make_unique<CRtfViewWriter>(std::move(columns));
    case SaveViewFormat::Xls:
        return std::make_unique<CXlsViewWriter>(std::move(columns));
    case SaveViewFormat::SimpleHtml:
        return std::make_unique<CSimpleHtmlViewWriter>(std::move(columns), std::move(heading));
    case SaveViewFormat::StyledHtml:
        return std::make_unique<CStyledHtmlViewWriter>(std::move(columns), std::move(heading));
    case SaveViewFormat::Txt:
        return std::make_unique<CLineViewWriter>(std::move(columns), false);
    case SaveViewFormat::Csv:
        return std::make_unique<CLineViewWriter>(std::move(columns), true);
    case SaveViewFormat::None:
    case SaveViewFormat::Xlsx: // written by the sheet export
    case SaveViewFormat::SheetCsv:
        break;
    }
    return nullptr;
}
