#pragma once

#include "core/ItemImage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

// What a reader found in a file of another program or a spreadsheet: named columns
// and rows of texts, with the pictures of each row and the problems met on the way.
// The texts of all cells share one string, so a large sheet costs little more than
// its characters.
class CImportTable {
public:
    struct SColumn {
        // As the file names it; the mapping matches it against the fields' names.
        QString name;
        // What the user reads; the name when the file gives no other.
        QString title;
        // The export tag of the field a reader fills from a column it made itself.
        QString field;
        // A column no field takes goes into the comments instead of being left out
        // (the further fields of the other programs).
        bool toComments = false;

        const QString& Title() const { return title.isEmpty() ? name : title; }
    };

    int AddColumn(SColumn column);
    const std::vector<SColumn>& Columns() const { return m_columns; }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    void SetColumnTitle(int column, QString title) {
        m_columns.at(column).title = std::move(title);
    }

    // Room for as many cells and rows, so that a large table grows without copies.
    void Reserve(std::size_t cells, std::size_t rows) {
        m_cells.reserve(cells);
        m_rowStarts.reserve(rows);
    }
    // Starts a row; its cells are empty until they are set.
    void AddRow();
    int RowCount() const { return static_cast<int>(m_rowStarts.size()); }
    // Sets a cell of the last row; a column not added yet is ignored.
    void SetCell(int column, QStringView text);
    // Sets a cell of the last row to a part of a text that the reader hands over with
    // AdoptText once every cell is set, so that the cells need no copy of their own.
    void SetCellSpan(int column, qsizetype offset, qsizetype length);
    // The text that SetCellSpan pointed into; only for a table filled that way.
    void AdoptText(QString text);
    // Empty beyond the row's cells.
    QStringView Cell(int row, int column) const;
    // The row's pictures, in the order the reader found them.
    const QList<CItemImage>& Pictures(int row) const;
    void AddPicture(int row, CItemImage picture);
    // Removes the rows from a position on (a reader drops a row it could not finish).
    void TruncateRows(int count);

    // A column that chooses which rows come in (OpenNumismat's status), and the values
    // whose rows are brought in unless the user chooses otherwise.
    void SetRowChoice(int column, QStringList keptValues) {
        m_rowChoice = column;
        m_keptValues = std::move(keptValues);
    }
    std::optional<int> RowChoiceColumn() const { return m_rowChoice; }
    const QStringList& KeptValues() const { return m_keptValues; }

    // Where the file lies: pictures named by relative paths are looked up from there.
    const QString& Folder() const { return m_folder; }
    void SetFolder(QString folder) { m_folder = std::move(folder); }
    // The collection's title, when the file names one.
    const QString& CollectionTitle() const { return m_collectionTitle; }
    void SetCollectionTitle(QString title) { m_collectionTitle = std::move(title); }

    // What the reader could not take as it was: a missing picture, a converted one.
    const QStringList& Notes() const { return m_notes; }
    void AddNote(const QString& note) { m_notes << note; }

    // Drops the columns that hold nothing: no name and no text in any row. Without
    // names a column is known by its place, so only those at the end go.
    void DropEmptyColumns();
    void Clear() { *this = CImportTable(); }

private:
    struct SSpan {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    std::vector<SColumn> m_columns;
    QString m_text;
    std::vector<SSpan> m_cells;
    // Where each row's cells begin in m_cells; a row ends where the next begins.
    std::vector<std::uint32_t> m_rowStarts;
    std::vector<QList<CItemImage>> m_pictures; // only as many rows as have pictures
    QStringList m_notes;
    std::optional<int> m_rowChoice;
    QStringList m_keptValues;
    QString m_folder;
    QString m_collectionTitle;
};
