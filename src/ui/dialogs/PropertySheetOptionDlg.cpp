/*
 * Puts together the three tabs of the options sheet, with the summary taken from the document at
 * this moment.
 */
#include "ui/dialogs/PropertySheetOptionDlg.h"

#include "core/ColDoc.h"
#include "ui/dialogs/OptionPageCustom.h"
#include "ui/dialogs/OptionPageSummary.h"

#include <QTabWidget>

CPropertySheetOptionDlg::CPropertySheetOptionDlg(CColDoc& doc, PasswordAsker askPassword,
                                                 QWidget* parent)
    : CDialogShell(PageChooser::Tabs, {Settings::OptionsSheetX, Settings::OptionsSheetY}, parent),
      m_general(new COptionPageGeneral(doc.Options(), std::move(askPassword), doc.Prompts())),
      m_custom(new COptionPageCustom(doc)) {
    setObjectName(QStringLiteral("collectionOptions"));
    setWindowTitle(tr("Collection Options"));
    Tabs().setObjectName(QStringLiteral("optionPages"));
    // The pages are added in the order of the Page enum. The summary page is not kept in a member,
    // as it has nothing to write back.
    AddPage(new COptionPageSummary(SDocSummary::Of(doc)));
    AddPage(m_general);
    AddPage(m_custom);
}
