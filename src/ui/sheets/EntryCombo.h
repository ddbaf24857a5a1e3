#pragma once

#include "core/SettingKeys.h"

#include <QComboBox>
#include <QLocale>
#include <QSet>

class CCollection;
class CEntryList;
class CRowIcons;

// A drop-down list of the entries of a reference list, each with its icon, in bold
// when a collectible uses it. Items know entries by title, so the list's value is
// the chosen entry's title.
class CEntryCombo : public QComboBox {
    Q_OBJECT
public:
    // The settings of one kind of list: bold entries in use, auto-fill and its last value.
    struct SSettings {
        SIntSetting bold;
        SIntSetting autoFill;
        SStringSetting last;
        // The titles the user's locale may give its entry, best first.
        QStringList (*localeTitles)(const QLocale& locale);
    };

    // What is shown for a value that names no entry: the fallback entry (a new
    // record), or the value itself until the user picks an entry (a record that
    // exists: confirming the sheet unchanged must not rename its entry).
    enum class Unlisted { Fallback, Keep };

    // The index of the entry shown when no entry equals the value: the last value
    // (when auto-filling), the entry of the user's locale (QLocale()), the empty entry,
    // "N/A", "n/a"; -1 for none.
    static int FallbackIndex(const QComboBox& combo, const SSettings& settings);

    // The chosen entry's title; empty when none is chosen; the value the list was
    // filled with when it has no entries or keeps an unlisted value.
    QString Value() const;
    // Whether the entry at a position is marked as used (drawn bold).
    bool IsUsed(int index) const;

protected:
    CEntryCombo(const SSettings& settings, const QString& objectName, QWidget* parent);
    // Fills with the entries; used holds the titles the collectibles use; iconOf gives
    // an entry's icon.
    template <class IconOf>
    void FillEntries(const QString& value, Unlisted unlisted, const CEntryList& entries,
                     const QSet<QString>& used, IconOf iconOf);

private:
    void MarkUsed(int index);

    SSettings m_settings;
    QString m_filledWith;
    bool m_keepsValue = false;
};

// The countries of the document with their flags.
class CCountryCombo : public CEntryCombo {
    Q_OBJECT
public:
    static const SSettings kSettings;

    explicit CCountryCombo(QWidget* parent = nullptr);
    void Fill(const QString& value, Unlisted unlisted, const CCollection& collection,
              CRowIcons& icons);
};

// The currencies of the document with their signs.
class CCurrencyCombo : public CEntryCombo {
    Q_OBJECT
public:
    static const SSettings kSettings;

    explicit CCurrencyCombo(QWidget* parent = nullptr);
    void Fill(const QString& value, Unlisted unlisted, const CCollection& collection,
              CRowIcons& icons);
};
