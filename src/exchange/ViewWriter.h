#pragma once

#include "browse/ColumnSet.h"
#include "exchange/ExportFormat.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

// One column of a saved view: its header title, its kind, its width in the list
// (kept while the column is hidden) and whether the list shows it.
struct SViewColumn {
    QString title;
    ColumnId kind;
    int width = 0;
    bool visible = true;
};

// Writes a view's header and rows in one Save View format.
class CViewWriter {
public:
    explicit CViewWriter(std::vector<SViewColumn> columns) : m_columns(std::move(columns)) {}
    virtual ~CViewWriter() = default;

    // Whether the writer sees every row through MeasureRow before Start.
    virtual bool MeasuresRows() const { return false; }
    virtual void MeasureRow(std::span<const QString> /*cells*/) {}
    // The frame start and the header.
    virtual void Start(QString& out) = 0;
    // One row (index from 0), one cell per column.
    virtual void Row(QString& out, int row, std::span<const QString> cells) = 0;
    virtual void End(QString& out) = 0;

    // The writer of a format; nothing for SaveViewFormat::None. The web pages show the
    // heading above the table.
    static std::unique_ptr<CViewWriter>
    Make(SaveViewFormat format, std::vector<SViewColumn> columns, QString heading = {});

protected:
    const std::vector<SViewColumn>& Columns() const { return m_columns; }
    // Each title, markup-escaped, between the two texts; one line per column.
    void AppendTitles(QString& out, QLatin1StringView open, QLatin1StringView close) const;

private:
    std::vector<SViewColumn> m_columns;
};
