#pragma once

#include "core/Collection.h"
#include "core/Interfaces.h"
#include "core/Outcome.h"
#include "core/UndoStack.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// What the open dialog shows of a file before the document is touched.
struct SDocPeek {
    std::uint8_t version = 0;
    QString comments;
    QString owner;
    QString title;
    QString password;
    // Items stored, when the file is readable that far.
    std::optional<std::uint32_t> items;
};

// One hit of a search: the list it was found in (nothing for an item) and its key.
struct SSearchHit {
    std::optional<EntryType> list;
    std::uint32_t key = 0;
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
    std::size_t HitCount() const;
    // The hits are numbered through the lists in this order: items, currencies,
    // countries, quality levels, contacts. Nothing past the last.
    std::optional<SSearchHit> HitAt(std::size_t index) const;
};

// What becomes of the items that name an entry whose title an edit changed.
enum class RenameFollow {
    // They keep naming the former title.
    EntryOnly,
    // They name the new title.
    Items,
    // They name the new title, and the entry folds into the other entry of that title.
    Merge,
};

// The one document: a collection with its file, flags and the interfaces
// through which it reaches the user.
class CPictureFile;
struct SStoredPicture;

class CColDoc : public CCollection {
public:
    // The first sentences of a failed load or save; the reason and what became of
    // the file on disk follow on lines of their own.
    static const QString kLoadSaveFailed;
    static const QString kUnexpectedFormat;

    CColDoc();

    void SetProgress(IProgress* progress) { m_progress = progress; }
    // Where a save's writing runs; in the calling thread without one.
    void SetPassRunner(IPassRunner* runner) { m_passRunner = runner; }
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
    COutcome SaveToFile(const QString& path);
    // A load that fails keeps what was read but forgets the file's name.
    COutcome LoadFromFile(const QString& path);
    // Reads the version and the four option strings without touching the document.
    static std::optional<SDocPeek> Peek(const QString& path);

    const QString& PathName() const { return m_pathName; }
    void SetPathName(const QString& path) { m_pathName = path; }
    // Counts the times the contents were emptied (new documents, loads, failed ones
    // included): a window shows the document again when this changed.
    std::uint64_t ContentsReplaced() const { return m_contentsReplaced; }
    // The file last read or written, which the pictures are read from; nothing
    // before the first.
    const CPictureFile* PictureFile() const { return m_pictureFile.get(); }
    // Version byte of the file last read or written.
    std::uint8_t FileVersion() const { return m_fileVersion; }

    ViewKind CurrentView() const { return m_view; }
    // Ignored while busy or when the view is current; plays "ChangeView".
    void SetCurrentView(ViewKind view, bool notify);
    bool IsBusy() const { return m_busy; }
    bool IsBulkAdd() const { return m_bulkAdd; }
    void SetBulkAdd(bool on) { m_bulkAdd = on; }
    // Differs from the file: the history is not at the step that was saved.
    bool IsModified() const { return m_modified; }
    // True: no step of the history is the file's state any more. False: the present
    // step is.
    void SetModified(bool modified);

    // --- History: every change below is one step that can be undone and redone.

    const CUndoStack& History() const { return m_history; }
    // Steps kept before the oldest are dropped; none by default.
    void SetUndoLimit(int steps);
    // One step back or forth; false when there is none. The panes get HistoryMoved.
    bool Undo();
    bool Redo();
    // Undoes or redoes until that many steps are done, with one refresh.
    void GoToStep(int index);
    // The elements the last undo or redo brought back or changed.
    const SHistoryEffect& LastHistoryEffect() const { return m_lastEffect; }

    bool IsProtected() const { return !Options().password.isEmpty(); }
    // Checks an entered password; after a match the older stored form is replaced by the hash.
    bool CheckPassword(const QString& entered);
    // Stores the hash of a new password; an empty one removes the protection.
    void SetPassword(const QString& password);

    // --- Operations on the collection; each change marks the document modified and
    // refreshes the views.

