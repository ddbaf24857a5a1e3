#include "ui/dialogs/AboutDialog.h"

#include "core/AppSettings.h"
#include "ui/dialogs/DialogBanner.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Vellumark"));
    auto* text = new QLabel(
        tr("<p>Vellumark %1 — a catalogue for collectors of coins, banknotes, books, posters "
           "and stamps.</p><p><a href=\"%2\">Our web site</a> &middot; <a "
           "href=\"%3\">Forum</a></p>")
            .arg(QStringLiteral(VELLUMARK_VERSION),
                 CAppSettings::Read(Settings::WebSiteUrl).toHtmlEscaped(),
                 CAppSettings::Read(Settings::ForumUrl).toHtmlEscaped()));
    text->setObjectName(QStringLiteral("aboutText"));
    text->setWordWrap(true);
    text->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new CDialogBanner(QStringLiteral("Vellumark"), tr("About the program")));
    layout->addWidget(text);
    layout->addWidget(buttons);
}
