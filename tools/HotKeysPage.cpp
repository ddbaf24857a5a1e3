// Rewrites the key table of the hot-keys help page from the command table:
//     vellumark-hot-keys-page data/help/hot_keys.htm
#include "ui/help/HotKeysPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as an argument, so 2 means one page. Wrong usage ends with 2,
    // trouble with the page with 1.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage: vellumark-hot-keys-page PAGE\n");
        return 2;
    }
    QFile in(arguments[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s cannot be read\n", qPrintable(arguments[1]));
        return 1;
    }
    // Without the markers there is no result, and the program ends before it opens the page for
    // writing.
    const std::optional<QString> page = WithCurrentHotKeys(QString::fromUtf8(in.readAll()));
    if (!page) {
        std::fprintf(stderr, "%s lacks the key table's markers\n", qPrintable(arguments[1]));
        return 1;
    }
    // Writes to a temporary file that replaces the page only on commit, so a failed write leaves
    // the old page whole.
    QSaveFile out(arguments[1]);
    const QByteArray bytes = page->toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
