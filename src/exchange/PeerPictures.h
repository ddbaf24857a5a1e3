#pragma once

#include <QByteArray>
#include <QString>

class CImportTable;

// The pictures that the readers of other programs' files find, as the picture layer
// keeps them: the type taken from the magic number (old files name PNG data .gif),
// WebP converted once to PNG. What cannot be kept is said in the table's notes.
class CPeerPictures {
public:
    explicit CPeerPictures(CImportTable& table) : m_table(table) {}

    // Adds the picture to a row of the table; owner names the row in a note.
    void Add(int row, const QString& title, const QByteArray& bytes, const QString& owner);
    // Notes a picture that the file names but does not hold.
    void Missing(const QString& owner, const QString& picture, const QString& reason);
    // Adds the note of the pictures converted, once for the whole file.
    void Finish();

private:
    CImportTable& m_table;
    int m_converted = 0;
};
