#include "core/ChangeScope.h"
#include "core/ColDoc.h"

#include <unordered_set>

namespace {

// Keeps the keys whose element is still in the list.
template <class List> void KeepPresent(std::vector<std::uint32_t>& keys, const List& list) {
    if (keys.empty())
        return;
    std::unordered_set<std::uint32_t> present;
    present.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        present.insert(list.At(i)->GetKey());
    std::erase_if(keys, [&present](std::uint32_t key) { return !present.contains(key); });
}

std::vector<std::uint32_t>& HitsOf(SSearchResults& search, EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return search.currencies;
    case EntryType::Country:
        return search.countries;
    case EntryType::QualityLevel:
        return search.qualityLevels;
    case EntryType::Contact:
        break;
    }
    return search.contacts;
}

} // namespace

// The depth is read before BeginStep raises it. Read afterwards, it would be at least 1 and no
// scope would count as outermost, so SetText would do nothing.
CChangeScope::CChangeScope(CColDoc& doc, const QString& text)
    : m_doc(doc), m_outermost(doc.m_recordingDepth == 0) {
    m_doc.BeginStep(text);
}

CChangeScope::~CChangeScope() {
    m_doc.EndStep();
}

void CChangeScope::SetText(const QString& text) {
    // An inner scope names the step only while the outer ones left it unnamed.
    if (m_outermost || m_doc.m_recording->Text().isEmpty())
        m_doc.SetStepText(text);
}

void CColDoc::BeginStep(const QString& text) {
    // The test uses the depth before the increment. With three nested scopes it goes 0, 1, 2, 3,
    // and just the first call gets past this branch to create the recording.
    if (m_recordingDepth++ > 0) {
        // An outer scope without a text of its own takes the first inner one's.
        if (m_recording->Text().isEmpty())
            m_recording->SetText(text);
        return;
    }
    m_recording = std::make_unique<CDocChange>(*this, text);
    m_recording->Attach(*this);
}

void CColDoc::SetStepText(const QString& text) {
    if (m_recording)
        m_recording->SetText(text);
}

void CColDoc::EndStep() {
    if (--m_recordingDepth > 0)
        return;
    // Taking the recording out leaves m_recording null, so a late SetStepText does nothing. A step
    // whose Finish returns false is discarded here without touching the history.
    std::unique_ptr<CDocChange> step = std::move(m_recording);
    step->Detach(*this);
    if (!step->Finish(*this))
        return;
    DropGoneHits(*step);
    m_history.Push(std::move(step));
    UpdateModified();
    UpdateAllViews(UpdateHint::HistoryChanged);
}

void CColDoc::DropGoneHits(const CDocChange& step) {
    if (step.ChangesMembers(std::nullopt))
        KeepPresent(m_search.items, Items());
    // The casts rely on the EntryType values running from 0 to kEntryTypeCount - 1.
    for (int type = 0; type < kEntryTypeCount; ++type)
        if (step.ChangesMembers(static_cast<EntryType>(type)))
            KeepPresent(HitsOf(m_search, static_cast<EntryType>(type)),
                        Entries(static_cast<EntryType>(type)));
}

void CColDoc::UpdateModified() {
    const bool modified = !m_history.IsClean();
    if (m_modified == modified)
        return;
    m_modified = modified;
    UpdateAllViews(UpdateHint::ModifiedChanged);
}

void CColDoc::SetModified(bool modified) {
    // The clean mark can move while the flag stays the same, and UpdateModified then tells nobody.
    // Comparing the mark before and after covers that case.
    const std::optional<int> clean = m_history.CleanIndex();
    if (modified)
        m_history.ForgetClean();
    else
        m_history.MarkClean();
    UpdateModified();
    if (clean != m_history.CleanIndex())
        UpdateAllViews(UpdateHint::HistoryChanged);
}

void CColDoc::ForgetHistory(bool modified) {
    m_history.Clear();
    if (modified)
        m_history.ForgetClean();
    m_lastEffect = {};
    UpdateModified();
    UpdateAllViews(UpdateHint::HistoryChanged);
}

void CColDoc::SetUndoLimit(int steps) {
    const int dropped = m_history.Dropped();
    m_history.SetLimit(steps);
    UpdateModified();
    if (dropped != m_history.Dropped())
        UpdateAllViews(UpdateHint::HistoryChanged);
}

bool CColDoc::Undo() {
    return m_recordingDepth == 0 && MoveInHistory(m_history.Index() - 1);
}

bool CColDoc::Redo() {
    return m_recordingDepth == 0 && MoveInHistory(m_history.Index() + 1);
}

void CColDoc::GoToStep(int index) {
    if (m_recordingDepth == 0)
        MoveInHistory(index);
}

bool CColDoc::MoveInHistory(int index) {
    SHistoryEffect effect;
    bool moved = false;
    // Going from index 5 to 2 undoes three steps into one shared effect, and the views are told
    // once at the end. Undo at index 0 asks for -1, so the loop depends on a null step to stop.
    while (m_history.Index() != index) {
        const CDocChange* step = m_history.Index() > index ? m_history.Undo(*this, effect)
                                                           : m_history.Redo(*this, effect);
        if (!step)
            break;
        DropGoneHits(*step);
        moved = true;
    }
    if (!moved)
        return false;
    m_lastEffect = std::move(effect);
    UpdateModified();
    UpdateAllViews(UpdateHint::HistoryMoved);
    UpdateAllViews(UpdateHint::HistoryChanged);
    return true;
}
