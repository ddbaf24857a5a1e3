#pragma once

class CColDoc;
class CColMainFrame;
class QMenu;

// "View Using": the view templates of the document's kind in the "View Using"
// sub-menus, and the command of each, which shows the selected item through its
// template in the browser window.
class CViewUsingCommands {
public:
    CViewUsingCommands(CColDoc& doc, CColMainFrame& frame);

    // One entry per template; the placeholder "None" when the kind has none.
    void FillMenu(QMenu& menu);
    // Template 1..29 of the kind, as its menu entry shows it.
    void Show(int number);

private:
    CColDoc& m_doc;
    CColMainFrame& m_frame;
};
