/*
 * Connects the view commands to what they do. The constructor registers one lambda per command
 * with the frame's registry; running a command then switches the document's current view, opens
 * the pie chart dialog or moves the focus to the filter. The lambdas keep a pointer to this
 * object, which the frame owns as its QObject parent.
 */
#include "ui/view/ViewCommands.h"

#include "core/ColDoc.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/PieStatisticsDialog.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"

CViewCommands::CViewCommands(CColDoc& doc, CColMainFrame& frame)
    : QObject(&frame), m_doc(doc), m_frame(frame) {
    using enum CommandId;
    CCommandRegistry& commands = m_frame.Commands();
    // Builds the handler for one view. The inner lambda copies the view, because it runs long
    // after this call has returned.
    const auto show = [this](ViewKind view) {
        return [this, view] { m_doc.SetCurrentView(view, true); };
    };
    // Five commands, one target: each of them leads to the root view, so no handler has to know
    // the kind of the collection.
    for (const CommandId id : {ViewCoins, ViewBanknotes, ViewBooks, ViewPosters, ViewStamps})
        commands.SetHandler(id, show(ViewKind::Collection));
    commands.SetHandler(ViewCurrencies, show(ViewKind::Currencies));
    commands.SetHandler(ViewCountries, show(ViewKind::Countries));
    commands.SetHandler(ViewQualityLevels, show(ViewKind::QualityLevels));
    commands.SetHandler(ViewContacts, show(ViewKind::Contacts));
    commands.SetHandler(PieChart, [this] { ShowPieChart(); });
    commands.SetHandler(FilterList, [this] { m_frame.View().FocusFilter(); });
}

void CViewCommands::ShowPieChart() {
    // The dialog reads the list of the view as it is now; exec() blocks until the user closes it,
    // so a local object is enough.
    CPieStatisticsDialog dialog(m_frame.View().List(), &m_frame);
    dialog.exec();
}
