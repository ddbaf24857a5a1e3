#include "ui/dialogs/PieStatisticsDialog.h"

#include "browse/ListModel.h"

CPieStatisticsDialog::CPieStatisticsDialog(const CListModel&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pieStatisticsDialog"));
    setWindowTitle(tr("Pie Statistics"));
}
