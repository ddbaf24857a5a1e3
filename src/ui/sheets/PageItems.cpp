#include "ui/sheets/PageItems.h"

#include "core/Collectible.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
enum Column { NumberColumn, TitleColumn, kColumnCount };
}

CPageItems::CPageItems(const std::vector<const CCollectible*>& items)
    : CSheetPage(tr("Items"), QStringLiteral("tab-items")) {
    auto* list = new QTableWidget(static_cast<int>(items.size()), kColumnCount);
    list->setObjectName(QStringLiteral("items"));
    list->setAccessibleName(tr("Items"));
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->setHorizontalHeaderLabels({tr("#"), tr("Item")});
    for (int row = 0; row < list->rowCount(); ++row) {
        list->setItem(row, NumberColumn, new QTableWidgetItem(QString::number(row + 1)));
        list->setItem(row, TitleColumn,
                      new QTableWidgetItem(items[static_cast<size_t>(row)]->GetFullTitle()));
    }
    list->resizeColumnsToContents();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
}
