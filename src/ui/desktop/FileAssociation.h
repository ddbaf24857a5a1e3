#pragma once

#include <QString>

class QWidget;

// The outcome of creating or removing the association, with the message for the user.
struct SAssociationOutcome {
    bool success = false;
    QString message;
    // What went wrong, for the curious; empty on success.
    QString details;
};

// Makes Vellumark the handler of .col files for the current user on freedesktop
// desktops: a shared-mime-info type and a desktop entry in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share), their caches refreshed and the
// default application set with xdg-mime. Nothing outside the user's folders changes.
class CFileAssociation {
public:
    // program: the executable the desktop entry starts.
    explicit CFileAssociation(QString program);

    SAssociationOutcome Create() const;
    // Removes only what Create wrote; fails when there is none of it.
    SAssociationOutcome Remove() const;

    QString DesktopEntryPath() const;
    QString MimePackagePath() const;

private:
    QString m_program;
};

// The association for the running program.
CFileAssociation RunningProgramAssociation();

// The outcome in a message box captioned "Vellumark": information on success,
// a warning with the details on failure.
void ShowAssociationOutcome(QWidget* parent, const SAssociationOutcome& outcome);
