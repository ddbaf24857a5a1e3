#include "ui/view/ViewCommands.h"

#include "browse/CollectionTree.h"
#include "browse/ColumnSet.h"
#include "core/ChangeScope.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/KindNames.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/dialogs/PieStatisticsDialog.h"
#include "ui/frame/AddressOpener.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/ContextMenuPosition.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"
#include "ui/view/ImageBar.h"
#include "ui/view/WaitCursor.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace {

// The list whose custom field names and failure message an entry type uses.
struct SEntryEdit {
    ViewKind listKind;
    const char* failure;
};

SEntryEdit EntryEditOf(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return {ViewKind::Currencies, "Unable to edit currency information."};
    case EntryType::Country:
        return {ViewKind::Countries, "Unable to edit country information."};
    case EntryType::QualityLevel:
        return {ViewKind::QualityLevels, "Unable to edit quality level information."};
    case EntryType::Contact:
        break;
    }
    return {ViewKind::Contacts, "Unable to edit contact information."};
}

// The list a view deletes from: the lists themselves, not their By-views.
std::optional<EntryType> DeletedEntriesOf(ViewKind view) {
    switch (view) {
    case ViewKind::Currencies:
        return EntryType::Currency;
    case ViewKind::Countries:
        return EntryType::Country;
    case ViewKind::QualityLevels:
        return EntryType::QualityLevel;
    case ViewKind::Contacts:
        return EntryType::Contact;
    default:
        return std::nullopt;
    }
}

bool IsEntryGroup(ViewGroup group) {
    return group == ViewGroup::Currencies || group == ViewGroup::Countries ||
           group == ViewGroup::QualityLevels || group == ViewGroup::Contacts;
}

} // namespace

CViewCommands::CViewCommands(CColDoc& doc, CColMainFrame& frame)
    : QObject(&frame), m_doc(doc), m_frame(frame), m_view(frame.View()) {
    Bind();
    BindColumnToggles();
    connect(&m_view.ListCtrl(), &CColListCtrl::RowActivated, this, &CViewCommands::Activate);
    connect(&m_view.ListCtrl(), &CColListCtrl::HeaderMenuRequested, this,
            &CViewCommands::ShowHeaderMenu);
    connect(&m_view.ImageBar(), &CImageBar::EditRequested, this,
            [this] { m_frame.Commands().Trigger(CommandId::Edit); });
}

void CViewCommands::Bind() {
    using enum CommandId;
    CCommandRegistry& commands = m_frame.Commands();
    for (const CommandId id : {NewCoin, NewBanknote, NewBook, NewPoster, NewStamp})
        commands.SetHandler(id, [this] { m_doc.AddNewItem(); });
    commands.SetHandler(NewCurrency, [this] { m_doc.AddNewEntry(EntryType::Currency); });
    commands.SetHandler(NewCountry, [this] { m_doc.AddNewEntry(EntryType::Country); });
    commands.SetHandler(NewQuality, [this] { m_doc.AddNewEntry(EntryType::QualityLevel); });
    commands.SetHandler(NewContact, [this] { m_doc.AddNewEntry(EntryType::Contact); });
    commands.SetHandler(Edit, [this] { EditSelected(EditMode::Plain); });
    commands.SetHandler(Comments, [this] { EditSelected(EditMode::Comments); });
    commands.SetHandler(AddImages, [this] { EditSelected(EditMode::AddImages); });
    commands.SetHandler(Delete, [this] { DeleteSelected(); });
    commands.SetHandler(Duplicate, [this] { DuplicateSelected(); });
    commands.SetHandler(CommandId::OpenLink, [this] { this->OpenLink(); });
    commands.SetHandler(FilterList, [this] { m_view.FocusFilter(); });
    for (const CommandId id : {ViewCoins, ViewBanknotes, ViewBooks, ViewPosters, ViewStamps})
        commands.SetHandler(id, [this] { m_doc.SetCurrentView(ViewKind::Collection, true); });
    commands.SetHandler(ViewCurrencies,
                        [this] { m_doc.SetCurrentView(ViewKind::Currencies, true); });
    commands.SetHandler(ViewCountries, [this] { m_doc.SetCurrentView(ViewKind::Countries, true); });
    commands.SetHandler(ViewQualityLevels,
                        [this] { m_doc.SetCurrentView(ViewKind::QualityLevels, true); });
    commands.SetHandler(ViewContacts, [this] { m_doc.SetCurrentView(ViewKind::Contacts, true); });
    commands.SetHandler(UpdateCountries, [this] { m_doc.AddBuiltinCountries(); });
    commands.SetHandler(UpdateCurrencies, [this] { m_doc.AddBuiltinCurrencies(); });
    commands.SetHandler(RemoveUnusedCountries, [this] { m_doc.RemoveUnused(EntryType::Country); });
    commands.SetHandler(RemoveUnusedCurrencies,
                        [this] { m_doc.RemoveUnused(EntryType::Currency); });
    commands.SetHandler(PieChart, [this] { ShowPieChart(); });
    CImageBar& bar = m_view.ImageBar();
    commands.SetHandler(RotateLeft, [&bar] { bar.RotateLeft(); });
    commands.SetHandler(RotateRight, [&bar] { bar.RotateRight(); });
    commands.SetHandler(SaveImage, [&bar] { bar.SaveImageAs(); });
    commands.SetHandler(CopyImage, [&bar] {
        CWaitCursor wait;
        bar.CopyImage();
    });
}

