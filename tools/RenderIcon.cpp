// Renders an SVG picture into a square PNG for the icon theme's fixed sizes:
//     vellumark-render-icon IN.svg SIZE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // Fonts and rendering need a platform; none has to show anything.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool sized = false;
    const int size = arguments.size() == 4 ? arguments[2].toInt(&sized) : 0;
    if (!sized || size <= 0) {
        std::fprintf(stderr, "Usage: vellumark-render-icon IN.svg SIZE OUT.png\n");
        return 2;
    }
    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s is not a picture\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();
    if (!image.save(arguments[3])) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
