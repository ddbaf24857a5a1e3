#pragma once

#include "ui/dialogs/settings/SettingsPage.h"

// The settings pages that hold only check boxes and text fields.

class CMiscSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CMiscSettingsPage(QWidget* parent = nullptr);
};

class CCollectibleSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CCollectibleSettingsPage(QWidget* parent = nullptr);
};

class CItemImagesSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CItemImagesSettingsPage(QWidget* parent = nullptr);
};

class CFilenameSettingsPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CFilenameSettingsPage(QWidget* parent = nullptr);
};
