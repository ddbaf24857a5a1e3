#include "ui/dialogs/PropertySheetOptionDlg.h"

#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "ui/dialogs/OptionPageCustom.h"
#include "ui/dialogs/OptionPageSummary.h"
#include "ui/view/Pictures.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kPositionSection = QStringLiteral("DlgOptions");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// The character of an Alt+letter or Alt+digit key; nothing for any other key.
std::optional<QChar> AltMnemonic(const QKeyEvent& key) {
    if (key.modifiers() != Qt::AltModifier)
        return std::nullopt;
    const int code = key.key();
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return QChar(code);
    return std::nullopt;
}

} // namespace

CPropertySheetOptionDlg::CPropertySheetOptionDlg(const CColDoc& doc, PasswordAsker askPassword,
                                                 QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget),
      m_general(new COptionPageGeneral(doc.Options(), std::move(askPassword), doc.Prompts())),
      m_custom(new COptionPageCustom(doc)) {
    setObjectName(QStringLiteral("collectionOptions"));
    setWindowTitle(tr("Collection Options"));
    m_tabs->setObjectName(QStringLiteral("optionPages"));
    m_tabs->addTab(new COptionPageSummary(SDocSummary::Of(doc)),
                   DataIcon(QStringLiteral("tab-info")), tr("&Summary"));
    m_tabs->addTab(m_general, DataIcon(QStringLiteral("collection-options")), tr("&General"));
    m_tabs->addTab(m_custom, DataIcon(QStringLiteral("tab-custom-fields")),
                   tr("&Custom Fields Names"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setIcon(DataIcon(QStringLiteral("ok")));
    buttons->button(QDialogButtonBox::Cancel)->setIcon(DataIcon(QStringLiteral("cancel")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    move(CAppSettings::ReadInt(kPositionSection, kX, Settings::kDialogPositionDefault),
         CAppSettings::ReadInt(kPositionSection, kY, Settings::kDialogPositionDefault));
}

CPropertySheetOptionDlg::~CPropertySheetOptionDlg() {
    CAppSettings::WriteInt(kPositionSection, kX, pos().x());
    CAppSettings::WriteInt(kPositionSection, kY, pos().y());
}

bool CPropertySheetOptionDlg::event(QEvent* event) {
    // The tabs' letters win over the page's own: the tab is chosen before the
    // shortcuts are looked up, so the hidden page's mnemonics no longer compete.
    if (event->type() == QEvent::ShortcutOverride) {
        if (const std::optional<QChar> key = AltMnemonic(*static_cast<QKeyEvent*>(event))) {
            const QString wanted = QStringLiteral("&") + *key;
            for (int i = 0; i < m_tabs->count(); ++i) {
                if (m_tabs->tabText(i).toUpper().contains(wanted)) {
                    m_tabs->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    return QDialog::event(event);
}
