#pragma once

#include "core/ColDoc.h"
#include "ui/app/BackgroundPass.h"
#include "ui/app/LifecycleDialogs.h"
#include "ui/app/MessagePrompts.h"
#include "ui/app/RecentFiles.h"
#include "ui/app/SoundPlayer.h"
#include "ui/dialogs/ExchangeDialogs.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class CColMainFrame;
class CExchangeCommands;
class CInstanceHandover;
class CSearchCommands;
class CPrintCommands;
class CSettingsCommands;
struct SSettingsPorts;
class COptionsCommands;
class CViewUsingCommands;
class QMenu;

// The application: one document and one main window for the whole run. It starts
// the program, creates, opens and saves the document, and asks before a modified
// document is replaced or the window closes.
class CColApp : public QObject {
    Q_OBJECT
public:
    explicit CColApp(SLifecycleDialogs dialogs = StandardLifecycleDialogs(),
                     SExchangeDialogs exchangeDialogs = StandardExchangeDialogs());
    ~CColApp() override;

    // Creates or opens the start-up document from the command line's files; false
    // when the program is to end (the dialog was cancelled or the file not read).
    bool Start(const QStringList& files);
    // Shows the window, maximized when the settings say so.
    void ShowFrame();

    CColDoc& Doc() { return m_doc; }
    CColMainFrame& Frame() { return *m_frame; }
    CMessagePrompts& Prompts() { return m_prompts; }
    CSoundPlayer& Sounds() { return m_sounds; }

    // File New: the dialog, unless the program is starting and the settings choose
    // the kind. False when cancelled.
    bool NewDocument();
    bool OpenDocumentDialog();
    // Opens a file after the question about the current document; false when not opened.
    bool OpenFile(const QString& path);
    bool Save();
    bool SaveAs();
    // Opens a kept copy as a new untitled document; false when none was opened.
    bool RestoreBackup();
    // Files handed over by a later start: the window comes forward and opens the first.
    void AcceptHandovers(CInstanceHandover& handover);
    // Asks whether to save a modified document; false when the user cancels.
    bool SaveModified();
    // The document's name in the window's title.
    QString DocumentName() const;

private:
    // The settings dialog plays through the program's sounds and associates this program.
    SSettingsPorts SettingsPorts();
    bool CreateDocument(CollectibleKind kind);
    // Keeps the file about to be replaced as a backup, then saves over it.
    bool SaveTo(const QString& path);
    void ApplyUndoLimit();
    bool OpenExisting(const QString& path);
    // Every replacement of the document's contents: runs fill, and shows the document
    // anew when its contents were replaced, also when fill failed on the way. Until
    // then the views show nothing of it (the document tells them as it empties).
    bool ReplaceContents(const std::function<bool()>& fill);
    void ShowNewDocument();
    void UpdateTitle();
    void FillRecentFiles(QMenu& menu);
    void BindFileCommands();
    void OnCloseRequested(bool& accept);

    SLifecycleDialogs m_dialogs;
    CColDoc m_doc;
    CMessagePrompts m_prompts;
    CSoundPlayer m_sounds;
    CRecentFiles m_recentFiles;
    std::unique_ptr<IEditSheetHost> m_sheets;
    std::unique_ptr<CColMainFrame> m_frame;
    // Saves write on a thread of their own.
    std::unique_ptr<CBackgroundPass> m_savePass;
    // The commands of the view: on the selection, the lists, the view, the columns, the pictures.
    std::vector<std::unique_ptr<QObject>> m_viewCommands;
    std::unique_ptr<CExchangeCommands> m_exchangeCommands;
    std::unique_ptr<CSearchCommands> m_searchCommands;
    std::unique_ptr<CViewUsingCommands> m_viewUsingCommands;
    std::unique_ptr<CPrintCommands> m_printCommands;
    std::unique_ptr<CSettingsCommands> m_settingsCommands;
    std::unique_ptr<COptionsCommands> m_optionsCommands;
    bool m_starting = false;
};
