#pragma once

#include "ui/sheets/SheetPage.h"

class CNumberEdit;
class CQualityLevel;
class QLineEdit;

// A quality level entry: title, points and its comments shown as text.
class CPageQuality : public CSheetPage {
    Q_OBJECT
public:
    explicit CPageQuality(CQualityLevel& level);

    bool WriteBack() override;

private:
    CQualityLevel& m_level;
    QLineEdit* m_title;
    CNumberEdit* m_points;
};
