#pragma once

#include "core/Collection.h"
#include "core/Interfaces.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the open dialog shows of a file before the document is touched.
struct SDocPeek {
    std::uint8_t version = 0;
    QString comments;
    QString owner;
    QString title;
    QString password;
};

// Keys of the hits of the last search, per list, and its keyword.
struct SSearchResults {
    QString keyword;
    std::vector<std::uint32_t> items;
    std::vector<std::uint32_t> currencies;
    std::vector<std::uint32_t> countries;
    std::vector<std::uint32_t> qualityLevels;
    std::vector<std::uint32_t> contacts;

    void Clear() { *this = SSearchResults(); }
};

// The one document: a collection with its file, flags and the interfaces
// through which it reaches the user.
class CColDoc : public CCollection {
public:
    static const QString kLoadSaveFailed;
    static const QString kUnexpectedFormat;

    CColDoc();

    void SetProgress(IProgress* progress) { m_progress = progress; }
    void SetPrompts(IUserPrompts* prompts) { m_prompts = prompts; }
    void SetSounds(ISoundPlayer* sounds) { m_sounds = sounds; }
    void SetEditSheetHost(IEditSheetHost* host) { m_sheets = host; }
    IProgress* Progress() const { return m_progress; }
    IUserPrompts* Prompts() const { return m_prompts; }
    IEditSheetHost* EditSheetHost() const { return m_sheets; }
    void AddObserver(IDocObserver* observer);
    void RemoveObserver(IDocObserver* observer);
    void UpdateAllViews(UpdateHint hint);
    void PlaySound(const QString& event);

    // The body of a save or load. On loading the document is emptied first and the
    // lists are sorted after reading. A short stream throws CArchiveException.
    bool Serialize(CDocArchive& ar);
    // Writes a temporary file beside the target and renames it over the target.
    bool SaveToFile(const QString& path);
    // A load that fails keeps what was read but forgets the file's name.
    bool LoadFromFile(const QString& path);
    // Reads the version and the four option strings without touching the document.
    static std::optional<SDocPeek> Peek(const QString& path);

    const QString& PathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }
    // Reason of the last failed load or save.
    const QString& LastError() const { return m_lastError; }
    // Version byte of the file last read or written.
    std::uint8_t FileVersion() const { return m_fileVersion; }

    ViewKind CurrentView() const { return m_view; }
    // Ignored while busy or when the view is current; plays "ChangeView".
    void SetCurrentView(ViewKind view, bool notify);
    bool IsBusy() const { return m_busy; }
    bool IsBulkAdd() const { return m_bulkAdd; }
    void SetBulkAdd(bool on) { m_bulkAdd = on; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    bool IsProtected() const { return !Options().password.isEmpty(); }
    // Checks an entered password; after a match the older stored form is replaced by the hash.
    bool CheckPassword(const QString& entered);
    // Stores the hash of a new password; an empty one removes the protection.
    void SetPassword(const QString& password);

    SSearchResults& SearchResults() { return m_search; }
    const SSearchResults& SearchResults() const { return m_search; }

    void Clear() override;

private:
    bool Store(CDocArchive& ar);
    bool Load(CDocArchive& ar);
    bool SerializeLists(CDocArchive& ar, bool withContacts);
    void SortAfterLoad(bool withContacts);
    std::uint32_t TotalEntries() const;
    void Fail(const QString& message);

    IProgress* m_progress = nullptr;
    IUserPrompts* m_prompts = nullptr;
    ISoundPlayer* m_sounds = nullptr;
    IEditSheetHost* m_sheets = nullptr;
    std::vector<IDocObserver*> m_observers;

    QString m_pathName;
    QString m_lastError;
    std::uint8_t m_fileVersion = 0;
    ViewKind m_view = ViewKind::Collection;
    bool m_busy = false;
    bool m_bulkAdd = false;
    bool m_modified = false;
    SSearchResults m_search;
};
