#include "ui/app/ColApp.h"

#include "browse/BrowseDatabases.h"
#include "core/AppSettings.h"
#include "core/Backups.h"
#include "core/PictureFile.h"
#include "ui/app/InstanceHandover.h"
#include "ui/app/SettingsNotifier.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/commands/MenuBuilder.h"
#include "ui/desktop/FileAssociation.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ExchangeCommands.h"
#include "ui/dialogs/OptionsCommands.h"
#include "ui/dialogs/SearchCommands.h"
#include "ui/dialogs/ViewUsingCommands.h"
#include "ui/dialogs/settings/SettingsCommands.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/frame/ProgressIndicator.h"
#include "ui/print/PrintCommands.h"
#include "ui/sheets/EditSheetHost.h"
#include "ui/view/ColView.h"
#include "ui/view/ColumnCommands.h"
#include "ui/view/ImageCommands.h"
#include "ui/view/ListCommands.h"
#include "ui/view/SelectionCommands.h"
#include "ui/view/ViewCommands.h"
#include "ui/view/WaitCursor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// How often a close asked during a load or save is tried again.
constexpr int kCloseRetryMs = 100;

// Flags and continents are found before the first document is read.
CFlagsDb& InstalledFlags() {
    // Runs as an argument of the window's constructor, in the initializer list of CColApp; the
    // constructor's body would be too late, because the window takes the flags when it is built.
    InstallBrowseDatabases();
    return SharedFlagsDb();
}

} // namespace

CColApp::CColApp(SLifecycleDialogs dialogs, SExchangeDialogs exchangeDialogs)
    : m_dialogs(std::move(dialogs)),
      m_frame(std::make_unique<CColMainFrame>(m_doc, InstalledFlags())) {
    m_prompts.SetParent(m_frame.get());
    m_sheets = std::make_unique<CEditSheetHost>(m_doc, *m_frame);
    m_doc.SetPrompts(&m_prompts);
    m_doc.SetSounds(&m_sounds);
    m_doc.SetProgress(&m_frame->Progress());
    m_savePass = std::make_unique<CBackgroundPass>(*m_frame, m_frame->Progress());
    m_doc.SetPassRunner(m_savePass.get());
    m_doc.SetEditSheetHost(m_sheets.get());
    m_frame->Menus().SetRecentFilesFiller([this](QMenu& menu) { FillRecentFiles(menu); });
    m_viewCommands.push_back(std::make_unique<CSelectionCommands>(m_doc, *m_frame));
    m_viewCommands.push_back(std::make_unique<CListCommands>(m_doc, *m_frame));
    m_viewCommands.push_back(std::make_unique<CViewCommands>(m_doc, *m_frame));
    m_viewCommands.push_back(std::make_unique<CColumnCommands>(m_doc, *m_frame));
    m_viewCommands.push_back(std::make_unique<CImageCommands>(*m_frame));
    m_exchangeCommands =
        std::make_unique<CExchangeCommands>(m_doc, *m_frame, std::move(exchangeDialogs));
    m_exchangeCommands->SetDocumentMaker(
        [this](CollectibleKind kind) { return SaveModified() && CreateDocument(kind); });
    m_searchCommands = std::make_unique<CSearchCommands>(m_doc, *m_frame);
    m_viewUsingCommands = std::make_unique<CViewUsingCommands>(m_doc, *m_frame);
    m_printCommands = std::make_unique<CPrintCommands>(m_doc, *m_frame);
    m_settingsCommands = std::make_unique<CSettingsCommands>(m_doc, *m_frame, SettingsPorts());
    m_optionsCommands = std::make_unique<COptionsCommands>(m_doc, *m_frame);
    connect(m_frame.get(), &CColMainFrame::CloseRequested, this, &CColApp::OnCloseRequested);
    connect(m_frame.get(), &CColMainFrame::FilesDropped, this, [this](const QStringList& files) {
        for (const QString& file : files)
            OpenFile(file);
    });
    BindFileCommands();
    ApplyUndoLimit();
    connect(&CSettingsNotifier::Instance(), &CSettingsNotifier::Changed, this,
            [this](const QString& section, const QString& name) {
                if (CSettingsNotifier::IsKey(Settings::UndoLimit, section, name))
                    ApplyUndoLimit();
            });
    m_frame->RestorePlacement();
}

// Runs once at construction and again when the notifier names this key, so a new limit holds
// without a restart. A stored -3 gives 1, a stored 20 stays 20.
void CColApp::ApplyUndoLimit() {
    // A typed 0 or less would keep no step at all: one is the least undo keeps.
    m_doc.SetUndoLimit(std::max(1, CAppSettings::Read(Settings::UndoLimit)));
}

SSettingsPorts CColApp::SettingsPorts() {
    SSettingsPorts ports;
    ports.soundNames = [this] { return m_sounds.AvailableNames(); };
    ports.playSound = [this](const QString& name) { m_sounds.PlayName(name); };
    ports.documentPath = [this] { return m_doc.PathName(); };
    ports.createAssociation = [] { return RunningProgramAssociation().Create(); };
    ports.removeAssociation = [] { return RunningProgramAssociation().Remove(); };
    return ports;
}

