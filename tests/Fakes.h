#pragma once

#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/EditSheetHost.h"
#include "core/Interfaces.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/RecordField.h"
#include "core/Stamp.h"

#include <QStringList>

#include <functional>
#include <span>
#include <vector>

// Records what the logic tells the user and answers questions with a fixed reply.
class CRecordingPrompts : public IUserPrompts {
public:
    // Yes is the default reply, so a test of a refusal has to set this to false first.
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
    // Fills in the password even when the reply is a cancel, so callers are tested on the returned
    // value and not on the text.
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
    // Starts at -1 so that a progress never started can be told from one started with a range of
    // 0.
    int range = -1;
    int steps = 0;
    bool ended = false;
    void Start(int r) override { range = r; }
    void Step() override { ++steps; }
    void End() override { ended = true; }
};

// Confirms or cancels every sheet, letting the test fill the record first.
class CFakeSheets : public IEditSheetHost {
public:
    bool confirm = true;
    // Does nothing by default but is never empty, because Run calls it without a check and an
    // empty std::function would throw.
    std::function<void(CEntryBase&)> fill = [](CEntryBase&) {};
    std::vector<SEditSheetArgs> calls;

    bool Edit(CCoin& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CBanknote& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CPoster& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CStamp& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CBook& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CCountry& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CCurrency& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CQualityLevel& r, const SEditSheetArgs& a) override { return Run(r, a); }
    bool Edit(CContact& r, const SEditSheetArgs& a) override { return Run(r, a); }
    // The fields (by cell) and values that EditItems gives every item where they differ.
    std::vector<std::pair<const char*, QVariant>> itemEdits{{"Storage", QStringLiteral("Box 9")}};
    CFieldChanges EditItems(std::span<CCollectible* const> items) override {
        edited.assign(items.begin(), items.end());
        CFieldChanges changes;
        if (!confirm)
            return changes;
        for (CCollectible* item : items) {
            for (const auto& [cell, value] : itemEdits) {
                const SFieldEdit& edit =
                    items.front()->Fields().OfCell(QLatin1StringView(cell))->access.edit;
                const QVariant before = edit.get(*item);
                if (before == value)
                    continue;
                changes.Add({item->GetKey(), &edit, before, value});
                edit.set(*item, value);
            }
        }
        return changes;
    }
    std::vector<CCollectible*> edited;

private:
    // Common path of the Edit overloads: the arguments are noted even for a cancelled sheet, while
    // the record is altered only on confirmation.
    bool Run(CEntryBase& record, const SEditSheetArgs& args) {
        calls.push_back(args);
        if (confirm)
            fill(record);
        return confirm;
    }
};
