#include "ui/dialogs/AboutDialog.h"

#include "core/AppSettings.h"
#include "ui/frame/HelpTopics.h"
#include "ui/sheets/HyperLink.h"
#include "ui/view/Pictures.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <tuple>

namespace {
constexpr int kPictureSize = 72;
constexpr double kNameScale = 1.8;
constexpr int kTextWidth = 380;

// The label has no parent, so the caller must put it into a layout for it to be owned.
QLabel* WrappedLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Vellumark"));

    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("aboutPicture"));
    picture->setPixmap(DataIcon(QStringLiteral("vellumark"))
                           .pixmap(QSize(kPictureSize, kPictureSize), devicePixelRatio()));
    picture->setAccessibleName(tr("Vellumark program picture"));
    picture->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Vellumark"));
    name->setObjectName(QStringLiteral("aboutName"));
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * kNameScale);
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto* version =
        WrappedLabel(tr("Version %1").arg(QStringLiteral(VELLUMARK_VERSION)), "aboutVersion");
    auto* what = WrappedLabel(tr("A catalogue for private collectors of coins, banknotes, books, "
                                 "posters and stamps."),
                              "aboutText");
    auto* licences = WrappedLabel(tr("Pictures: Tabler Icons (MIT licence). Country flags: "
                                     "famfamfam flag icons (public domain)."),
                                  "aboutLicences");
    QPalette muted = licences->palette();
    muted.setColor(QPalette::WindowText, muted.color(QPalette::PlaceholderText));
    licences->setPalette(muted);

    // The project's pages where their addresses are set; the local help otherwise.
    auto* links = new QFormLayout;
    links->setLabelAlignment(Qt::AlignLeft);
    for (const auto& [setting, label, name, link] :
         {std::tuple{&Settings::WebSiteUrl, tr("&Web site:"), "webSiteLink", &m_webSite},
          std::tuple{&Settings::ForumUrl, tr("&Forum:"), "forumLink", &m_forum}}) {
        const QString address = CAppSettings::Read(*setting);
        if (address.isEmpty())
            continue;
        *link = new CHyperLink(address);
        (*link)->setObjectName(QString::fromLatin1(name));
        links->addRow(label, *link);
    }
    if (!m_webSite && !m_forum) {
        auto* help =
            new QLabel(QStringLiteral("<a href=\"help\">%1</a>").arg(tr("Vellumark Help")));
        help->setObjectName(QStringLiteral("helpLink"));
        help->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(help, &QLabel::linkActivated, this,
                [this] { OpenHelpTopic(this, HelpTopic::kMain); });
        links->addRow(tr("Help:"), help);
    }

    what->setMinimumWidth(kTextWidth);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addSpacing(6);
    texts->addWidget(what);
    texts->addSpacing(6);
    texts->addLayout(links);
    texts->addSpacing(6);
    texts->addWidget(licences);

    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addWidget(picture, 0, Qt::AlignTop);
    body->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(16);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    BindHelpKey(*this, HelpTopic::kMain);
}
