#include "ui/view/SelectionCommands.h"

#include "browse/CollectionTree.h"
#include "core/ChangeScope.h"
#include "core/ColDoc.h"
#include "core/KindNames.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/AddressOpener.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ImageBar.h"
#include "ui/view/WaitCursor.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {

// The contact text stands after the switch, so the function returns a message for any value.
QString EditFailure(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return QCoreApplication::translate("CSelectionCommands",
                                           "Unable to edit currency information.");
    case EntryType::Country:
        return QCoreApplication::translate("CSelectionCommands",
                                           "Unable to edit country information.");
    case EntryType::QualityLevel:
        return QCoreApplication::translate("CSelectionCommands",
                                           "Unable to edit quality level information.");
    case EntryType::Contact:
        break;
    }
    return QCoreApplication::translate("CSelectionCommands", "Unable to edit contact information.");
}

} // namespace

CSelectionCommands::CSelectionCommands(CColDoc& doc, CColMainFrame& frame)
    : QObject(&frame), m_doc(doc), m_frame(frame), m_view(frame.View()) {
    using enum CommandId;
    CCommandRegistry& commands = m_frame.Commands();
    commands.SetHandler(Edit, [this] { EditSelected(EditMode::Plain); });
    commands.SetHandler(Comments, [this] { EditSelected(EditMode::Comments); });
    commands.SetHandler(AddImages, [this] { EditSelected(EditMode::AddImages); });
    commands.SetHandler(Delete, [this] { DeleteSelected(); });
    commands.SetHandler(Duplicate, [this] { DuplicateSelected(); });
    commands.SetHandler(CommandId::OpenLink, [this] { this->OpenLink(); });
    commands.SetHandler(MergeInto, [this] { MergeSelectedInto(); });
    connect(&m_view.ListCtrl(), &CColListCtrl::RowActivated, this, &CSelectionCommands::Activate);
    connect(&m_view.ListCtrl(), &CColListCtrl::DeleteRequested, this,
            [this] { m_frame.Commands().Trigger(CommandId::Delete); });
    connect(&m_view.ImageBar(), &CImageBar::EditRequested, this,
            [this] { m_frame.Commands().Trigger(CommandId::Edit); });
}

// A statistics row is a link to another view, not something to edit; a row without a link does
// nothing.
void CSelectionCommands::Activate(int row) {
    if (m_doc.CurrentView() == ViewKind::Statistics) {
        if (const std::optional<ViewKind> link = m_view.List().RowLink(row))
            m_doc.SetCurrentView(*link, true);
        return;
    }
    EditSelected(EditMode::Plain);
}

void CSelectionCommands::EditSelected(EditMode mode) {
    const ViewKind view = m_doc.CurrentView();
    const EditTarget target = EditTargetOfView(view);
    if (target == EditTarget::Nothing)
        return;
    if ((mode == EditMode::Comments && !ViewEditsComments(view)) ||
        (mode == EditMode::AddImages && !ViewAddsPictures(view)))
        return;
    if (target == EditTarget::Items && m_doc.Items().IsEmpty())
        return;
    if (mode == EditMode::Plain && target == EditTarget::Items) {
        const std::vector<std::uint32_t> keys = m_view.SelectedItemKeys();
        if (keys.size() > 1) {
            m_doc.EditItems(keys);
            return;
        }
    }
    const SRowElement element = m_view.SelectedElement();
    IEditSheetHost* host = m_doc.EditSheetHost();
    if (element.IsEmpty() || !host) {
        ReportEditFailure();
        return;
    }
    SEditSheetArgs args;
    args.commentsInFront = mode == EditMode::Comments;
    args.imagesInFront = mode == EditMode::AddImages;
    args.addImagesAtOnce = mode == EditMode::AddImages;
    bool changed = false;
    if (element.item) {
        args.listKind = ViewKind::Collection;
        changed = m_doc.EditItem(element.item->GetKey(), args);
    } else {
        args.listKind = ListViewOf(element.entryType);
        changed = m_doc.EditEntry(element.entryType, element.entry->GetKey(), args,
                                  [this, type = element.entryType](
                                      const CEntryBase& entry, const QString& former, int naming) {
                                      return AskRenameFollow(type, entry, former, naming);
                                  });
    }
    // The image bar shows an item edited from the search results anew.
    if (changed && target == EditTarget::SearchHits && element.item)
        m_doc.UpdateAllViews(UpdateHint::SearchItemEdited);
}

RenameFollow CSelectionCommands::AskRenameFollow(EntryType type, const CEntryBase& entry,
                                                 const QString& former, int naming) {
    IUserPrompts* prompts = m_doc.Prompts();
    if (!prompts)
        return RenameFollow::EntryOnly;
    const int kind = static_cast<int>(m_doc.Kind());
    const QString items =
        naming == 1 ? KindName(kind, false, false)
                    : QStringLiteral("%1 %2").arg(naming).arg(KindName(kind, true, false));
    if (m_doc.NamesakeOf(type, entry.GetKey())) {
        QString question =
            tr("\"%1\" is in the list already. Merge the two into one?").arg(entry.GetTitle());
        if (naming > 0)
            question += u'\n' + tr("The %1 that name \"%2\" will name \"%3\".")
                                    .arg(items, former, entry.GetTitle());
        if (prompts->AskYesNo(question))
            return RenameFollow::Merge;
    }
    if (naming == 0)
        return RenameFollow::EntryOnly;
    const QString question = naming == 1 ? tr("Rename it in the %1 that names it too?").arg(items)
                                         : tr("Rename it in the %1 that name it too?").arg(items);
    return prompts->AskYesNo(question) ? RenameFollow::Items : RenameFollow::EntryOnly;
}

