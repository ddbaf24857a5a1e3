/*
 * Associates .col files with the program for the current user on a freedesktop desktop, and undoes
 * it again. Create copies a MIME package and an adapted desktop entry into the user's data folder,
 * refreshes the desktop's databases and makes the entry the default through xdg-mime; Remove takes
 * the same things away. The helpers pass errors as text, where empty means success, so each step
 * runs only while the error is still empty. The outcome carries the first error as its details.
 */
#include "ui/desktop/FileAssociation.h"

#include "browse/DataFolders.h"
#include "ui/app/UserMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

using namespace Qt::Literals::StringLiterals;

// Used both in the xdg-mime call and as the key searched for in mimeapps.list, so Remove finds
// what Create registered.
const QString kMimeType = u"application/x-vellumark-collection"_s;
// Serves as the name of the data file, the name of the user's entry and the id given to xdg-mime;
// the three have to agree.
const QString kDesktopId = u"vellumark.desktop"_s;
// Marks the entries Create wrote, so Remove never deletes one the user made.
const QString kMarker = u"X-Vellumark-Association=true"_s;
const QString kEntryGroup = u"[Desktop Entry]"_s;
const QString kCreated = u"Successfully associated Vellumark with .col files!\n\nA double-click "
                         u"on a .col file will now start Vellumark automatically!"_s;
const QString kRemoved = u"Successfully removed association!\n\nVellumark won't be started any "
                         u"more when double-clicking on a .col file!"_s;
const QString kFailed = u"Failed to change the .col file association.\n\nMake sure you have the "
                        u"rights to write to the registry and change file associations."_s;
// Thirty seconds for each tool, during which the calling thread is blocked.
constexpr int kToolTimeoutMs = 30000;

QString UserDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Each step gives an empty text when it worked, otherwise what went wrong.
QString ReadDataFile(const QString& relativePath, QByteArray& contents) {
    QFile file(FindDataFile(relativePath));
    // An empty name means the data file was not located and is reported like a file that cannot be
    // opened.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return u"The file %1 of Vellumark's data folder was not found."_s.arg(relativePath);
    contents = file.readAll();
    return {};
}

QString WriteFile(const QString& path, const QByteArray& contents) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return u"The folder of %1 cannot be made."_s.arg(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
    // short write leaves the previous contents in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        return u"%1 cannot be written: %2"_s.arg(path, file.errorString());
    return {};
}

QString RemoveFile(const QString& path) {
    QFile file(path);
    // A file that is already gone counts as removed.
    if (file.exists() && !file.remove())
        return u"%1 cannot be removed: %2"_s.arg(path, file.errorString());
    return {};
}

// A tool that is not installed is skipped: the desktop then reads the files itself.
QString RunTool(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        // Waiting again after the kill lets the process end before its QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        return u"%1 did not finish."_s.arg(tool);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return u"%1 failed: %2"_s.arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

// Must run after the files have been written or removed, since the tools build their databases
// from these folders. A folder that does not exist is skipped, and a failure of the first tool
// keeps the second from running.
QString RefreshDesktop() {
    const QString data = UserDataFolder();
    QString error;
    if (QFileInfo::exists(data + u"/mime"_s))
        error = RunTool(u"update-mime-database"_s, {data + u"/mime"_s});
    if (error.isEmpty() && QFileInfo::exists(data + u"/applications"_s))
        error = RunTool(u"update-desktop-database"_s, {data + u"/applications"_s});
    return error;
}

// Quoted as desktop entries want: inside the quotes '"', '`', '$' and '\' take a
// backslash, then the value's own escaping doubles each backslash; '%' is doubled
// so it is not read as a field code.
QString ExecArgument(const QString& program) {
    QString quoted = u"\""_s;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    // The doubling comes after the quoting, so it also covers the backslashes added above. The
    // path /opt/a$b/50% first becomes "/opt/a\$b/50%" and then "/opt/a\\$b/50%%"; a single
    // backslash in a path ends up as four.
    return quoted.replace(u"\\"_s, u"\\\\"_s).replace(u"%"_s, u"%%"_s);
}

// The installed entry, made to start this program by its full path, with the
// program's icon file where the icon theme may lack it.
QByteArray UserDesktopEntry(const QByteArray& installed, const QString& program) {
    const QString icon = FindDataFile(u"icons/vellumark.svg"_s);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(installed).split(u'\n')) {
        // TryExec is dropped because a desktop hides an entry whose TryExec program it cannot
        // find, while this entry starts the program by its full path.
        if (line.startsWith(u"TryExec="_s))
            continue;
        // The %f is added after the escaping, so its percent sign stays single and the desktop
        // replaces it with the file that was opened.
        if (line.startsWith(u"Exec="_s))
            lines << u"Exec="_s + ExecArgument(program) + u" %f"_s;
        else if (line.startsWith(u"Icon="_s) && !icon.isEmpty())
            lines << u"Icon="_s + QString(icon).replace(u"\\"_s, u"\\\\"_s);
        else
            lines << line;
        // The marker goes directly below the group header, which puts it inside the main group.
        // IsOwnEntry later looks for it as a whole line.
        if (line == kEntryGroup)
            lines << kMarker;
    }
    return lines.join(u'\n').toUtf8();
}