    // Adds a collectible or an entry through its edit sheet; false when cancelled.
    bool AddNewItem();
    bool AddNewEntry(EntryType type);
    // Opens the edit sheet of an existing item or entry; false when nothing changed.
    bool EditItem(std::uint32_t key, const SEditSheetArgs& args);
    // A sheet that changed the entry's title asks what becomes of the items that name
    // the former one (how many: itemsNaming); no asker keeps them as they are.
    using RenameAsker = std::function<RenameFollow(const CEntryBase& entry,
                                                   const QString& formerTitle, int itemsNaming)>;
    bool EditEntry(EntryType type, std::uint32_t key, const SEditSheetArgs& args,
                   const RenameAsker& ask = {});
    // One sheet for the items of these keys; what the user changed in them, written to
    // every one as one step. The views are refreshed once.
    CFieldChanges EditItems(const std::vector<std::uint32_t>& keys);
    // Asks first; false when declined or when nothing was deleted.
    bool DeleteItem(std::uint32_t key);
    // Several items with one question and one step; one key asks as DeleteItem does.
    bool DeleteItems(std::span<const std::uint32_t> keys);
    bool DeleteEntry(EntryType type, std::uint32_t key);
    // After an edit changed an entry's title from the former one: the items follow as
    // the answer says, in the step of the edit when one is open. False when nothing
    // changed.
    bool FollowRename(EntryType type, std::uint32_t key, const QString& formerTitle,
                      RenameFollow answer);
    // Folds an entry into another one of its list: the items that name it name the
    // other, and it goes. One step; false when either is missing or both are one.
    bool MergeEntry(EntryType type, std::uint32_t from, std::uint32_t into);
    // Another entry of the list with the same title as this one; nullptr when none.
    const CEntryBase* NamesakeOf(EntryType type, std::uint32_t key) const;
    // The key of the copy; nothing when it could not be made.
    std::optional<std::uint32_t> DuplicateItem(std::uint32_t key);
    // Removes the countries, currencies or quality levels no item names.
    bool RemoveUnused(EntryType type);
    // Merges the built-in tables; questions are asked unless the bulk-add flag is set.
    bool AddBuiltinCountries();
    bool AddBuiltinCurrencies();
    // Refreshes existing entries from the built-in tables; true when that changed any.
    bool UpdateCountriesFromBuiltin();
    bool UpdateCurrenciesFromBuiltin();
    // A contact for every donator that has none; true when any was added.
    bool AppendContactsFromDonators();
    // The countries, currencies, quality levels and contacts (donators) that the items
    // from a position on name and no entry has, each added once; "N/A" names none.
    // Returns how many were added; the lists that grew are sorted.
    int AddEntriesNamedByItems(int firstItem);
    // The grading scale of the current kind.
    void AddBuiltinQualityScale();
    // Shows the statistics page.
    void ShowStatistics() { SetCurrentView(ViewKind::Statistics, true); }

    // Number of rows of the current list, kept for the status bar.
    void SetListRowCount(std::uint32_t rows) { m_listRowCount = rows; }
    std::uint32_t ListRowCount() const { return m_listRowCount; }

    // --- Lifecycle.

    // Empties the document and seeds it for a kind as the new-document settings say.
    void NewDocument(CollectibleKind kind);
    // Opens a file: asks for its password first when it has one, then loads it and
    // runs the updates of the open settings. False when cancelled or not read.
    bool OpenDocument(const QString& path);
    // The updates run after opening a file (settings "OpenAddCountries" and the like):
    // what they changed is one step named for it ("Update Countries"); nothing changed,
    // no step and the document stays unmodified.
    void RunOpenUpdates();
    // The kind a start-up without a dialog creates ("SNDASUID"); nothing for an unknown value.
    static std::optional<CollectibleKind> StartupKind(int sndasuid);

    SSearchResults& SearchResults() { return m_search; }
    const SSearchResults& SearchResults() const { return m_search; }

    // Tells the views (ContentsReplacing) before the lists are emptied.
    void Clear() override;

private:
    friend class CChangeScope;
    // A step is recorded from the outermost Begin to its End.
    void BeginStep(const QString& text);
    void EndStep();
    void SetStepText(const QString& text);
    void UpdateModified();
    // Empties the history after a load or a new document; modified when something
    // was changed on the way, so that no step is the file's state.
    void ForgetHistory(bool modified);
    bool MoveInHistory(int index);
    // Search hits whose element a step took away go from the results.
    void DropGoneHits(const CDocChange& step);

    void ReadPicturesFrom(const QString& path, const std::vector<SStoredPicture>& stored,
                          qint64 size);
    // The items that name one title name another; how many changed.
    int RenameInItems(EntryType type, const QString& from, const QString& to);

    bool Store(CDocArchive& ar);
    bool Load(CDocArchive& ar);
    bool SerializeLists(CDocArchive& ar, bool withContacts);
    void SortAfterLoad(bool withContacts);
    std::uint32_t TotalEntries() const;
    // Shows the message through the prompts and returns it as the failure.
    COutcome Fail(const QString& message);
    bool Ask(const QString& question) const { return !m_prompts || m_prompts->AskYesNo(question); }
    void SortEntries(EntryType type);
    // Gives a currency of the name the table's origin; false when none takes it.
    bool TakeOrigin(const QString& name, const QString& origin);
    // "#12 5 Mark, Germany (1930)" for one item, "3 Coins" for several.
    QString ItemsStepName(int count, const CCollectible* single) const;
    template <class List>
    bool EditInList(List& list, std::uint32_t key, const SEditSheetArgs& args,
                    const std::function<QString(const typename List::Element&)>& name);
    bool AskPasswordFor(const SDocPeek& peek, QString& entered);

    IProgress* m_progress = nullptr;
    IPassRunner* m_passRunner = nullptr;
    IUserPrompts* m_prompts = nullptr;
    ISoundPlayer* m_sounds = nullptr;
    IEditSheetHost* m_sheets = nullptr;
    std::vector<IDocObserver*> m_observers;

    QString m_pathName;
    std::uint8_t m_fileVersion = 0;
    ViewKind m_view = ViewKind::Collection;
    bool m_busy = false;
    bool m_bulkAdd = false;
    bool m_modified = false;
    SSearchResults m_search;
    std::uint32_t m_listRowCount = 0;
    // The last load ran to its end (successfully or with a reported failure), not aborted.
    bool m_readCompleted = false;
    // Why the last load stopped, when the data itself said so.
    QString m_loadProblem;
    std::uint64_t m_contentsReplaced = 0;
    std::shared_ptr<CPictureFile> m_pictureFile;
    CUndoStack m_history;
    std::unique_ptr<CDocChange> m_recording;
    int m_recordingDepth = 0;
    SHistoryEffect m_lastEffect;
};
