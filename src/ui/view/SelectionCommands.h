#pragma once

#include "core/EditSheetHost.h"
#include "core/EntryList.h"

#include <QObject>

class CColDoc;
class CColMainFrame;
class CColView;
class CEntryBase;
enum class RenameFollow;

// The commands that act on the selected entries of the list: editing them (with
// comments or pictures in front), deleting, duplicating and opening a link.
class CSelectionCommands : public QObject {
    Q_OBJECT
public:
    CSelectionCommands(CColDoc& doc, CColMainFrame& frame);

    // Double click or Enter on a row.
    void Activate(int row);
    // Edit, Comments and Add Images share one dispatch on the view.
    enum class EditMode { Plain, Comments, AddImages };
    void EditSelected(EditMode mode);
    void DeleteSelected();
    void DuplicateSelected();
    void OpenLink();
    // Merge Into: the user chooses the entry the selected one folds into.
    void MergeSelectedInto();

private:
    // A title changed in an entry's sheet: what becomes of the items that name it.
    RenameFollow AskRenameFollow(EntryType type, const CEntryBase& entry, const QString& former,
                                 int naming);
    void ReportEditFailure();

    CColDoc& m_doc;
    CColMainFrame& m_frame;
    CColView& m_view;
};