// An entry that is missing or cannot be read counts as not the program's own, so Remove leaves it
// alone.
bool IsOwnEntry(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) &&
           QString::fromUtf8(file.readAll()).split(u'\n').contains(kMarker);
}

// Takes this program's entry out of the lines for the type in the user's
// mimeapps.list, where xdg-mime wrote it; every other line stays as it was.
QString ForgetDefaultApplication() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         u"/mimeapps.list"_s;
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return u"%1 cannot be read: %2"_s.arg(path, file.errorString());
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QString prefix = kMimeType + u'=';
    bool changed = false;
    for (auto line = lines.begin(); line != lines.end();) {
        QStringList applications;
        if (line->startsWith(prefix))
            applications = line->mid(prefix.size()).split(u';', Qt::SkipEmptyParts);
        // For a line with another key the list is empty, so nothing is removed and the line is
        // passed over unchanged.
        if (applications.removeAll(kDesktopId) == 0) {
            ++line;
            continue;
        }
        changed = true;
        // With the key shortened to T, "T=vellumark.desktop;other.desktop;" becomes
        // "T=other.desktop;", while "T=vellumark.desktop;" is erased, as no application would be
        // left. The erase already returns the next line, so only the other branch advances.
        if (applications.isEmpty()) {
            line = lines.erase(line);
        } else {
            *line = prefix + applications.join(u';') + u';';
            ++line;
        }
    }
    // The list is rewritten only if an entry was taken out.
    return changed ? WriteFile(path, lines.join(u'\n').toUtf8()) : QString();
}

SAssociationOutcome Outcome(const QString& error, const QString& success) {
    if (error.isEmpty())
        return {true, success, {}};
    return {false, kFailed, error};
}

} // namespace

CFileAssociation::CFileAssociation(QString program) : m_program(std::move(program)) {}

QString CFileAssociation::DesktopEntryPath() const {
    return UserDataFolder() + u"/applications/"_s + kDesktopId;
}

QString CFileAssociation::MimePackagePath() const {
    return UserDataFolder() + u"/mime/packages/vellumark.xml"_s;
}

SAssociationOutcome CFileAssociation::Create() const {
    QByteArray mimeType;
    QByteArray entry;
    // Both data files are read before the first write, so a missing one is reported without
    // changing anything of the user's. The default is set last, when the entry it names exists and
    // the databases are up to date.
    QString error = ReadDataFile(u"desktop/vellumark.xml"_s, mimeType);
    if (error.isEmpty())
        error = ReadDataFile(u"desktop/"_s + kDesktopId, entry);
    if (error.isEmpty())
        error = WriteFile(MimePackagePath(), mimeType);
    if (error.isEmpty())
        error = WriteFile(DesktopEntryPath(), UserDesktopEntry(entry, m_program));
    if (error.isEmpty())
        error = RefreshDesktop();
    if (error.isEmpty())
        error = RunTool(u"xdg-mime"_s, {u"default"_s, kDesktopId, kMimeType});
    return Outcome(error, kCreated);
}

SAssociationOutcome CFileAssociation::Remove() const {
    // Both checks come before the first deletion, as they decide what is removed. The entry must
    // carry the marker, while the MIME package only has to exist; one of the two is enough, so a
    // removal that stopped halfway can be repeated.
    const bool entryMade = IsOwnEntry(DesktopEntryPath());
    const bool typeMade = QFileInfo::exists(MimePackagePath());
    if (!entryMade && !typeMade)
        return {false, kFailed,
                u"Vellumark has not associated itself with .col files here: neither %1 nor %2 "
                u"was written by it."_s.arg(DesktopEntryPath(), MimePackagePath())};
    QString error = typeMade ? RemoveFile(MimePackagePath()) : QString();
    if (error.isEmpty() && entryMade)
        error = RemoveFile(DesktopEntryPath());
    if (error.isEmpty())
        error = ForgetDefaultApplication();
    if (error.isEmpty())
        error = RefreshDesktop();
    return Outcome(error, kRemoved);
}

CFileAssociation RunningProgramAssociation() {
    // Needs an existing application object, because Qt works out the program's path from it.
    return CFileAssociation(QCoreApplication::applicationFilePath());
}

void ShowAssociationOutcome(QWidget* parent, const SAssociationOutcome& outcome) {
    using namespace UserMessages;
    Show(parent,
         {outcome.success ? Icon::Information : Icon::Warning, outcome.message, outcome.details});
}
