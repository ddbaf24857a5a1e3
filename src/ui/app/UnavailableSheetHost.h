/*
 * Gives each Edit overload the same outcome: the object and the arguments are ignored, Refuse
 * shows its message, and its false goes back to the caller as the result.
 */
#pragma once

#include "core/EditSheetHost.h"

class QWidget;

// Answers every edit request with a message that editing is not available yet;
// nothing is changed.
class CUnavailableSheetHost : public IEditSheetHost {
public:
    explicit CUnavailableSheetHost(QWidget* parent) : m_parent(parent) {}

    bool Edit(CCoin&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CBanknote&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CPoster&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CStamp&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CBook&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CCountry&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CCurrency&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CQualityLevel&, const SEditSheetArgs&) override { return Refuse(); }
    bool Edit(CContact&, const SEditSheetArgs&) override { return Refuse(); }

private:
    bool Refuse();

    // Parent of the message box, not owned; it has to outlive the calls to Edit.
    QWidget* m_parent;
};