void CSelectionCommands::MergeSelectedInto() {
    const std::optional<EntryType> type = EntriesOfView(m_doc.CurrentView());
    const SRowElement element = m_view.SelectedElement();
    if (!type || !element.entry)
        return;
    const CEntryList& entries = m_doc.Entries(*type);
    QStringList titles;
    std::vector<std::uint32_t> keys;
    for (int i = 0; i < entries.Count(); ++i) {
        if (entries.At(i) == element.entry)
            continue;
        titles << entries.At(i)->GetTitle();
        keys.push_back(entries.At(i)->GetKey());
    }
    if (keys.empty())
        return;
    QInputDialog dialog(&m_frame);
    dialog.setObjectName(QStringLiteral("mergeIntoDialog"));
    dialog.setWindowTitle(tr("Merge Into"));
    dialog.setLabelText(tr("Fold \"%1\" into this entry; the items that name it follow:")
                            .arg(element.entry->GetTitle()));
    dialog.setComboBoxItems(titles);
    dialog.setComboBoxEditable(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const qsizetype chosen = titles.indexOf(dialog.textValue());
    if (chosen >= 0)
        m_doc.MergeEntry(*type, element.entry->GetKey(), keys[static_cast<size_t>(chosen)]);
}

// Search hits fall to the general message, since the view alone does not tell what kind of row was
// meant.
void CSelectionCommands::ReportEditFailure() {
    const ViewKind view = m_doc.CurrentView();
    QString message;
    switch (EditTargetOfView(view)) {
    case EditTarget::Items:
        message = tr("Unable to edit %1 information.")
                      .arg(KindName(static_cast<int>(m_doc.Kind()), false, false));
        break;
    case EditTarget::Entries:
        // The dereference relies on every view whose target is Entries also naming its entry type.
        message = EditFailure(*EntriesOfView(view));
        break;
    default:
        message = tr("Unable to edit information.");
    }
    // Without prompts the failure passes without a message.
    if (IUserPrompts* prompts = m_doc.Prompts())
        prompts->ShowError(message);
}

void CSelectionCommands::DeleteSelected() {
    const ViewKind view = m_doc.CurrentView();
    const SRowElement element = m_view.SelectedElement();
    switch (DeleteTargetOfView(view)) {
    case DeleteTarget::Items: {
        // The selected rows go together: one question, one step.
        const std::vector<std::uint32_t> keys = m_view.SelectedItemKeys();
        // One selected row takes the single-item call; with no item selected neither branch runs.
        if (keys.size() > 1)
            m_doc.DeleteItems(keys);
        else if (element.item)
            m_doc.DeleteItem(element.item->GetKey());
        break;
    }
    case DeleteTarget::Entries:
        if (element.entry)
            m_doc.DeleteEntry(*EntriesOfView(view), element.entry->GetKey());
        break;
    case DeleteTarget::Nothing:
        break;
    }
}

// The order matters: copy the item, bring the list up to date, select the copy, then trigger Edit,
// which works on whatever is selected. The change scope lives until the function returns, so the
// triggered command runs inside it.
void CSelectionCommands::DuplicateSelected() {
    const SRowElement element = m_view.SelectedElement();
    // The copy and its sheet are one step.
    CChangeScope step(m_doc, {});
    std::optional<std::uint32_t> copy;
    {
        // The inner block ends the wait cursor before an error message or the edit sheet appears.
        CWaitCursor wait;
        if (element.item)
            copy = m_doc.DuplicateItem(element.item->GetKey());
    }
    // No copy means either that no item was selected, as on an entry row, or that the document
    // could not make one; both give the same message.
    if (!copy) {
        if (IUserPrompts* prompts = m_doc.Prompts())
            prompts->ShowError(tr("Unable to make clone of the selected %1!")
                                   .arg(KindName(static_cast<int>(m_doc.Kind()), false, false)));
        return;
    }
    // The list must hold a row for the copy before it can be selected. Switching to the collection
    // shows it there; when already there, the views are told of the change instead.
    if (m_doc.CurrentView() != ViewKind::Collection)
        m_doc.SetCurrentView(ViewKind::Collection, true);
    else
        m_doc.UpdateAllViews(UpdateHint::ViewChanged);
    // The copy, wherever the sort and the filter put it.
    m_view.SelectRowOf(*copy);
    m_frame.Commands().Trigger(CommandId::Edit);
}

// Only entries have links to open; on an item or without a selection the command does nothing.
void CSelectionCommands::OpenLink() {
    const SRowElement element = m_view.SelectedElement();
    if (element.entry)
        OpenUrlEx(&m_frame, LinkOf(element));
}
