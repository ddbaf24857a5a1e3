/*
 * Holds the history as one vector split at m_index: steps below it are done, steps from it on can
 * be redone. Undo and Redo move the index over one step and let that step change the collection,
 * while Push cuts the redoable tail before it appends. The clean index counts on the same scale,
 * so code that erases steps has to adjust it too.
 */
#include "core/UndoStack.h"

#include <algorithm>

void CUndoStack::Clear() {
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
    m_dropped = 0;
}

void CUndoStack::Push(std::unique_ptr<CDocChange> step) {
    m_steps.erase(m_steps.begin() + m_index, m_steps.end());
    // The file's state was among the undone steps: no step reaches it any more.
    if (m_clean && *m_clean > m_index)
        m_clean.reset();
    m_steps.push_back(std::move(step));
    ++m_index;
    // With a limit of 0 this drops the step just added, and the index returns to 0.
    DropOldest(Count() - m_limit);
}

const CDocChange* CUndoStack::Undo(CCollection& collection, SHistoryEffect& effect) {
    if (!CanUndo())
        return nullptr;
    CDocChange& step = *m_steps[static_cast<size_t>(--m_index)];
    step.Revert(collection, effect);
    return &step;
}

const CDocChange* CUndoStack::Redo(CCollection& collection, SHistoryEffect& effect) {
    if (!CanRedo())
        return nullptr;
    CDocChange& step = *m_steps[static_cast<size_t>(m_index++)];
    step.Replay(collection, effect);
    return &step;
}

QString CUndoStack::UndoText() const {
    return CanUndo() ? Text(m_index - 1) : QString();
}

QString CUndoStack::RedoText() const {
    return CanRedo() ? Text(m_index) : QString();
}

void CUndoStack::SetLimit(int steps) {
    m_limit = std::max(steps, 0);
    DropOldest(Count() - m_limit);
}

void CUndoStack::DropOldest(int count) {
    if (count <= 0)
        return;
    // Undone steps go before done ones: they are the furthest from the present.
    const int redoable = Count() - m_index;
    // With 10 steps, index 7 and a count of 5, the 3 redoable steps go first, then the 2 oldest;
    // the index becomes 5 and a clean index of 6 becomes 4.
    const int fromTop = std::min(count, redoable);
    m_steps.erase(m_steps.end() - fromTop, m_steps.end());
    if (m_clean && *m_clean > Count())
        m_clean.reset();
    const int fromBottom = count - fromTop;
    m_steps.erase(m_steps.begin(), m_steps.begin() + fromBottom);
    m_index -= fromBottom;
    m_dropped += fromBottom;
    if (m_clean) {
        *m_clean -= fromBottom;
        // The clean state lay before a dropped step, so undoing can no longer reach it.
        if (*m_clean < 0)
            m_clean.reset();
    }
}
