/*
 * Checks that making and removing the .col file association on a freedesktop-style desktop writes,
 * and takes back, a MIME package, a desktop entry and the default handler. Before a case runs,
 * init() points HOME and the XDG folders at a new temporary folder, so the association and the
 * tools it is checked with stay out of the real user's settings. The cases then call Create() or
 * Remove(), compare the reported outcome, and read the resulting files back from disk. Checks that
 * depend on desktop tools apply only where those tools are installed.
 */
#include "ui/desktop/FileAssociation.h"
#include "browse/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The messages are compared whole, so a change of wording or line breaks in the program has to be
// repeated here.
const QString kCreated = u"Successfully associated Vellumark with .col files!\n\nA double-click "
                         u"on a .col file will now start Vellumark automatically!"_s;
const QString kRemoved = u"Successfully removed association!\n\nVellumark won't be started any "
                         u"more when double-clicking on a .col file!"_s;
const QString kFailed = u"Failed to change the .col file association.\n\nMake sure you have the "
                        u"rights to write to the registry and change file associations."_s;
const QString kMimeType = u"application/x-vellumark-collection"_s;

// A file that can't be opened reads as a null text, which lets a case append to a file that may
// not exist yet.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes the parent folders first and replaces any old content. A failed QVERIFY marks the case as
// failed but returns only from this helper.
void Write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

