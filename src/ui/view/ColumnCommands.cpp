/*
 * Puts the column catalogue's show and hide commands to work on the list. The constructor
 * registers one handler per catalogue column, and the header menu triggers those same commands.
 * Columns are looked up at the moment of use, because the column set in force can differ from the
 * one at registration.
 */
#include "ui/view/ColumnCommands.h"

#include "browse/ColumnSet.h"
#include "core/ColDoc.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/ContextMenuPosition.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/ColView.h"

#include <QAction>
#include <QMenu>

CColumnCommands::CColumnCommands(CColDoc& doc, CColMainFrame& frame)
    : QObject(&frame), m_doc(doc), m_frame(frame), m_view(frame.View()) {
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
    connect(&m_view.ListCtrl(), &CColListCtrl::HeaderMenuRequested, this,
            &CColumnCommands::ShowHeaderMenu);
}

void CColumnCommands::ShowHeaderMenu(const QPoint& globalPos) {
    const ColumnSet& set = m_view.List().Columns();
    // A negative index means that no column set is current, so there is nothing to offer.
    if (m_view.List().CurrentSetIndex() < 0)
        return;
    m_frame.UpdateCommands();
    QMenu menu(&m_frame);
    const std::optional<EntryType> fieldList = set.FieldNameList();
    const CCustomFieldNames& names =
        fieldList ? m_doc.Entries(*fieldList).Names() : m_doc.Items().Names();
    bool separatorPending = false;
    for (const SColumnKind& kind : ColumnCatalogue()) {
        // The separator waits until a further entry is really added, so a group without entries
        // leaves no double line and the menu never starts with one.
        if (StartsColumnGroup(kind.id))
            separatorPending = !menu.isEmpty();
        const std::optional<int> dataColumn = set.Find(kind.id);
        if (!dataColumn)
            continue;
        const ColumnSpec& column = set.Column(*dataColumn);
        const std::optional<int> field = CustomFieldOf(kind.id);
        // A custom field whose flag is off is left out, unless its column is visible: the user can
        // then still hide it.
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
        // A custom field's entry carries the column's own title, so it is a separate action that
        // passes its click on to the shared one.
        QAction* named = menu.addAction(column.title);
        named->setCheckable(true);
        named->setChecked(column.visible);
        connect(named, &QAction::triggered, shared, &QAction::trigger);
    }
    menu.exec(ContextMenuPosition(globalPos));
}
