/*
 * Shows the groups of a list as a pie next to a table, both filled once in the constructor. A
 * first pass copies the cells as text and reads the shares back from them as numbers;
 * PieSliceAngles turns these into degrees, and a second pass adds slices and colour swatches. The
 * row number ties it all together: table row, percentage, angle and colour of a group share one
 * index.
 */
#include "ui/dialogs/PieStatisticsDialog.h"

#include "browse/ListModel.h"
#include "ui/view/Pictures.h"
#include "ui/view/PieChartWidget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// Used in row order and started over after the tenth, so row 10 has the colour of row 0.
const std::array<QColor, 10> kSliceColours{{
    {0, 213, 53},
    {111, 111, 255},
    {255, 83, 83},
    {255, 174, 94},
    {255, 255, 132},
    {255, 128, 255},
    {128, 0, 0},
    {213, 213, 255},
    {0, 0, 0},
    {0, 0, 0},
}};

constexpr int kFullCircle = 360;
// The order matters: a column here is filled from the data column whose default position is one
// higher.
constexpr double kDegreesPerPercent = 3.6;
// The list's columns: the label, the count and the share of a group.
enum Column { ItemsColumn, ValueColumn, PercentColumn, kColumnCount };
constexpr int kSwatchSide = 12;
constexpr int kPieSide = 280;
constexpr int kRowPadding = 6;

// The data column a grouping view shows at a position when nobody moved its
// columns: 1 its label, 2 its count, 3 its share. Moving columns does not change
// what the pie shows.
int DataColumnAtDefaultPosition(const ColumnSet& columns, int position) {
    for (int column = 0; column < columns.Count(); ++column)
        if (columns.Column(column).defaultOrder == position)
            return column;
    // The constructor leaves the cells of a column empty when it gets -1.
    return -1;
}

// "12.5 %" gives 12.5.
double PercentOf(const QString& cell) {
    // Takes the part before the first space. A text that is no number gives 0, which
    // PieSliceAngles raises to one degree unless the row is the last.
    return cell.section(u' ', 0, 0).toDouble();
}

QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(kSwatchSide, kSwatchSide);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(QColor(80, 80, 80));
    // An outline drawn with a one pixel pen reaches one pixel beyond the given size, so 11 covers
    // pixels 0 to 11 of the 12.
    painter.drawRect(0, 0, kSwatchSide - 1, kSwatchSide - 1);
    return QIcon(pixmap);
}

} // namespace

// Shares of 50, 33.3 and 16.7 give 180, then 119 (cut from 119.88), and the last slice takes 360 -
// 299 = 61. A share of 0.1 is 0.36 degrees, cut to 0 and raised to 1. A single row gets the full
// 360 whatever its share, and no rows give no angles.
std::vector<int> PieSliceAngles(const std::vector<double>& percentages) {
    std::vector<int> angles;
    int sum = 0;
    for (size_t i = 0; i < percentages.size(); ++i) {
        int angle = static_cast<int>(percentages[i] * kDegreesPerPercent);
        if (angle == 0)
            angle = 1;
        // Checked after the minimum, so the last slice's own share is ignored and the rounding
        // losses of the others end up in it. This keeps the sum at exactly 360.
        if (i + 1 == percentages.size())
            angle = kFullCircle - sum;
        angles.push_back(angle);
        sum += angle;
    }
    return angles;
}

CPieStatisticsDialog::CPieStatisticsDialog(const CListModel& list, QWidget* parent)
    : QDialog(parent), m_pie(new CPieChartWidget(this)), m_groups(new QTableWidget(this)) {
    setObjectName(QStringLiteral("pieStatisticsDialog"));
    setWindowTitle(tr("Pie Statistics"));
    setWindowIcon(DataIcon(QStringLiteral("pie-chart")));

    m_groups->setObjectName(QStringLiteral("pieGroups"));
    m_groups->setAccessibleName(tr("Groups"));
    m_groups->setColumnCount(kColumnCount);
    m_groups->setHorizontalHeaderLabels({tr("Items"), tr("Value"), tr("%")});
    m_groups->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_groups->horizontalHeader()->setStretchLastSection(false);
    m_groups->verticalHeader()->hide();
    m_groups->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_groups->verticalHeader()->setDefaultSectionSize(m_groups->fontMetrics().height() +
                                                      kRowPadding);
    m_groups->setShowGrid(true);
    m_groups->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_groups->setSelectionMode(QAbstractItemView::SingleSelection);
    m_groups->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_groups->setWordWrap(false);

    const ColumnSet& columns = list.Columns();
    std::array<int, kColumnCount> sources{};
    // Position 0 is passed over: the label, count and share sit at default positions 1 to 3.
    for (int column = 0; column < kColumnCount; ++column)
        sources[column] = DataColumnAtDefaultPosition(columns, column + 1);
    const int rows = list.RowCount();
    m_groups->setRowCount(rows);
    std::vector<double> percentages;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const QString text =
                sources[column] >= 0 ? list.CellOfDataColumn(row, sources[column]) : QString();
            m_groups->setItem(row, column, new QTableWidgetItem(text));
        }
        // Added for every row, also when the share is missing, so the angles have as many entries
        // as the table has rows.
        percentages.push_back(PercentOf(m_groups->item(row, PercentColumn)->text()));
    }

    // Needs all percentages at once, as the last angle depends on the ones before it; hence the
    // second pass over the rows.
    const std::vector<int> angles = PieSliceAngles(percentages);
    QStringList description;
    for (int row = 0; row < rows; ++row) {
        const QColor& colour = kSliceColours[static_cast<size_t>(row) % kSliceColours.size()];
        m_pie->AddSlice({colour, Qt::black, angles[static_cast<size_t>(row)], QString()});
        m_groups->item(row, ItemsColumn)->setIcon(Swatch(colour));
        // Spells out label and share of the groups for screen readers, which cannot read the drawn
        // pie.
        description << QStringLiteral("%1 %2").arg(m_groups->item(row, ItemsColumn)->text(),
                                                   m_groups->item(row, PercentColumn)->text());
    }
    m_pie->SetTitle(tr("Statistics"));
    m_pie->setAccessibleDescription(description.join(QStringLiteral(", ")));
    m_pie->setMinimumSize(kPieSide, kPieSide);
    m_groups->resizeColumnsToContents();
    // Wide enough for every column beside the scroll bar.
    m_groups->setMinimumWidth(m_groups->horizontalHeader()->length() + 2 * m_groups->frameWidth() +
                              m_groups->verticalScrollBar()->sizeHint().width());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* content = new QHBoxLayout;
    content->addWidget(m_pie, 1);
    content->addWidget(m_groups, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addWidget(buttons);
}
