#pragma once

#include <functional>

#include "core/Types.h"

#include <QString>

// Small interfaces through which the logic reaches the user; the GUI implements
// them with widgets, tests and the command line with fakes or plain answers.

class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Start(int range) = 0;
    virtual void Step() = 0;
    virtual void End() = 0;
};

// Runs a long pass that touches no window (a save's writing) while the program
// keeps answering, and returns when it has ended. The pass reports its progress to
// the relay it is given, from whatever thread it runs on.
class IPassRunner {
public:
    virtual ~IPassRunner() = default;
    virtual void Run(const std::function<void(IProgress& relay)>& pass) = 0;
};

class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const QString& question) = 0;
    virtual void ShowError(const QString& message) = 0;
    virtual void ShowInfo(const QString& message) = 0;
    // Asks for the open password of a protected document; false when cancelled.
    virtual bool AskPassword(const QString& title, const QString& owner, QString& password) = 0;
};

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // A named sound event ("DocLoad", "DocSave", "ChangeView", ...).
    virtual void Play(const QString& event) = 0;
};

class IDocObserver {
public:
    virtual ~IDocObserver() = default;
    virtual void OnUpdate(UpdateHint hint) = 0;
};
