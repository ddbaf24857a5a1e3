#pragma once

#include "core/EditSheetHost.h"
#include "core/EntryList.h"
#include "core/Types.h"
#include "ui/commands/CommandId.h"

#include <QObject>

class CColDoc;
class CColMainFrame;
class CColView;
class CEntryBase;
struct SRowElement;

// The commands that act on the current view and its selected entry: adding,
// editing, deleting and duplicating, view switches, links, pictures and columns.
class CViewCommands : public QObject {
    Q_OBJECT
public:
    CViewCommands(CColDoc& doc, CColMainFrame& frame);

    // Double click or Enter on a row.
    void Activate(int row);
    // Edit, Comments and Add Images share one dispatch on the view.
    enum class EditMode { Plain, Comments, AddImages };
    void EditSelected(EditMode mode);
    void DeleteSelected();
    void DuplicateSelected();
    void OpenLink();
    void ShowHeaderMenu(const QPoint& globalPos);
    void ShowPieChart();

private:
    void Bind();
    void BindColumnToggles();
    void ReportEditFailure(const SRowElement& element);

    CColDoc& m_doc;
    CColMainFrame& m_frame;
    CColView& m_view;
};
