/*
 * Gathers export text in memory and passes it to the file in UTF-8 pieces. WriteExportFile opens
 * the sink, lets a callback fill it and commits; WriteRows is the loop such a callback can use,
 * flushing between rows. A failed write doesn't interrupt the rows: it is remembered in m_ok and
 * turns into a failure at Commit.
 */
#include "exchange/ExportSink.h"

#include "core/ColDoc.h"

using namespace Qt::StringLiterals;

namespace {
// Characters gathered before they are encoded and written.
constexpr qsizetype kChunk = 1 << 16;
} // namespace

bool CExportSink::Open() {
    m_text.reserve(kChunk + kChunk / 4);
    return m_file.open(QIODevice::WriteOnly);
}

void CExportSink::FlushIfFull() {
    if (m_text.size() >= kChunk)
        Flush();
}

void CExportSink::Flush() {
    const QByteArray bytes = m_text.toUtf8();
    // Once a write has failed or fallen short, m_ok stays false and later pieces are discarded
    // unwritten.
    m_ok = m_ok && m_file.write(bytes) == bytes.size();
    m_text.clear();
}

bool CExportSink::Commit() {
    // The remainder is usually smaller than a full piece, so it must be written before m_ok is
    // judged.
    Flush();
    if (!m_ok) {
        // Gives up the temporary file, so an existing target keeps its old content.
        m_file.cancelWriting();
        return false;
    }
    return m_file.commit();
}

void WriteRows(CExportSink& sink, IProgress* progress, int count,
               const std::function<void(QString& out, int row)>& writeRow) {
    if (progress)
        progress->Start(count);
    for (int row = 0; row < count; ++row) {
        writeRow(sink.Text(), row);
        sink.FlushIfFull();
        if (progress)
            progress->Step();
    }
    if (progress)
        progress->End();
}

COutcome WriteExportFile(CColDoc& doc, const QString& path, const QString& soundEvent,
                         const std::function<void(CExportSink&)>& write) {
    CExportSink sink(path);
    bool written = sink.Open();
    if (written) {
        write(sink);
        written = sink.Commit();
    }
    // A failed open and a failed commit both end here, with the same message.
    if (!written) {
        const QString message = "Unable to create specified file:\n"_L1 + path;
        if (IUserPrompts* prompts = doc.Prompts())
            prompts->ShowError(message);
        return COutcome::Failure(message);
    }
    doc.PlaySound(soundEvent);
    return {};
}
