#pragma once

#include <QString>

class CColDoc;

// Records every change made to the document while it lives and leaves them on its
// history as one step, which an undo takes back whole. A scope opened inside
// another adds to the outer one's step, and names it when the outer one has no
// text. Nothing changed, no step.
class CChangeScope {
public:
    CChangeScope(CColDoc& doc, const QString& text);
    ~CChangeScope();
    CChangeScope(const CChangeScope&) = delete;
    CChangeScope& operator=(const CChangeScope&) = delete;

    // The step's text when it is known only after the change ("Delete 3 Coins"); an
    // inner scope leaves a text the outer one has as it is.
    void SetText(const QString& text);

private:
    CColDoc& m_doc;
    bool m_outermost;
};
