#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "core/ItemImage.h"
#include "core/PictureIntake.h"

class CImportTable;

// The pictures that the readers of other programs' files find, as the picture layer
// keeps them: the type taken from the magic number (old files name PNG data .gif),
// WebP converted once to JPEG or PNG. A picture that many items name is read and kept once:
// every item shares its bytes. What cannot be kept is said in the table's notes.
class CPeerPictures {
public:
    // The pictures are taken in as the settings say (upright, their largest side,
    // WebP and scans converted).
    explicit CPeerPictures(CImportTable& table);

    // Adds the picture that the file knows by key to a row when the key was met
    // before, sharing its bytes, or notes it missing again; false for a new key.
    bool AddKnown(int row, const QString& title, const QString& key, const QString& owner);
    // Takes in the pictures of a file that holds them apart from the rows, on every
    // processor at once (a WebP is decoded and encoded again); the rows then find them
    // by key through AddKnown. Empty bytes are left to the caller.
    void TakeInAll(const QHash<QString, QByteArray>& pictures);
    // Adds the picture to a row; owner names the row in a note. The bytes are kept
    // under the key for the rows that name it later.
    void Add(int row, const QString& title, const QByteArray& bytes, const QString& owner,
             const QString& key);
    // Notes a picture that the file names but does not hold; later rows that name the
    // key get the same note without another look.
    void Missing(const QString& owner, const QString& picture, const QString& reason,
                 const QString& key = {});
    // Adds the note of the pictures converted, once for the whole file.
    void Finish();

private:
    struct SKept {
        ImageType type = ImageType::None;
        QByteArray bytes;
        QString picture; // when it is missing: how the note names it, and why
        QString reason;
    };

    CImportTable& m_table;
    SIntakeRules m_rules;
    QHash<QString, SKept> m_kept;
    int m_converted = 0;
};
