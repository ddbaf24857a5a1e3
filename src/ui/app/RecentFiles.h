#pragma once

#include <QStringList>

// The most recently used documents, newest first, kept in the settings store as
// "File1" to "File8" of section "Recent File List".
class CRecentFiles {
public:
    static constexpr int kCapacity = 8;

    QStringList Read() const;
    // Moves a file to the front; the oldest falls off.
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    void Write(const QStringList& files);
};
