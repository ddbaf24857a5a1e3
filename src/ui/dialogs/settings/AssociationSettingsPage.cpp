/*
 * Builds two buttons from a small table and runs the matching step on a click, passing its outcome
 * on to be shown. The steps come from the page's arguments, so this code does no desktop work
 * itself.
 */
#include "ui/dialogs/settings/AssociationSettingsPage.h"

#include "ui/view/Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAssociationSettingsPage::CAssociationSettingsPage(const SSettingsPageArgs& args)
    : CSettingsPage(args) {
    const Step& create = args.ports.createAssociation;
    const Step& remove = args.ports.removeAssociation;
    auto* text = new QLabel(tr("Here you can associate .col files with Vellumark (so Vellumark "
                               "opens the file when double-clicking on it):"));
    text->setWordWrap(true);
    PageLayout().insertWidget(0, text);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(24, 8, 0, 0);
    for (const auto& [label, name, icon, step] :
         {std::tuple{tr("Create &Association"), "createAssociation", "association-create", create},
          std::tuple{tr("&Remove Association"), "removeAssociation", "association-remove",
                     remove}}) {
        auto* button = new QPushButton(DataIcon(QLatin1String(icon)), label);
        button->setObjectName(QLatin1String(name));
        // An empty step leaves its button disabled, since calling an empty std::function throws.
        button->setEnabled(static_cast<bool>(step));
        buttons->addWidget(button, 0, Qt::AlignLeft);
        // The step is captured by value: the references above and the loop's tuples do not outlive
        // the constructor's work.
        connect(button, &QPushButton::clicked, this, [this, step] { Run(step); });
    }
    PageLayout().insertLayout(1, buttons);
}

void CAssociationSettingsPage::Run(const Step& step) {
    ShowAssociationOutcome(this, step());
}
