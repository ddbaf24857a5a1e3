#pragma once

#include <QIcon>
#include <QWidget>

// One page of an edit sheet. It loads copies of the record's values when it is
// made and writes back only what the user changed.
class CSheetPage : public QWidget {
    Q_OBJECT
public:
    CSheetPage(const QString& title, const QString& iconName, QWidget* parent = nullptr);

    const QString& Title() const { return m_title; }
    QIcon Icon() const;

    // Writes the changed values into the record; true when anything changed.
    virtual bool WriteBack() = 0;
    // The first enabled number box that does not hold a valid number, or nullptr.
    virtual QWidget* InvalidField() const;
    // The sheet opened with this page in front and is now shown.
    virtual void ShownInFront() {}
    // Tab moves through the fields in the order the layout shows them.
    void FollowLayoutTabOrder();

signals:
    // The page asks the sheet to close as cancelled.
    void CancelRequested();

private:
    QString m_title;
    QString m_iconName;
};
