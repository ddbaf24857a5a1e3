#include "ui/app/BackgroundPass.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Often enough for a smooth bar, seldom enough to cost nothing.
constexpr int kShowEveryMs = 50;

// The progress of the pass as numbers any thread may set; the window's thread shows them.
class CProgressRelay : public IProgress {
public:
    void Start(int range) override {
        m_range.store(range);
        m_started.store(true);
    }
    void Step() override { ++m_steps; }
    void End() override {}

    // Moves the bar shown to where the pass is.
    void Forward(IProgress& shown) {
        if (!m_started.load())
            return;
        if (!m_shownStarted) {
            shown.Start(m_range.load());
            m_shownStarted = true;
        }
        for (const int steps = m_steps.load(); m_forwarded < steps; ++m_forwarded)
            shown.Step();
    }

private:
    std::atomic<bool> m_started{false};
    std::atomic<int> m_range{0};
    std::atomic<int> m_steps{0};
    bool m_shownStarted = false;
    int m_forwarded = 0;
};

// Lets through what looks and moves (paint, scroll, mouse clicks on bars and menus,
// the keys that move) and holds back what could start an edit: double clicks, the
// other keys and drops. The commands themselves are disabled and silenced.
class CEditHold : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
        case QEvent::Drop:
        case QEvent::ShortcutOverride:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !IsMovingKey(static_cast<QKeyEvent*>(event)->key());
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    static bool IsMovingKey(int key) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Escape:
        case Qt::Key_Alt:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void CBackgroundPass::Run(const std::function<void(IProgress& relay)>& pass) {
    std::vector<std::pair<QPointer<QAction>, bool>> held;
    if (m_window)
        for (QAction* action : m_window->findChildren<QAction*>()) {
            if (action->menu())
                continue; // the menus open; their commands are held
            // Silenced too: a change of the selection may enable it again meanwhile.
            held.emplace_back(action, action->isEnabled());
            action->blockSignals(true);
            action->setEnabled(false);
        }
    CEditHold hold;
    QCoreApplication::instance()->installEventFilter(&hold);
    CProgressRelay relay;
    QEventLoop loop;
    QTimer shower;
    QObject::connect(&shower, &QTimer::timeout, [&] { relay.Forward(m_shown); });
    shower.start(kShowEveryMs);
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            pass(relay);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    relay.Forward(m_shown);
    QCoreApplication::instance()->removeEventFilter(&hold);
    for (const auto& [action, enabled] : held)
        if (action) {
            action->setEnabled(enabled);
            action->blockSignals(false);
        }
    if (failure)
        std::rethrow_exception(failure);
}
