#pragma once

#include "exchange/FileImport.h"
#include "ui/dialogs/ExchangeDialogs.h"

#include <QObject>

#include <functional>

class CColDoc;
class CCollection;
class CColMainFrame;

// Save View, Export, Import and New from File: their dialogs collect the choices,
// the exchange library writes and reads the files.
class CExchangeCommands : public QObject {
    Q_OBJECT
public:
    // Replaces the document by a new one of a kind, after asking about the current one;
    // false when the user keeps it.
    using DocumentMaker = std::function<bool(CollectibleKind)>;

    CExchangeCommands(CColDoc& doc, CColMainFrame& frame,
                      SExchangeDialogs dialogs = StandardExchangeDialogs());

    // New from File makes its collection through the application.
    void SetDocumentMaker(DocumentMaker maker) { m_makeDocument = std::move(maker); }

    void SaveView();
    void Export();
    // Vellumark's XML goes to the preview; a table, Tellico and OpenNumismat file
    // through the field mapping first.
    void Import();
    // A new collection of the file's kind (asked for a table), with the file imported.
    void NewFromFile();

private:
    void ImportFile(const QString& path);
    void NewFromFile(const QString& path);
    // Runs an import of the file; memory that runs out is said as the file too large.
    void Guarded(const QString& path, const std::function<void()>& work);
    void ImportXml(const QString& path);
    void ImportTable(const QString& path, SImportSource& source);
    // Reads a file that is not Vellumark's XML; a failure is shown.
    bool ReadSource(const QString& path, ImportType type, SImportSource& source);
    // The preview of the items read; true when the user imports them.
    bool Preview(const CCollection& imported, bool& zeroYearAsUnknown);

    // The save dialog until the user confirms a file that is new or may be replaced;
    // nothing when cancelled.
    std::optional<SSaveFileAnswer> AskTarget(SSaveFileRequest request);
    // A proposed file name in the document's folder, or in the home folder.
    QString ProposedPath(const QString& name) const;

    CColDoc& m_doc;
    CColMainFrame& m_frame;
    SExchangeDialogs m_dialogs;
    DocumentMaker m_makeDocument;
};
