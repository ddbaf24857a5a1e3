#pragma once

#include "core/EntryList.h"
#include "core/Types.h"

class ColumnSet;

// What the enabling and check rules of the commands look at, gathered once each
// time the window's state may have changed.
struct SCommandState {
    CollectibleKind kind = CollectibleKind::Coin;
    ViewKind view = ViewKind::Collection;
    bool modified = false;
    bool canUndo = false;
    bool canRedo = false;
    // Rows of the main list.
    int rows = 0;
    int items = 0;
    int currencies = 0;
    int countries = 0;
    int qualityLevels = 0;
    int contacts = 0;
    int EntryCount(EntryType type) const {
        switch (type) {
        case EntryType::Currency:
            return currencies;
        case EntryType::Country:
            return countries;
        case EntryType::QualityLevel:
            return qualityLevels;
        case EntryType::Contact:
            break;
        }
        return contacts;
    }
    // The selected country's or contact's web address is not empty.
    bool selectedHasLink = false;
    // Entries of the image bar's image list.
    int imageEntries = 0;
    // The image bar is wanted in the current view.
    bool imageBarWanted = false;
    bool toolbarShown = true;
    bool statusBarShown = true;
    bool infoBarShown = true;
    bool mainBarShown = true;
    bool treeShown = true;
    bool historyShown = false;
    bool fullScreen = false;
    // The column set the list shows; null before the first fill.
    const ColumnSet* columns = nullptr;
    // View templates of the kind.
    int templates = 0;
};
