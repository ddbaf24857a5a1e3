/*
 * Keeps a progress bar in the status bar between Start and End, with a null m_progress meaning
 * that none is shown. A Start while one is shown does nothing, nor do Step and End without one.
 */
#include "ui/frame/ProgressIndicator.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace {
// Paint updates per pass; enough for a smooth bar.
constexpr int kPaintsPerPass = 100;
} // namespace

CProgressIndicator::~CProgressIndicator() {
    End();
}

void CProgressIndicator::Start(int range) {
    if (m_progress)
        return;
    m_progress = new QProgressBar(&m_bar);
    m_progress->setObjectName(QStringLiteral("progressIndicator"));
    m_progress->setAccessibleName(QCoreApplication::translate("CProgressIndicator", "Progress"));
    m_progress->setRange(0, std::max(range, 0));
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(m_bar.fontMetrics().height());
    m_bar.addWidget(m_progress, 1);
    m_progress->show();
    m_value = 0;
    // A range of 1000 repaints at every 10th step. A range of 50 divides to 0, which is raised to
    // 1 because Step takes the remainder by it.
    m_paintEvery = std::max(1, range / kPaintsPerPass);
    // Lets the new bar appear before the pass occupies the thread, while user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CProgressIndicator::Step() {
    if (!m_progress)
        return;
    ++m_value;
    if (m_value % m_paintEvery != 0)
        return;
    m_progress->setValue(std::min(m_value, m_progress->maximum()));
    // Paints at once; update() would wait for the event loop, which may not run during the pass.
    m_progress->repaint();
}

void CProgressIndicator::End() {
    if (!m_progress)
        return;
    m_bar.removeWidget(m_progress);
    delete m_progress;
    m_progress = nullptr;
}
