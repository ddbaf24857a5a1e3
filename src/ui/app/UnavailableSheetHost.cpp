/*
 * Shows the refusal in a modal box and returns false once it is closed.
 */
#include "ui/app/UnavailableSheetHost.h"

#include <QMessageBox>

bool CUnavailableSheetHost::Refuse() {
    QMessageBox::information(m_parent, QStringLiteral("Vellumark"),
                             QStringLiteral("Editing is not available in this version."));
    return false;
}
