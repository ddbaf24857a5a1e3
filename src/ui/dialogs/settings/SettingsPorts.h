#pragma once

#include "ui/desktop/FileAssociation.h"
#include "ui/frame/HelpTopics.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The settings dialog's ways into parts of the program built elsewhere.
struct SSettingsPorts {
    // The names of the sound files, listed each time the dialog opens.
    std::function<QStringList()> soundNames = [] { return QStringList(); };
    std::function<void(const QString& soundName)> playSound = [](const QString&) {};
    std::function<SAssociationOutcome()> createAssociation;
    std::function<SAssociationOutcome()> removeAssociation;
    std::function<void(QWidget* parent, const QString& topic)> openHelp = &OpenHelpTopic;
    // The file of the open collection; empty before its first save.
    std::function<QString()> documentPath = [] { return QString(); };
};
