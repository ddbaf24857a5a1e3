#pragma once

#include <QObject>

class QSoundEffect;

// Plays sound files on the default audio device, asynchronously; a new sound cuts
// off the one playing. Without a device nothing is played and nothing reported.
class CSoundOutput : public QObject {
    Q_OBJECT
public:
    explicit CSoundOutput(QObject* parent = nullptr);

    void Play(const QString& path);

private:
    // The window is gone when the program ends, so the exit sound may finish.
    void LetFinish();

    QSoundEffect* m_effect = nullptr; // made for the first sound
};
