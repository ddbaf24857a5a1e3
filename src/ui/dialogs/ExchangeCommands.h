#pragma once

#include "ui/dialogs/ExchangeDialogs.h"

#include <QObject>

class CColDoc;
class CColMainFrame;

// Save View, Export and Import: their dialogs collect the choices, the exchange
// library writes and reads the files.
class CExchangeCommands : public QObject {
    Q_OBJECT
public:
    CExchangeCommands(CColDoc& doc, CColMainFrame& frame,
                      SExchangeDialogs dialogs = StandardExchangeDialogs());

    void SaveView();
    void Export();
    void Import();

private:
    // The save dialog until the user confirms a file that is new or may be replaced;
    // nothing when cancelled.
    std::optional<SSaveFileAnswer> AskTarget(SSaveFileRequest request);
    // A proposed file name in the document's folder, or in the home folder.
    QString ProposedPath(const QString& name) const;

    CColDoc& m_doc;
    CColMainFrame& m_frame;
    SExchangeDialogs m_dialogs;
};
