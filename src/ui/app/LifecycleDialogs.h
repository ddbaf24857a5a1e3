#pragma once

#include "core/Types.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What File New's dialog answered: a kind to create, or an existing file to open.
struct SNewCollectionChoice {
    CollectibleKind kind = CollectibleKind::Coin;
    QString existingFile;
};

enum class SaveAnswer { Save, Discard, Cancel };

// The dialogs through which the document's lifecycle asks the user; the tests put
// scripted answers in their place.
struct SLifecycleDialogs {
    // An existing collection file; empty when cancelled.
    std::function<QString(QWidget*)> openFile;
    // A file to save to, proposing a name; empty when cancelled.
    std::function<QString(QWidget*, const QString& proposed)> saveFile;
    // Nothing when cancelled.
    std::function<std::optional<SNewCollectionChoice>(QWidget*)> newCollection;
    // "Save changes to <name>?"
    std::function<SaveAnswer(QWidget*, const QString& name)> askSave;
    // A kept copy to open, starting with those of the collection name; empty when cancelled.
    std::function<QString(QWidget*, const QString& collectionName)> chooseBackup;
};

// The real dialogs.
SLifecycleDialogs StandardLifecycleDialogs();