void CViewCommands::BindColumnToggles() {
    for (const SColumnKind& column : ColumnCatalogue()) {
        const ColumnId id = column.id;
        m_frame.Commands().SetHandler(static_cast<CommandId>(id), [this, id] {
            const std::optional<int> dataColumn = m_view.List().Columns().Find(id);
            if (!dataColumn)
                return;
            m_view.ListCtrl().ToggleColumn(*dataColumn);
            m_frame.UpdateCommands();
        });
    }
}

void CViewCommands::Activate(int row) {
    if (m_doc.CurrentView() == ViewKind::Statistics) {
        if (const std::optional<ViewKind> link = m_view.List().RowLink(row))
            m_doc.SetCurrentView(*link, true);
        return;
    }
    EditSelected(EditMode::Plain);
}

void CViewCommands::EditSelected(EditMode mode) {
    const ViewGroup group = GroupOfView(m_doc.CurrentView());
    const bool collectibles = group == ViewGroup::Collectibles || group == ViewGroup::Gallery;
    const bool search = group == ViewGroup::SearchResults;
    if (!collectibles && !IsEntryGroup(group) && !search)
        return;
    if (search && mode != EditMode::Plain)
        return;
    if (!collectibles && mode == EditMode::AddImages)
        return;
    if (collectibles && m_doc.Items().IsEmpty())
        return;
    const SRowElement element = m_view.SelectedElement();
    IEditSheetHost* host = m_doc.EditSheetHost();
    if (element.IsEmpty() || !host) {
        ReportEditFailure(element);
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
        args.listKind = EntryEditOf(element.entryType).listKind;
        changed = m_doc.EditEntry(element.entryType, element.entry->GetKey(), args);
    }
    // The image bar shows an item edited from the search results anew.
    if (changed && search && element.item)
        m_doc.UpdateAllViews(UpdateHint::SearchItemEdited);
}

void CViewCommands::ReportEditFailure(const SRowElement& element) {
    QString message;
    switch (GroupOfView(m_doc.CurrentView())) {
    case ViewGroup::Collectibles:
    case ViewGroup::Gallery:
        message = QStringLiteral("Unable to edit %1 information.")
                      .arg(KindName(static_cast<int>(m_doc.Kind()), false, false));
        break;
    case ViewGroup::SearchResults:
        message = QStringLiteral("Unable to edit information.");
        break;
    case ViewGroup::Currencies:
        message = QString::fromLatin1(EntryEditOf(EntryType::Currency).failure);
        break;
    case ViewGroup::Countries:
        message = QString::fromLatin1(EntryEditOf(EntryType::Country).failure);
        break;
    case ViewGroup::QualityLevels:
        message = QString::fromLatin1(EntryEditOf(EntryType::QualityLevel).failure);
        break;
    default:
        message = QString::fromLatin1(EntryEditOf(element.entryType).failure);
    }
    if (IUserPrompts* prompts = m_doc.Prompts())
        prompts->ShowError(message);
}

