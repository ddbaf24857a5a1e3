#pragma once

#include "core/Types.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QLabel;

// Asks which kind of collection File New creates, or which existing file to open;
// the sample collection is one click away.
class CNewCollectionDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for an existing collection's file; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit CNewCollectionDialog(FileChooser chooseFile, QWidget* parent = nullptr);

    CollectibleKind Kind() const { return m_kind; }
    // The existing file chosen through "O&pen existing ..." or the sample collection's;
    // empty otherwise.
    const QString& FileName() const { return m_fileName; }

private:
    void ChooseKind(CollectibleKind kind);
    void OpenExisting();
    void OpenSample();

    FileChooser m_chooseFile;
    QButtonGroup* m_kinds;
    QLabel* m_picture;
    CollectibleKind m_kind = CollectibleKind::Coin;
    QString m_fileName;
};
