#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

#include <array>

class CColourSwatch;
class QCheckBox;
class QLabel;
class QPushButton;

// The main list's background and row colours, and Save View's opening of its file.
class CListViewSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CListViewSettingsPage(QWidget* parent = nullptr);

    void Read() override;
    void Write(CSettingsWriter& writer) const override;

private:
    // One stored colour: its swatch, the swatch's label and the button that changes it.
    struct SColourRow {
        const SIntSetting* key;
        QLabel* label;
        CColourSwatch* swatch;
        QPushButton* choose;
    };
    // The list's background; then the two row colours.
    static constexpr size_t kListRow = 0;

    void UpdateEnabling();
    void SetDefaults();
    void ChooseColour(const SColourRow& row);

    QCheckBox* m_useList;
    QCheckBox* m_useRows;
    std::array<SColourRow, 3> m_colours;
};
