#pragma once

#include "core/Interfaces.h"

#include <QPointer>

class QWidget;

// Runs a save's writing on a thread of its own while the window keeps painting,
// scrolling and opening menus. The window's commands are disabled meanwhile, so
// that no edit starts before the pass has ended; the progress bar follows the pass.
class CBackgroundPass : public IPassRunner {
public:
    CBackgroundPass(QWidget& window, IProgress& shown) : m_window(&window), m_shown(shown) {}

    void Run(const std::function<void(IProgress& relay)>& pass) override;

private:
    QPointer<QWidget> m_window;
    IProgress& m_shown;
};
