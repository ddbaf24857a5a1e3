/*
 * Declares four pages whose own behaviour is entirely in their constructors. They override
 * nothing, so loading, checking and writing work as in the base class, and a page needing more
 * logic belongs elsewhere.
 */
#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// The settings pages that hold only check boxes and text fields.

class CMiscSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CMiscSettingsPage(const SSettingsPageArgs& args);
};

class CCollectibleSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CCollectibleSettingsPage(const SSettingsPageArgs& args);
};

class CItemImagesSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CItemImagesSettingsPage(const SSettingsPageArgs& args);
};

class CFilenameSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CFilenameSettingsPage(const SSettingsPageArgs& args);
};
