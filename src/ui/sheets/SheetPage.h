#pragma once

#include <QIcon>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <vector>

struct SFieldEdit;

// A field that holds nothing its value can take, with what to tell the user.
struct SFieldProblem {
    QWidget* field;
    QString message;
};

// One value a page wrote: the field by its object name, which of the page's records
// (for a record's field, with how to set it again), the value before and after.
struct SPageChange {
    QString name;
    const SFieldEdit* field = nullptr;
    std::size_t record = 0;
    QVariant before;
    QVariant after;
};
using PageChanges = std::vector<SPageChange>;

// One page of a sheet or dialog. It shows copies of the values it edits and writes
// back only what the user changed.
class CSheetPage : public QWidget {
    Q_OBJECT
public:
    CSheetPage(const QString& title, const QString& iconName, QWidget* parent = nullptr);

    const QString& Title() const { return m_title; }
    QIcon Icon() const;

    // The first field that holds nothing it can take; asked before any page writes.
    virtual std::optional<SFieldProblem> Problem() const { return std::nullopt; }
    // Writes the values the user changed; what was written.
    virtual PageChanges WriteBack() = 0;
    // The sheet opened with this page in front and is now shown.
    virtual void ShownInFront() {}
    // Tab moves through the fields in the order the layout shows them.
    void FollowLayoutTabOrder();
    // The first field Tab reaches takes the keys; false when the page has none.
    bool FocusFirstField();

signals:
    // The page asks the sheet to close as cancelled.
    void CancelRequested();

private:
    QString m_title;
    QString m_iconName;
};