void CViewCommands::DeleteSelected() {
    const ViewKind view = m_doc.CurrentView();
    const SRowElement element = m_view.SelectedElement();
    if (GroupOfView(view) == ViewGroup::Collectibles) {
        if (element.item)
            m_doc.DeleteItem(element.item->GetKey());
        return;
    }
    const std::optional<EntryType> type = DeletedEntriesOf(view);
    if (type && element.entry)
        m_doc.DeleteEntry(*type, element.entry->GetKey());
}

void CViewCommands::DuplicateSelected() {
    const SRowElement element = m_view.SelectedElement();
    const QString noun = KindName(static_cast<int>(m_doc.Kind()), false, false);
    // The copy and its sheet are one step.
    CChangeScope step(m_doc, {});
    std::optional<std::uint32_t> copy;
    {
        CWaitCursor wait;
        if (element.item)
            copy = m_doc.DuplicateItem(element.item->GetKey());
    }
    if (!copy) {
        if (IUserPrompts* prompts = m_doc.Prompts())
            prompts->ShowError(
                QStringLiteral("Unable to make clone of the selected %1!").arg(noun));
        return;
    }
    if (m_doc.CurrentView() != ViewKind::Collection)
        m_doc.SetCurrentView(ViewKind::Collection, true);
    else
        m_doc.UpdateAllViews(UpdateHint::ViewChanged);
    // The copy, wherever the sort and the filter put it.
    m_view.SelectRowOf(*copy);
    m_frame.Commands().Trigger(CommandId::Edit);
}

void CViewCommands::OpenLink() {
    const SRowElement element = m_view.SelectedElement();
    if (!element.entry)
        return;
    if (element.entryType == EntryType::Country)
        OpenUrlEx(&m_frame, static_cast<const CCountry*>(element.entry)->GetBankUrl());
    else if (element.entryType == EntryType::Contact)
        OpenUrlEx(&m_frame, static_cast<const CContact*>(element.entry)->GetWebSite());
}

void CViewCommands::ShowHeaderMenu(const QPoint& globalPos) {
    const ColumnSet& set = m_view.List().Columns();
    if (m_view.List().CurrentSetIndex() < 0)
        return;
    m_frame.UpdateCommands();
    QMenu menu(&m_frame);
    const std::optional<EntryType> fieldList = set.FieldNameList();
    const CCustomFieldNames& names =
        fieldList ? m_doc.Entries(*fieldList).Names() : m_doc.Items().Names();
    bool separatorPending = false;
    for (const SColumnKind& kind : ColumnCatalogue()) {
        if (StartsColumnGroup(kind.id))
            separatorPending = !menu.isEmpty();
        const std::optional<int> dataColumn = set.Find(kind.id);
        if (!dataColumn)
            continue;
        const ColumnSpec& column = set.Column(*dataColumn);
        const std::optional<int> field = CustomFieldOf(kind.id);
        if (field && !names.GetFieldFlag(*field) && !column.visible)
            continue;
        if (separatorPending)
            menu.addSeparator();
        separatorPending = false;
        QAction* shared = m_frame.Commands().Action(static_cast<CommandId>(kind.id));
        if (!field) {
            menu.addAction(shared);
            continue;
        }
        QAction* named = menu.addAction(column.title);
        named->setCheckable(true);
        named->setChecked(column.visible);
        connect(named, &QAction::triggered, shared, &QAction::trigger);
    }
    menu.exec(ContextMenuPosition(globalPos));
}

void CViewCommands::ShowPieChart() {
    CPieStatisticsDialog dialog(m_view.List(), &m_frame);
    dialog.exec();
}
