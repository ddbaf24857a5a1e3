#pragma once

#include <QObject>

class CColMainFrame;

// The commands that act on the image bar's picture or chart: turning, saving, copying.
class CImageCommands : public QObject {
    Q_OBJECT
public:
    explicit CImageCommands(CColMainFrame& frame);
};
