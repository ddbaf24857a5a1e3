#include "UiTestSupport.h"
#include "browse/DataFolders.h"
#include "core/ColDoc.h"
#include "ui/app/SoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Sound files in a data folder of the test's own, looked up before the installed
// ones. Their names differ from the settings' names in case only.
constexpr std::array kOwnSounds{"DOC LOADED.wav", "my chime.wav"};

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Keeps the user's own sounds out of the lookup.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir(m_data.path()).mkpath(u"Sounds"_s));
        const QString real = FindDataFile(u"Sounds/exit.wav"_s);
        QVERIFY2(!real.isEmpty(), "the shipped sounds are missing");
        for (const char* name : kOwnSounds)
            QVERIFY(QFile::copy(real, OwnSound(QString::fromLatin1(name))));
        qputenv("VELLUMARK_DATA_DIR", m_data.path().toLocal8Bit());
    }
    void cleanupTestCase() { qunsetenv("VELLUMARK_DATA_DIR"); }

    void eventPlaysTheFileItsSettingNames_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("stored"); // null: the default name
        QTest::addColumn<int>("use");
        QTest::addColumn<QString>("played"); // empty: silence
        const QString docLoaded = OwnSound(u"DOC LOADED.wav"_s);
        const QString chime = OwnSound(u"my chime.wav"_s);
        QTest::newRow("default name, file in capitals") << "DocLoad" << QString() << 1 << docLoaded;
        QTest::newRow("stored name in capitals") << "DocSave"
                                                 << "MY CHIME" << 1 << chime;
        QTest::newRow("stored name without a file") << "DocSave"
                                                    << "gone" << 1 << QString();
        QTest::newRow("stored empty name") << "ChangeView"
                                           << "" << 1 << QString();
        QTest::newRow("close item is silent by default")
            << "ItemClose" << QString() << 1 << QString();
        QTest::newRow("sounds not used") << "DocLoad" << QString() << 0 << QString();
        QTest::newRow("unknown event") << "Nonsense"
                                       << "my chime" << 1 << QString();
    }
    void eventPlaysTheFileItsSettingNames() {
        QFETCH(QString, event);
        QFETCH(QString, stored);
        QFETCH(int, use);
        QFETCH(QString, played);
        CTestSettings settings;
        CAppSettings::Write(Settings::SoundsUse, use);
        if (!stored.isNull())
            CAppSettings::WriteString(u"Sounds"_s, event, stored);
        QStringList record;
        CSoundPlayer player([&record](const QString& path) { record << path; });
        ISoundPlayer& port = player;
        port.Play(event);
        QCOMPARE(record, played.isEmpty() ? QStringList() : QStringList{played});
    }

    // The play buttons of the settings play whatever "Use" says.
    void playNameIgnoresUse() {
        CTestSettings settings;
        CAppSettings::Write(Settings::SoundsUse, 0);
        QStringList record;
        CSoundPlayer player([&record](const QString& path) { record << path; });
        player.PlayName(u"My Chime"_s);
        player.PlayName(u"gone"_s);
        player.PlayName({});
        QCOMPARE(record, QStringList{OwnSound(u"my chime.wav"_s)});
    }

    // The user's folder comes first and hides a shipped sound of the same name.
    void availableNamesMergeTheFolders() {
        const QStringList names = CSoundPlayer().AvailableNames();
        QCOMPARE(names.mid(0, 2), (QStringList{u"DOC LOADED"_s, u"My chime"_s}));
        QCOMPARE(names
                     .filter(QRegularExpression(u"^doc loaded$"_s,
                                                QRegularExpression::CaseInsensitiveOption))
                     .size(),
                 1);
        for (const char* shipped :
             {"Doc saved", "Change view", "Exported imported", "Item open", "Exit"})
            QVERIFY2(names.contains(QLatin1StringView(shipped)), shipped);
    }

    // Opening and saving reach the sounds through the document's port.
    void documentPlaysLoadAndSave() {
        CTestSettings settings;
        CAppSettings::WriteString(u"Sounds"_s, u"DocSave"_s, u"my chime"_s);
        QStringList record;
        CSoundPlayer player([&record](const QString& path) { record << path; });
        CColDoc doc;
        doc.SetSounds(&player);
        doc.NewDocument(CollectibleKind::Coin);
        const QString file = settings.FilePath(u"coins.col"_s);
        QVERIFY(doc.SaveToFile(file));
        QVERIFY(doc.OpenDocument(file));
        QCOMPARE(record, (QStringList{OwnSound(u"my chime.wav"_s), OwnSound(u"DOC LOADED.wav"_s)}));
    }

    // The real output: without an audio device nothing is played, asked or reported.
    void silentWithoutDevice() {
        CTestSettings settings;
        CAppSettings::WriteString(u"Sounds"_s, u"DocSave"_s, u"gone"_s);
        // Qt's own probe may say that there is no sound server; nothing else may warn.
        QTest::failOnWarning(QRegularExpression(u"^(?!PulseAudioService: )"_s));
        CSoundPlayer player;
        ISoundPlayer& port = player;
        port.Play(u"DocLoad"_s);
        port.Play(u"DocSave"_s);
        player.PlayName(u"Exit"_s);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

private:
    QString OwnSound(const QString& name) const {
        return QDir::cleanPath(m_data.filePath(u"Sounds/"_s + name));
    }

    QTemporaryDir m_data;
};

QTEST_MAIN(SoundsTest)
#include "SoundsTest.moc"
