#pragma once

#include "ui/sheets/DialogShell.h"

#include <functional>
#include <optional>

// The frame of every edit sheet: the pages as tabs with their pictures, OK and
// Cancel, the "ItemOpen" and "ItemClose" sounds and the position kept in "DlgItem".
// The keys start in the first field of the front page.
class CItemSheet : public CDialogShell {
    Q_OBJECT
public:
    using SoundPlayer = std::function<void(const QString& event)>;

    CItemSheet(const QString& title, const QString& iconName, SoundPlayer sounds,
               QWidget* parent = nullptr);
    ~CItemSheet() override;

    // The first tab's title (the collectible kind's name).
    void SetFirstTabTitle(const QString& title);
    void SetStartPage(CSheetPage* page) { m_startPage = page; }

    // Runs modally; on OK every page writes back what changed. Nothing when cancelled.
    std::optional<PageChanges> Run();

protected:
    void showEvent(QShowEvent* event) override;

private:
    SoundPlayer m_sounds;
    CSheetPage* m_startPage = nullptr;
    bool m_shown = false;
};
