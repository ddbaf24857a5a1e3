#pragma once

#include <QObject>

#include <functional>

class CColDoc;
class CColMainFrame;
class CSearchDialog;

// Find: the Search dialog, which runs the search itself.
class CSearchCommands : public QObject {
    Q_OBJECT
public:
    // Runs the dialog modally; the tests script it instead.
    using RunDialog = std::function<int(CSearchDialog&)>;

    CSearchCommands(CColDoc& doc, CColMainFrame& frame, RunDialog run = {});

    void Find();

private:
    CColDoc& m_doc;
    CColMainFrame& m_frame;
    RunDialog m_run;
};
