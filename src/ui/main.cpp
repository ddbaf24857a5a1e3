#include "core/AppSettings.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vellumark");
    QApplication::setApplicationName("Vellumark");
    QMainWindow window;
    window.setWindowTitle("Vellumark");
    auto* label =
        new QLabel(QObject::tr("Vellumark: the collection window is on its way."), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(CAppSettings::Read(Settings::Width), CAppSettings::Read(Settings::Height));
    window.show();
    return QApplication::exec();
}
