/*
 * Offers the templates for the document's kind as menu entries and shows the selected item through
 * the one picked. Commands are bound once for all template numbers, while the names are looked up
 * again whenever a menu is filled or a command runs. A number thus means a position in the current
 * list.
 */
#include "ui/dialogs/ViewUsingCommands.h"

#include "core/ColDoc.h"
#include "exchange/ViewTemplates.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/commands/MenuBuilder.h"
#include "ui/dialogs/BrowserWindow.h"
#include "ui/frame/AddressOpener.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"
#include "ui/view/WaitCursor.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

// Template numbers start at 1, so number 1 maps to kFirstCommand itself and number 3 to
// kFirstCommand + 2; the command ids must stay consecutive.
CommandId TemplateCommand(int number) {
    return static_cast<CommandId>(ViewTemplates::kFirstCommand + number - 1);
}

} // namespace

CViewUsingCommands::CViewUsingCommands(CColDoc& doc, CColMainFrame& frame)
    : m_doc(doc), m_frame(frame) {
    for (int number = 1; number <= ViewTemplates::kMaxCount; ++number)
        frame.Commands().SetHandler(TemplateCommand(number), [this, number] { Show(number); });
    frame.Menus().SetViewUsingFiller([this](QMenu& menu) { FillMenu(menu); });
}

void CViewUsingCommands::FillMenu(QMenu& menu) {
    const QStringList templates = ViewTemplates::Find(m_doc.Kind());
    for (int number = 1; number <= templates.size(); ++number) {
        QAction* action = m_frame.Commands().Action(TemplateCommand(number));
        // A "&" in a file name is no mnemonic.
        action->setText(ViewTemplates::MenuText(templates[number - 1]).replace(u'&', "&&"));
        menu.addAction(action);
    }
    if (templates.isEmpty())
        menu.addAction(m_frame.Commands().Action(CommandId::ViewUsingNone));
}

void CViewUsingCommands::Show(int number) {
    std::unique_ptr<CTemplatePage> page;
    QString caption;
    {
        CWaitCursor wait;
        const SRowElement element = m_frame.View().SelectedElement();
        const QStringList templates = ViewTemplates::Find(m_doc.Kind());
        // The command can arrive with no item selected or after the list has become shorter, so
        // both are checked before indexing.
        if (!element.item || number > templates.size())
            return;
        page = std::make_unique<CTemplatePage>(templates[number - 1], *element.item, m_doc);
        if (page->Path().isEmpty())
            return;
        caption = element.item->GetFullTitle();
    }
    // The wait cursor's scope has ended by now, and the page object lives on until the modal
    // window is done with its path.
    CBrowserWindow window(
        caption, page->Path(), [this] { m_frame.Commands().Trigger(CommandId::Help); },
        [this](const QUrl& url) { OpenUrlEx(&m_frame, url.toString()); }, &m_frame);
    window.exec();
}
