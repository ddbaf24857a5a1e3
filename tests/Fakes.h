#pragma once

#include "core/Interfaces.h"

#include <QStringList>

// Records what the logic tells the user and answers questions with a fixed reply.
class CRecordingPrompts : public IUserPrompts {
public:
    bool answer = true;
    QString password;
    bool givePassword = false;
    QStringList questions;
    QStringList errors;
    QStringList infos;

    bool AskYesNo(const QString& question) override {
        questions << question;
        return answer;
    }
    void ShowError(const QString& message) override { errors << message; }
    void ShowInfo(const QString& message) override { infos << message; }
    bool AskPassword(const QString&, const QString&, QString& entered) override {
        entered = password;
        return givePassword;
    }
};

class CRecordingSounds : public ISoundPlayer {
public:
    QStringList played;
    void Play(const QString& event) override { played << event; }
};

class CRecordingObserver : public IDocObserver {
public:
    std::vector<UpdateHint> hints;
    void OnUpdate(UpdateHint hint) override { hints.push_back(hint); }
};

class CRecordingProgress : public IProgress {
public:
    int range = -1;
    int steps = 0;
    bool ended = false;
    void Start(int r) override { range = r; }
    void Step() override { ++steps; }
    void End() override { ended = true; }
};