// The view commands were built on a reference to the window, so they go while it still exists. The
// document is declared before the window and outlives it.
CColApp::~CColApp() {
    m_viewCommands.clear();
    m_frame.reset();
}

bool CColApp::Start(const QStringList& files) {
    // Set back when Start returns, by whichever path, so that a later File New asks again. Only
    // the first file is opened, as there is one document.
    QScopedValueRollback starting(m_starting, true);
    if (files.isEmpty())
        return NewDocument();
    return OpenExisting(files.front());
}

void CColApp::ShowFrame() {
    if (CAppSettings::Read(Settings::Maximized) != 0 ||
        CAppSettings::Read(Settings::MaximizeAtStartUp) != 0)
        m_frame->showMaximized();
    else
        m_frame->show();
}

bool CColApp::NewDocument() {
    // The very first start asks, with the sample collection at hand; cancelled, it
    // makes what a start without the dialog makes.
    const bool firstStart =
        m_starting && !CAppSettings::HasValue(QString::fromLatin1(Settings::FirstStartDone.section),
                                              QString::fromLatin1(Settings::FirstStartDone.name));
    const auto startupKind = [this] {
        return CColDoc::StartupKind(CAppSettings::Read(Settings::StartupKindIndex))
            .value_or(m_doc.Kind());
    };
    if (firstStart)
        CAppSettings::Write(Settings::FirstStartDone, 1);
    else if (m_starting && CAppSettings::Read(Settings::SkipStartupDialog) != 0)
        return CreateDocument(startupKind());
    if (!m_starting && !SaveModified())
        return false;
    const std::optional<SNewCollectionChoice> choice = m_dialogs.newCollection(m_frame.get());
    if (!choice)
        return firstStart && CreateDocument(startupKind());
    if (!choice->existingFile.isEmpty())
        return OpenExisting(choice->existingFile);
    return CreateDocument(choice->kind);
}

bool CColApp::CreateDocument(CollectibleKind kind) {
    return ReplaceContents([this, kind] {
        m_doc.NewDocument(kind);
        return true;
    });
}

bool CColApp::ReplaceContents(const std::function<bool()>& fill) {
    const std::uint64_t replaced = m_doc.ContentsReplaced();
    bool filled = false;
    {
        CWaitCursor wait;
        filled = fill();
    }
    if (m_doc.ContentsReplaced() != replaced)
        ShowNewDocument();
    return filled;
}

bool CColApp::OpenDocumentDialog() {
    // The question comes before the file dialog. After the answer Discard, a cancelled file dialog
    // still leaves the modified document in place, with nothing lost.
    if (!SaveModified())
        return false;
    const QString path = m_dialogs.openFile(m_frame.get());
    return !path.isEmpty() && OpenExisting(path);
}

bool CColApp::OpenFile(const QString& path) {
    return SaveModified() && OpenExisting(path);
}

bool CColApp::OpenExisting(const QString& path) {
    // A failed load still shows what it read, detached from the file.
    const bool opened = ReplaceContents([this, &path] {
        const bool read = m_doc.OpenDocument(QFileInfo(path).absoluteFilePath());
        if (read)
            m_recentFiles.Add(path);
        return read;
    });
    return opened;
}

void CColApp::ShowNewDocument() {
    m_frame->RebuildMenus();
    m_frame->View().InitialUpdate();
    UpdateTitle();
}

bool CColApp::Save() {
    // An untitled document has no file to write to, so Save turns into SaveAs, which updates the
    // title itself.
    if (m_doc.PathName().isEmpty())
        return SaveAs();
    const bool saved = SaveTo(m_doc.PathName());
    UpdateTitle();
    return saved;
}

bool CColApp::SaveTo(const QString& path) {
    // The file on disk already holds the collection byte for byte: nothing to write,
    // and no backup of the same file again.
    if (const CPictureFile* file = m_doc.PictureFile();
        !m_doc.IsModified() && file && file->Path() == path && path == m_doc.PathName() &&
        !file->ReplacedOrChanged())
        return true;
    constexpr qint64 kGigabyte = 1024LL * 1024 * 1024;
    // A backup that cannot be written is told, and the save goes on.
    if (const COutcome backup = Backups::KeepPrevious(
            path, CAppSettings::Read(Settings::BackupCount), QDateTime::currentDateTime(),
            CAppSettings::Read(Settings::BackupSizeGb) * kGigabyte);
        !backup)
        m_frame->ShowStatus(backup.Message());
    return m_doc.SaveToFile(path).Succeeded();
}

