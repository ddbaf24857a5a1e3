#pragma once

#include "core/Interfaces.h"

class QProgressBar;
class QStatusBar;

// The progress bar laid over the status bar's message pane during long passes
// (loading, saving, export, import, search).
class CProgressIndicator : public IProgress {
public:
    explicit CProgressIndicator(QStatusBar& bar) : m_bar(bar) {}
    ~CProgressIndicator() override;

    void Start(int range) override;
    void Step() override;
    void End() override;
    bool IsShown() const { return m_progress != nullptr; }

private:
    QStatusBar& m_bar;
    QProgressBar* m_progress = nullptr;
    int m_value = 0;
    // Repainting at every step would cost more than the pass itself.
    int m_paintEvery = 1;
};
