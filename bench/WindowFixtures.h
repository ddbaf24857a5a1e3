#pragma once

#include "BenchFixtures.h"

#include "ui/app/ColApp.h"
#include "ui/frame/ColMainFrame.h"

#include <QApplication>

#include <functional>
#include <memory>

// Shared by the window's benchmark programs: the real window on a collection file.
namespace bench {

// The collection file the window opens.
inline QString& CollectionFile() {
    static QString path;
    return path;
}

// The window on the collection file, 1280 by 800, shown.
inline std::unique_ptr<CColApp> OpenWindow() {
    auto app = std::make_unique<CColApp>();
    app->Start({CollectionFile()});
    app->Frame().resize(1280, 800);
    app->ShowFrame();
    QCoreApplication::processEvents();
    return app;
}

// One window for all the benchmarks of a program, opened by the first of them (then
// prepare runs on it). It is closed before the application ends: a window left to the
// statics would be torn down after QApplication, which crashes at exit.
inline CColApp& SharedWindow(const std::function<void(CColApp&)>& prepare = {}) {
    static CColApp* const app = [&prepare] {
        std::shared_ptr<CColApp> opened = OpenWindow();
        if (prepare)
            prepare(*opened);
        KeptUntilExit().push_back(opened);
        return opened.get();
    }();
    return *app;
}

// main() of a window's benchmark program: the collection file holds what fill puts
// into a document.
inline int WindowMain(int argc, char** argv, const std::function<void(CColDoc&)>& fill) {
    return Main<QApplication>(argc, argv, [&fill](const QTemporaryDir& dir) {
        CollectionFile() = dir.filePath(QStringLiteral("coins.col"));
        CColDoc doc;
        fill(doc);
        doc.SaveToFile(CollectionFile());
    });
}

} // namespace bench