bool CColApp::SaveAs() {
    // An untitled document is proposed in the home folder under its title name, for example
    // "Untitled.col"; a named one is proposed under its present path.
    const QString proposed = m_doc.PathName().isEmpty()
                                 ? QDir::home().filePath(DocumentName() + QStringLiteral(".col"))
                                 : m_doc.PathName();
    const QString path = m_dialogs.saveFile(m_frame.get(), proposed);
    if (path.isEmpty())
        return false;
    const bool saved = SaveTo(path);
    // A failed save leaves the recent files and the menus alone; only the title is refreshed in
    // both cases.
    if (saved) {
        m_recentFiles.Add(path);
        m_frame->RebuildMenus();
    }
    UpdateTitle();
    return saved;
}

bool CColApp::RestoreBackup() {
    if (!SaveModified())
        return false;
    const QString name =
        m_doc.PathName().isEmpty() ? QString() : Backups::CollectionName(m_doc.PathName());
    const QString backup = m_dialogs.chooseBackup(m_frame.get(), name);
    if (backup.isEmpty())
        return false;
    const std::uint64_t replaced = m_doc.ContentsReplaced();
    return ReplaceContents([this, &backup, replaced] {
        const bool opened = m_doc.OpenDocument(backup);
        if (m_doc.ContentsReplaced() == replaced)
            return false;
        // Never saved over the kept copy nor the collection's file without a name
        // chosen, and never closed without the question.
        m_doc.SetPathName({});
        m_doc.SetModified(true);
        return opened;
    });
}

void CColApp::AcceptHandovers(CInstanceHandover& handover) {
    connect(&handover, &CInstanceHandover::FilesReceived, this, [this](const QStringList& files) {
        m_frame->activateWindow();
        m_frame->raise();
        OpenFile(files.front());
    });
}

bool CColApp::SaveModified() {
    if (!m_doc.IsModified())
        return true;
    switch (m_dialogs.askSave(m_frame.get(), DocumentName())) {
    case SaveAnswer::Save:
        // A failed save, or a cancelled Save As dialog for an untitled document, counts as a
        // cancel, so the caller doesn't go on to replace or close unsaved contents.
        return Save();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

QString CColApp::DocumentName() const {
    return m_doc.PathName().isEmpty() ? tr("Untitled") : QFileInfo(m_doc.PathName()).fileName();
}

void CColApp::UpdateTitle() {
    // Qt shows "[*]" as an asterisk while the window is marked modified and hides it otherwise.
    // The title is set first because setWindowModified expects the placeholder to be there.
    m_frame->setWindowTitle(DocumentName() + QStringLiteral("[*] - Vellumark"));
    m_frame->setWindowModified(m_doc.IsModified());
}

void CColApp::FillRecentFiles(QMenu& menu) {
    const QStringList files = m_recentFiles.Read();
    for (int i = 0; i < files.size(); ++i) {
        // The number is filled in first and the path last, so a "%1" inside a path is not taken
        // for a placeholder. The first entry reads "&1" and the path, which makes 1 its access
        // key.
        QAction* action = menu.addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
        // The object name carries the command number: the third entry, with i = 2, gets
        // RecentFileFirst + 2.
        action->setObjectName(
            QStringLiteral("command%1").arg(static_cast<int>(CommandId::RecentFileFirst) + i));
        // Copied for the handler, since the list is gone by the time the entry is chosen.
        const QString file = files[i];
        connect(action, &QAction::triggered, this, [this, file] {
            // An entry goes only when opening failed and the file no longer exists. A file that is
            // present but unreadable, or whose opening was cancelled at the save question, stays
            // listed.
            if (!OpenFile(file) && !QFileInfo::exists(file)) {
                m_recentFiles.Remove(file);
                m_frame->RebuildMenus();
            }
        });
    }
    if (files.isEmpty())
        menu.addAction(tr("Recent File"))->setEnabled(false);
}

void CColApp::BindFileCommands() {
    using enum CommandId;
    CCommandRegistry& commands = m_frame->Commands();
    commands.SetHandler(FileNew, [this] { NewDocument(); });
    commands.SetHandler(FileOpen, [this] { OpenDocumentDialog(); });
    commands.SetHandler(FileSave, [this] { Save(); });
    commands.SetHandler(FileSaveAs, [this] { SaveAs(); });
    // The using enum above makes RestoreBackup name the command in this scope, so the method needs
    // this-> to be reached.
    commands.SetHandler(RestoreBackup, [this] { this->RestoreBackup(); });
    commands.SetHandler(Exit, [this] { m_frame->close(); });
    commands.SetHandler(About, [this] { CAboutDialog(m_frame.get()).exec(); });
}

void CColApp::OnCloseRequested(bool& accept) {
    // The window stays until a load or save that is running has ended, and then closes:
    // a request to end (a termination signal among them) is not lost.
    if (m_doc.IsBusy()) {
        accept = false;
        QTimer::singleShot(kCloseRetryMs, m_frame.get(), [this] { m_frame->close(); });
        return;
    }
    accept = SaveModified();
    if (accept)
        m_doc.PlaySound(QStringLiteral("Exit"));
}
