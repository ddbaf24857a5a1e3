#include "ui/app/SoundOutput.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace {
// Longer than any sound of the set, short enough that an ending program never
// seems to hang.
constexpr std::chrono::milliseconds kLongestFinish{1500};
} // namespace

CSoundOutput::CSoundOutput(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &CSoundOutput::LetFinish);
}

void CSoundOutput::Play(const QString& path) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    if (!m_effect)
        m_effect = new QSoundEffect(device, this);
    else if (m_effect->audioDevice() != device)
        m_effect->setAudioDevice(device);
    m_effect->stop();
    m_effect->setSource(QUrl::fromLocalFile(path));
    m_effect->play();
}

void CSoundOutput::LetFinish() {
    const auto sounding = [this] {
        return m_effect && (m_effect->isPlaying() || m_effect->status() == QSoundEffect::Loading);
    };
    if (!sounding())
        return;
    QEventLoop loop;
    const auto check = [&] {
        if (!sounding())
            loop.quit();
    };
    connect(m_effect, &QSoundEffect::playingChanged, &loop, check);
    connect(m_effect, &QSoundEffect::statusChanged, &loop, check);
    QTimer::singleShot(kLongestFinish, &loop, &QEventLoop::quit);
    // Nothing from the user or from other programs is taken while the sound ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}
