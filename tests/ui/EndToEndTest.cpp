#include "core/AppSettings.h"
#include "ui/app/InstanceHandover.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QByteArray Sha256Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// The real program on a real file: it starts, shows its window, takes a file handed
// over by a second start, and closes on a termination request without touching
// the collection.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void startsShowsAndClosesWithoutLoss() {
        QTemporaryDir dir;
        const QString collection = dir.filePath(QStringLiteral("coins.col"));
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        QCOMPARE(QProcess::execute(QStringLiteral(VELLUMARK_CLI),
                                   {QStringLiteral("generate"), collection,
                                    QStringLiteral("--kind"), QStringLiteral("coin"),
                                    QStringLiteral("--items"), QStringLiteral("200"),
                                    QStringLiteral("--images-per-item"), QStringLiteral("1")}),
                 0);
        const QByteArray before = Sha256Of(collection);
        {
            // Without the updates that opening runs, the collection stays unmodified
            // and closing asks nothing.
            QSettings initial(settings, QSettings::IniFormat);
            for (const char* update :
                 {"OpenUpdateCountries", "OpenUpdateCurrencies", "OpenAppendContactList"})
                initial.setValue(QStringLiteral("Settings/") + QLatin1StringView(update), 0);
        }

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(VELLUMARK_GUI),
                      {QStringLiteral("--settings"), settings, collection});
        QVERIFY(program.waitForStarted());

        // The window listens for handed-over files once it is shown.
        CAppSettings::UseIniFile(settings);
        CInstanceHandover handover(CAppSettings::StoreLocation());
        CAppSettings::UseIniFile({});
        QTRY_VERIFY_WITH_TIMEOUT(handover.HandOver({collection}), 30000);

        // A second start with the file hands it over and ends at once.
        QCOMPARE(QProcess::execute(QStringLiteral(VELLUMARK_GUI),
                                   {QStringLiteral("--settings"), settings, collection}),
                 0);

        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(Sha256Of(collection), before);

        // Closing wrote the placement and the list layouts.
        QSettings stored(settings, QSettings::IniFormat);
        QVERIFY(stored.contains(QStringLiteral("Settings/Width")));
        QVERIFY(stored.contains(QStringLiteral("List.1.36/LCM2-0")));
        QCOMPARE(stored.value(QStringLiteral("Recent File List/File1")).toString(),
                 QFileInfo(collection).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
