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
