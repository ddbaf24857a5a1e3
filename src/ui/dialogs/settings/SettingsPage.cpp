#include "ui/dialogs/settings/SettingsPage.h"

#include <QVBoxLayout>

CSettingsPage::CSettingsPage(const SSettingsPageArgs& args)
    : CBoundPage(args.title, args.icon, SPageTargets{.settings = &args.writer}) {
    // The dialog places the pages side by side with the tree; they bring no margins.
    PageLayout().setContentsMargins(0, 0, 0, 0);
}
