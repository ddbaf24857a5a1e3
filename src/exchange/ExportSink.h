#pragma once

#include "core/Outcome.h"

#include <QSaveFile>
#include <QString>

#include <functional>

class CColDoc;

// The file an export writes: text is gathered in memory and written in UTF-8 in
// large pieces; the file replaces an existing one only when it is complete.
class CExportSink {
public:
    explicit CExportSink(const QString& path) : m_file(path) {}

    bool Open();
    // Where the text goes; call FlushIfFull between rows.
    QString& Text() { return m_text; }
    void FlushIfFull();
    // Writes the rest and replaces the target; false when any write failed.
    bool Commit();

private:
    void Flush();

    QSaveFile m_file;
    QString m_text;
    bool m_ok = true;
};

class IProgress;

// Writes count rows through writeRow(index), stepping the progress once per row and
// passing full pieces of text on to the file.
void WriteRows(CExportSink& sink, IProgress* progress, int count,
               const std::function<void(QString& out, int row)>& writeRow);

// Writes one export file and plays the sound event when it is complete. A file that
// cannot be written is reported through the document's prompts ("Unable to create
// specified file:" and the path) and that message is the failure.
COutcome WriteExportFile(CColDoc& doc, const QString& path, const QString& soundEvent,
                         const std::function<void(CExportSink&)>& write);
