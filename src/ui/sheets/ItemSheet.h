#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class CSheetPage;
class QTabWidget;

// The frame of every edit sheet: the pages as tabs with their pictures, OK and
// Cancel with icons, the product's web site at the left, the "ItemOpen" and
// "ItemClose" sounds and the position kept in "DlgItem".
class CItemSheet : public QDialog {
    Q_OBJECT
public:
    using SoundPlayer = std::function<void(const QString& event)>;
    // Shows a message about a field (a number box that holds no number).
    using FieldMessage = std::function<void(const QString& message)>;

    CItemSheet(const QString& title, const QString& iconName, SoundPlayer sounds,
               FieldMessage fieldMessage, QWidget* parent = nullptr);
    ~CItemSheet() override;

    void AddPage(CSheetPage* page);
    // The first tab's title (the collectible kind's name).
    void SetFirstTabTitle(const QString& title);
    void SetStartPage(CSheetPage* page) { m_startPage = page; }
    QTabWidget& Tabs() { return *m_tabs; }
    const std::vector<CSheetPage*>& Pages() const { return m_pages; }

    // Runs modally; on OK every page writes back. True when confirmed and at least
    // one value changed.
    bool Run();
    // The user closed the sheet with OK.
    bool IsConfirmed() const { return result() == QDialog::Accepted; }

public slots:
    // OK: refused while a number box holds no number.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StorePosition() const;

    QTabWidget* m_tabs;
    SoundPlayer m_sounds;
    FieldMessage m_fieldMessage;
    std::vector<CSheetPage*> m_pages;
    CSheetPage* m_startPage = nullptr;
    bool m_shown = false;
};
