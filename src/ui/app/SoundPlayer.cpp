/*
 * Turns an event or a sound name into a file and hands its path to an output function. Play looks
 * up the sound chosen for the event in the settings, PlayName finds the file, and m_output plays
 * it. The folders are scanned again for each lookup, so the names offered and the files found
 * follow what is on disk.
 */
#include "ui/app/SoundPlayer.h"

#include "browse/DataFolders.h"
#include "core/AppSettings.h"
#include "ui/app/SoundOutput.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;

// The events are named as their settings are.
constexpr std::array kEventSettings{
    &Settings::SoundDocLoad,   &Settings::SoundDocSave, &Settings::SoundChangeView,
    &Settings::SoundSaveView,  &Settings::SoundExport,  &Settings::SoundItemOpen,
    &Settings::SoundItemClose, &Settings::SoundExit,
};

struct SSoundFile {
    QString name;
    QString path;
};

// Cuts at the first dot and capitalizes: "door.soft.wav" becomes "Door".
QString SoundName(const QString& fileName) {
    QString name = fileName.section(u'.', 0, 0);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QList<SSoundFile> SoundFiles() {
    QList<SSoundFile> files;
    for (const QString& folder : DataFolders()) {
        const QDir sounds(folder + u"/Sounds"_s);
        const QFileInfoList found = sounds.entryInfoList({u"*.wav"_s}, QDir::Files | QDir::Readable,
                                                         QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : found) {
            const QString name = SoundName(file.fileName());
            // The first file of a name wins, so an earlier data folder overrides a later one,
            // whatever the letter case.
            const bool known = std::ranges::any_of(files, [&name](const SSoundFile& earlier) {
                return earlier.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                files.append({name, file.absoluteFilePath()});
        }
    }
    return files;
}

} // namespace

CSoundPlayer::CSoundPlayer(Output output) : m_output(std::move(output)) {
    if (!m_output) {
        m_speakers = std::make_unique<CSoundOutput>();
        // The function holds a plain pointer; m_speakers owns the object and must live as long as
        // the function is used. With an output passed in, no audio object is made.
        m_output = [speakers = m_speakers.get()](const QString& path) { speakers->Play(path); };
    }
}

// Defined here because destroying the owned CSoundOutput needs its full type.
CSoundPlayer::~CSoundPlayer() = default;

void CSoundPlayer::Play(const QString& event) {
    // The switch silences events only. PlayName doesn't check it, so the settings dialog can play
    // a sample while sounds are off.
    if (CAppSettings::Read(Settings::SoundsUse) == 0)
        return;
    const auto setting = std::ranges::find_if(kEventSettings, [&event](const SStringSetting* key) {
        return event == QLatin1StringView(key->name);
    });
    // An unknown event plays nothing. The iterator points at a pointer to the setting, hence the
    // two stars.
    if (setting != kEventSettings.end())
        PlayName(CAppSettings::Read(**setting));
}

void CSoundPlayer::PlayName(const QString& name) {
    if (name.isEmpty())
        return;
    const QString path = SoundFile(name);
    if (!path.isEmpty())
        m_output(path);
}

QStringList CSoundPlayer::AvailableNames() const {
    QStringList names;
    for (const SSoundFile& file : SoundFiles())
        names << file.name;
    return names;
}

QString CSoundPlayer::SoundFile(const QString& name) const {
    const QList<SSoundFile> files = SoundFiles();
    const auto file = std::ranges::find_if(files, [&name](const SSoundFile& candidate) {
        return candidate.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    // An empty path tells PlayName that no file has this name, for example after it was deleted.
    return file == files.end() ? QString() : file->path;
}
