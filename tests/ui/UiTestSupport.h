#pragma once

#include "core/AppSettings.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/DocArchive.h"
#include "ui/app/LifecycleDialogs.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

// Every test keeps its settings in an INI file of its own, so nothing of the user's
// preferences is read or changed.
class CTestSettings {
public:
    // As a user who started the program before: the first start's dialog is not shown.
    CTestSettings() {
        CAppSettings::UseIniFile(m_dir.filePath(QStringLiteral("settings.ini")));
        CAppSettings::Write(Settings::FirstStartDone, 1);
    }
    ~CTestSettings() { CAppSettings::UseIniFile({}); }
    CTestSettings(const CTestSettings&) = delete;
    CTestSettings& operator=(const CTestSettings&) = delete;

    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Scripted answers in place of the file dialogs and questions of the lifecycle.
struct SScriptedDialogs {
    QString openFile;
    QString saveFile;
    std::optional<SNewCollectionChoice> newCollection;
    SaveAnswer saveAnswer = SaveAnswer::Discard;
    QString backup;
    int newCollectionAsked = 0;
    int saveAsked = 0;

    SLifecycleDialogs Dialogs() {
        return {[this](QWidget*) { return openFile; },
                [this](QWidget*, const QString&) { return saveFile; },
                [this](QWidget*) {
                    ++newCollectionAsked;
                    return newCollection;
                },
                [this](QWidget*, const QString&) {
                    ++saveAsked;
                    return saveAnswer;
                },
                [this](QWidget*, const QString&) { return backup; }};
    }
};

// A record as the document stores it, to see that nothing of it changed.
inline QByteArray Stored(CEntryBase& record) {
    QByteArray block;
    CDocArchive out(&block);
    record.Serialize(out);
    return block;
}

// Saves a coin collection of count coins, the n-th from the country "Country<n>".
inline bool SaveCoins(const QString& path, int count) {
    CColDoc doc;
    doc.SetKind(CollectibleKind::Coin);
    for (int i = 1; i <= count; ++i) {
        auto coin = std::make_unique<CCoin>();
        coin->SetIndex(static_cast<std::uint32_t>(i));
        coin->SetCountry(QStringLiteral("Country%1").arg(i));
        coin->Year().SetYear(1900 + i % 100);
        doc.Items().Append(std::move(coin));
    }
    return doc.SaveToFile(path).Succeeded();
}
