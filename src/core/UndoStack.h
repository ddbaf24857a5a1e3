#pragma once

#include "core/DocChange.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The steps of a document's history with the position between done and undone
// ones, the step at which the document matches its file, and a bound on the
// number of steps kept.
class CUndoStack {
public:
    // Keeps no steps until a limit is set: a document that nobody undoes (the
    // command line's) spends nothing on its history.
    static constexpr int kNoSteps = 0;

    // No steps; the present state is the clean one.
    void Clear();
    // Adds a step that was just done: the undone steps go, and the oldest ones when
    // more than the limit are kept.
    void Push(std::unique_ptr<CDocChange> step);
    // Undoes or redoes one step; the step played, nullptr when there is none.
    const CDocChange* Undo(CCollection& collection, SHistoryEffect& effect);
    const CDocChange* Redo(CCollection& collection, SHistoryEffect& effect);

    int Count() const { return static_cast<int>(m_steps.size()); }
    // Steps done: the next undo undoes step Index() - 1.
    int Index() const { return m_index; }
    const QString& Text(int step) const { return m_steps[static_cast<size_t>(step)]->Text(); }
    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < Count(); }
    // Texts of the steps that undo and redo would play; empty when there is none.
    QString UndoText() const;
    QString RedoText() const;

    // The present state is the one of the file.
    void MarkClean() { m_clean = m_index; }
    // No state of the history is the one of the file.
    void ForgetClean() { m_clean.reset(); }
    bool IsClean() const { return m_clean == m_index; }
    std::optional<int> CleanIndex() const { return m_clean; }

    int Limit() const { return m_limit; }
    // Drops the oldest steps beyond a smaller limit at once.
    void SetLimit(int steps);
    // Steps dropped at the bottom since the history was last emptied.
    int Dropped() const { return m_dropped; }

private:
    void DropOldest(int count);

    std::vector<std::unique_ptr<CDocChange>> m_steps;
    int m_index = 0;
    std::optional<int> m_clean = 0;
    int m_limit = kNoSteps;
    int m_dropped = 0;
};
