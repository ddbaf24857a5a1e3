/*
 * Keeps the recent files as numbered settings: Add and Remove read the whole list, change it in
 * memory and write all slots back.
 */
#include "ui/app/RecentFiles.h"

#include "core/AppSettings.h"

#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("Recent File List");

QString KeyOf(int index) {
    return QStringLiteral("File%1").arg(index + 1);
}

// Two names of one file are one entry.
QString Canonical(const QString& path) {
    // The canonical path is empty for a file that doesn't exist; the absolute path then stands in.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}
} // namespace

QStringList CRecentFiles::Read() const {
    QStringList files;
    for (int i = 0; i < kCapacity; ++i) {
        const QString file = CAppSettings::ReadString(kSection, KeyOf(i), {});
        // Empty slots are skipped, so the next Write closes the gaps.
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

void CRecentFiles::Add(const QString& path) {
    const QString file = Canonical(path);
    QStringList files = Read();
    // Removing first turns a repeat into a move: adding B to A, B, C gives B, A, C.
    files.removeAll(file);
    files.prepend(file);
    Write(files.mid(0, kCapacity));
}

void CRecentFiles::Remove(const QString& path) {
    QStringList files = Read();
    files.removeAll(Canonical(path));
    // A vanished file no longer resolves to its stored canonical name, so the given spelling is
    // removed too.
    files.removeAll(path);
    Write(files);
}

void CRecentFiles::Write(const QStringList& files) {
    for (int i = 0; i < kCapacity; ++i) {
        if (i < files.size())
            CAppSettings::WriteString(kSection, KeyOf(i), files[i]);
        else
            CAppSettings::RemoveValue(kSection, KeyOf(i));
    }
}
