#pragma once

#include "core/Interfaces.h"

#include <QStringList>

#include <functional>
#include <memory>

class CSoundOutput;

// The document's sounds: each event plays the file its setting in section "Sounds"
// names, found in the Sounds folders of the data folders; "Use" 0 silences them.
class CSoundPlayer : public ISoundPlayer {
public:
    // Receives the path of each sound to play.
    using Output = std::function<void(const QString& path)>;

    // Without an output the sounds go to the default audio device.
    explicit CSoundPlayer(Output output = {});
    ~CSoundPlayer() override;

    void Play(const QString& event) override;
    // Plays a sound by its name, whatever "Use" says (the settings' play buttons);
    // a name without a file plays nothing.
    void PlayName(const QString& name);

    // The names of the sound files ("doc loaded.wav" is "Doc loaded"), the user's
    // own folder first; a name found again in a later folder is left out.
    QStringList AvailableNames() const;
    // The file of a sound name, compared without regard to case; empty when none.
    QString SoundFile(const QString& name) const;

private:
    std::unique_ptr<CSoundOutput> m_speakers;
    Output m_output;
};