bool HasTool(const char* tool) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// The output of a tool, or a null text when it is not installed.
QString RunTool(const QString& tool, const QStringList& arguments) {
    // Callers tell a missing tool from a silent one by isNull().
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

// Every case runs in a home folder of its own, as a desktop without a session would.
class FileAssociationTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Replacing the pointer also deletes the previous case's folder. This has to come first,
        // because Home() uses m_home.
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", m_home->path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", Home(u".local/share"_s).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Home(u".config"_s).toLocal8Bit());
        // xdg-mime picks a desktop-specific way of working from these variables; without them it
        // falls back to its generic one.
        for (const char* session : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                    "GNOME_DESKTOP_SESSION_ID"})
            qunsetenv(session);
    }

    void createRegistersTypeEntryAndDefault() {
        const CFileAssociation association(u"/opt/Vellumark/bin/vellumark"_s);
        const SAssociationOutcome outcome = association.Create();
        QVERIFY2(outcome.success, qPrintable(outcome.details));
        QCOMPARE(outcome.message, kCreated);
        QCOMPARE(association.MimePackagePath(),
                 Home(u".local/share/mime/packages/vellumark.xml"_s));
        QCOMPARE(association.DesktopEntryPath(),
                 Home(u".local/share/applications/vellumark.desktop"_s));
        QCOMPARE(Read(association.MimePackagePath()),
                 Read(FindDataFile(u"desktop/vellumark.xml"_s)));
        // Splitting into lines makes contains() demand a whole line, while filter() below finds
        // TryExec= anywhere in one.
        const QStringList entry = Read(association.DesktopEntryPath()).split(u'\n');
        QVERIFY(entry.contains(u"Exec=\"/opt/Vellumark/bin/vellumark\" %f"_s));
        QVERIFY(entry.contains(u"MimeType="_s + kMimeType + u';'));
        QVERIFY(entry.filter(u"TryExec="_s).isEmpty());
        QVERIFY(entry.contains(u"Icon="_s + FindDataFile(u"icons/vellumark.svg"_s)));

        // A globs2 line reads weight:type:glob, so the search starts at the type and leaves the
        // weight open.
        if (HasTool("update-mime-database"))
            QVERIFY(Read(Home(u".local/share/mime/globs2"_s)).contains(kMimeType + u":*.col"_s));
        if (HasTool("update-desktop-database"))
            QVERIFY(Read(Home(u".local/share/applications/mimeinfo.cache"_s))
                        .contains(kMimeType + u"=vellumark.desktop;"_s));
        const QString handler = RunTool(u"xdg-mime"_s, {u"query"_s, u"default"_s, kMimeType});
        if (!handler.isNull())
            QCOMPARE(handler.trimmed(), u"vellumark.desktop"_s);
    }

    // The program's path is quoted and escaped as desktop entries want.
    void execLineQuotesTheProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/vellumark"
                               << "Exec=\"/usr/bin/vellumark\" %f";
        QTest::newRow("spaces") << "/home/ann/My Programs/vellumark"
                                << "Exec=\"/home/ann/My Programs/vellumark\" %f";
        // Two layers of escaping add up: quoting turns $ into \$, then the string value doubles
        // the backslash to \\$, which is four backslashes in the C++ literal.
        QTest::newRow("reserved characters") << "/opt/a$b`c\"d/vellumark"
                                             << "Exec=\"/opt/a\\\\$b\\\\`c\\\\\"d/vellumark\" %f";
        // One backslash becomes two by quoting and four in the file, hence eight in the literal.
        QTest::newRow("backslash") << "/opt/a\\b/vellumark"
                                   << "Exec=\"/opt/a\\\\\\\\b/vellumark\" %f";
        // A percent sign starts a field code such as %f, so a literal one is doubled.
        QTest::newRow("percent") << "/opt/100%/vellumark"
                                 << "Exec=\"/opt/100%%/vellumark\" %f";
    }
    void execLineQuotesTheProgram() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        const CFileAssociation association(program);
        const SAssociationOutcome outcome = association.Create();
        QVERIFY2(outcome.success, qPrintable(outcome.details));
        QVERIFY(Read(association.DesktopEntryPath()).split(u'\n').contains(exec));
        // The validator prints nothing for a valid entry. Without the tool the text is null, which
        // also counts as empty.
        const QString problems =
            RunTool(u"desktop-file-validate"_s, {association.DesktopEntryPath()});
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void removeTakesBackWhatCreateWrote() {
        const CFileAssociation association(u"/usr/bin/vellumark"_s);
        QVERIFY(association.Create().success);
        // Other applications' defaults stay.
        const QString mimeApps = Home(u".config/mimeapps.list"_s);
        const QString other = u"text/plain=editor.desktop"_s;
        // The type now has two handlers in a section of its own, added after whatever Create()
        // left in the file. Remove() has to drop vellumark.desktop and keep viewer.desktop.
        Write(mimeApps, Read(mimeApps) + u"\n[Added Associations]\n"_s + other + u'\n' + kMimeType +
                            u"=viewer.desktop;vellumark.desktop;\n"_s);

        const SAssociationOutcome outcome = association.Remove();
        QVERIFY2(outcome.success, qPrintable(outcome.details));
        QCOMPARE(outcome.message, kRemoved);
        QVERIFY(!QFile::exists(association.MimePackagePath()));
        QVERIFY(!QFile::exists(association.DesktopEntryPath()));
        const QStringList lines = Read(mimeApps).split(u'\n');
        QVERIFY(lines.contains(other));
        // filter() collects the lines of every section that name the type, so this also proves
        // that no default entry for it is left.
        QCOMPARE(lines.filter(kMimeType), QStringList{kMimeType + u"=viewer.desktop;"_s});
        if (HasTool("update-mime-database"))
            QVERIFY(!Read(Home(u".local/share/mime/globs2"_s)).contains(kMimeType));
    }

    // Nothing was created: the failure is reported and a desktop entry the user made
    // under the same name stays.
    void removeWithoutAssociationFails() {
        const CFileAssociation association(u"/usr/bin/vellumark"_s);
        const QString own = u"[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n"_s;
        // Only the desktop entry exists here, without the MIME package, and that must not pass for
        // an association of the program's own.
        Write(association.DesktopEntryPath(), own);
        const SAssociationOutcome outcome = association.Remove();
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, kFailed);
        QVERIFY(!outcome.details.isEmpty());
        QCOMPARE(Read(association.DesktopEntryPath()), own);
    }

    void createFailsWhereItCannotWrite() {
        // A plain file in place of a parent folder stops folder creation even for root, whom
        // permission bits would not hold back.
        Write(Home(u"blocked"_s), u"a file, not a folder"_s);
        qputenv("XDG_DATA_HOME", Home(u"blocked/share"_s).toLocal8Bit());
        const SAssociationOutcome outcome = CFileAssociation(u"/usr/bin/vellumark"_s).Create();
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, kFailed);
        QVERIFY(outcome.details.contains(u"blocked/share"_s));
    }

private:
    // Only joins the paths; nothing is created on disk.
    QString Home(const QString& relative) const { return m_home->filePath(relative); }

    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(FileAssociationTest)
#include "FileAssociationTest.moc"
