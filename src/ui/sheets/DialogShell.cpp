/*
 * Frames a set of pages as a dialog, with the pages either as tabs or as a list beside a stack,
 * and runs OK, Cancel and help for them. AddPage fills m_pages in the same order as the tabs, or
 * the list rows and the stack, so an index in one finds the page in the others. OK goes through
 * CheckPages, which brings the first refused field into view and keeps the dialog open. Writing
 * back is a separate step, WriteBackPages, which accept does not take. The position is read at the
 * end of construction and stored on destruction.
 */
#include "ui/sheets/DialogShell.h"

#include "core/AppSettings.h"
#include "ui/frame/HelpTopics.h"
#include "ui/view/Pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kListWidth = 180;
constexpr int kPageMinimumWidth = 480;
constexpr int kMargin = 12;

// The character of an Alt+letter or Alt+digit key; nothing for any other key.
std::optional<QChar> AltMnemonic(const QKeyEvent& key) {
    // The comparison is exact: Alt together with Shift, Ctrl or the keypad flag gives nothing.
    if (key.modifiers() != Qt::AltModifier)
        return std::nullopt;
    const int code = key.key();
    // Qt's codes for these keys equal the upper-case Latin characters: Key_C is 0x43, which is
    // 'C'. The search through the tab titles relies on that.
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return QChar(code);
    return std::nullopt;
}

// Coloured pictures stay as they are on the selected row.
QIcon ListIcon(const QIcon& source, QSize size) {
    const QPixmap picture = source.pixmap(size, qApp->devicePixelRatio());
    QIcon icon(picture);
    // Without a picture of its own for the Selected mode, the style would derive a tinted one from
    // the normal picture.
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

} // namespace

void SDialogPosition::Restore(QWidget& dialog) const {
    // The dialog's own area is placed, as Store keeps it: a frame position given before
    // the window is shown becomes the area's on window systems that learn the title
    // bar only afterwards, and the dialog would creep up by its height at each opening.
    dialog.setGeometry(QRect(QPoint(CAppSettings::Read(x), CAppSettings::Read(y)), dialog.size()));
    // Only the place is given: the dialog still takes the size of its pages when shown.
    dialog.setAttribute(Qt::WA_Resized, false);
}

void SDialogPosition::Store(const QWidget& dialog) const {
    const QPoint origin = dialog.geometry().topLeft();
    CAppSettings::Write(x, origin.x());
    CAppSettings::Write(y, origin.y());
}

CDialogShell::CDialogShell(PageChooser chooser, SDialogPosition position, QWidget* parent)
    : QDialog(parent), m_position(position), m_layout(new QVBoxLayout(this)),
      m_buttonRow(new QHBoxLayout), m_message(new QLabel),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
    // Only one set of widgets is made and the pointers of the other stay null; the other methods
    // tell the two modes apart by testing m_tabs or m_list.
    if (chooser == PageChooser::Tabs) {
        m_tabs = new QTabWidget;
        m_tabs->setObjectName(QStringLiteral("pages"));
        m_tabs->setAccessibleName(tr("Pages"));
        m_tabs->setIconSize(QSize(16, 16));
        // Every tab stays in sight: the dialog is as wide as its tabs.
        m_tabs->setUsesScrollButtons(false);
        m_layout->addWidget(m_tabs, 1);
        // The first tab added becomes the current one, so PageShown can already be emitted while
        // pages are still being added.
        connect(m_tabs, &QTabWidget::currentChanged, this,
                [this] { emit PageShown(CurrentPage()); });
    } else {
        m_list = new QTreeWidget;
        m_list->setObjectName(QStringLiteral("pageTree"));
        m_list->setAccessibleName(tr("Pages"));
        m_list->setHeaderHidden(true);
        m_list->setRootIsDecorated(false);
        m_list->setFixedWidth(kListWidth);
        m_list->setIconSize(QSize(18, 18));
        m_stack = new QStackedWidget;
        m_stack->setObjectName(QStringLiteral("pageStack"));
        m_stack->setMinimumWidth(kPageMinimumWidth);
        auto* middle = new QHBoxLayout;
        middle->setContentsMargins(kMargin, kMargin, kMargin, 0);
        middle->setSpacing(kMargin);
        middle->addWidget(m_list);
        middle->addWidget(m_stack, 1);
        // The outer layout gives up its side and top margins here, so the middle part and the
        // button row bring their own.
        m_layout->setContentsMargins(0, 0, 0, kMargin);
        m_buttonRow->setContentsMargins(kMargin, 0, kMargin, 0);
        m_layout->addLayout(middle, 1);
        connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (!item)
                return;
            // A row and its page share one index because AddPage adds both together. The stack is
            // switched before the signal, so CurrentPage already returns the new page.
            m_stack->setCurrentIndex(m_list->indexOfTopLevelItem(item));
            emit PageShown(CurrentPage());
        });
    }

    m_message->setObjectName(QStringLiteral("fieldMessage"));
    m_message->setWordWrap(true);
    m_message->setAutoFillBackground(true);
    m_message->setMargin(6);
    m_message->setForegroundRole(QPalette::ToolTipText);
    m_message->setBackgroundRole(QPalette::ToolTipBase);
    m_message->hide();
    auto* strip = new QHBoxLayout;
    // Copied only after the list branch has set the row's margins, so the strip lines up with the
    // buttons in both modes.
    strip->setContentsMargins(m_buttonRow->contentsMargins());
    strip->addWidget(m_message);
    m_layout->addLayout(strip);

    for (const auto& [button, text, icon] :
         {std::tuple{QDialogButtonBox::Ok, tr("&OK"), "ok"},
          std::tuple{QDialogButtonBox::Cancel, tr("&Cancel"), "cancel"}}) {
        m_buttons->button(button)->setText(text);
        m_buttons->button(button)->setIcon(DataIcon(QLatin1String(icon)));
    }
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CDialogShell::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CDialogShell::reject);
    // The stretch pushes the buttons to the right and leaves the left end to AddBesideButtons,
    // which inserts at index 0.
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(m_buttons);
    m_layout->addLayout(m_buttonRow);
    // Made the default once it sits in the dialog, so Enter in any field means OK.
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    m_position.Restore(*this);
}

CDialogShell::~CDialogShell() {
    m_position.Store(*this);
}

// The tab widget or the stack becomes the page's parent and deletes it, so the pointers in m_pages
// do not own their pages.
void CDialogShell::AddPage(CSheetPage* page) {
    m_pages.push_back(page);
    page->FollowLayoutTabOrder();
    if (m_tabs) {
        m_tabs->addTab(page, page->Icon(), page->Title());
    } else {
        m_stack->addWidget(page);
        auto* item = new QTreeWidgetItem(m_list, {page->Title()});
        item->setIcon(0, ListIcon(page->Icon(), m_list->iconSize()));
    }
    connect(page, &CSheetPage::CancelRequested, this, &CDialogShell::reject);
}

CSheetPage* CDialogShell::CurrentPage() const {
    // The cast relies on every widget in the tabs or the stack being a CSheetPage. Without pages
    // the result is null.
    return static_cast<CSheetPage*>(m_tabs ? m_tabs->currentWidget() : m_stack->currentWidget());
}

CSheetPage* CDialogShell::SelectedPage() const {
    // The stack shows its first page even before a row is chosen, so in list mode the selection
    // decides whether there is a page at all.
    if (m_list && m_list->selectedItems().isEmpty())
        return nullptr;
    return CurrentPage();
}

void CDialogShell::ShowPage(CSheetPage* page) {
    if (m_tabs) {
        m_tabs->setCurrentWidget(page);
        return;
    }
    const auto position = std::find(m_pages.begin(), m_pages.end(), page);
    // Only the row is chosen; the handler of currentItemChanged then turns the stack. The third
    // page has position 2 and so row 2. A page that was not added changes nothing.
    if (position != m_pages.end())
        m_list->setCurrentItem(m_list->topLevelItem(static_cast<int>(position - m_pages.begin())));
}

void CDialogShell::SetHelp(std::function<void()> openHelp, bool withButton) {
    m_openHelp = std::move(openHelp);
    AddHelpKey(*this, [this] { m_openHelp(); });
    if (!withButton)
        return;
    QPushButton* help = m_buttons->addButton(QDialogButtonBox::Help);
    help->setText(tr("&Help"));
    help->setIcon(DataIcon(QStringLiteral("help")));
    help->setToolTip(tr("Open help window (F1)"));
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, [this] { m_openHelp(); });
}

void CDialogShell::ShowMessage(const QString& message) {
    m_message->setText(message);
    m_message->setAccessibleName(message);
    m_message->setVisible(!message.isEmpty());
    if (!message.isEmpty()) {
        // Screen readers are told explicitly, since the focus does not move to the strip when its
        // text changes. The strip is already visible by now.
        QAccessibleEvent alert(m_message, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QString CDialogShell::Message() const {
    return m_message->text();
}

void CDialogShell::AddBesideButtons(QWidget* widget) {
    m_buttonRow->insertWidget(0, widget);
}

void CDialogShell::AddAbovePages(QWidget* widget) {
    m_layout->insertWidget(0, widget);
}

bool CDialogShell::CheckPages() {
    for (CSheetPage* page : m_pages) {
        if (const std::optional<SFieldProblem> problem = page->Problem()) {
            // The page comes forward first, because a field on a hidden page cannot take the
            // keyboard focus at once.
            ShowPage(page);
            problem->field->setFocus();
            ShowMessage(problem->message);
            return false;
        }
    }
    // Clears what an earlier refused attempt left in the strip.
    ShowMessage(QString());
    return true;
}

// Checks nothing itself, so CheckPages should have passed before. Changes are joined in page order
// and not merged: two pages reporting the same field leave two entries.
PageChanges CDialogShell::WriteBackPages() {
    PageChanges changes;
    for (CSheetPage* page : m_pages) {
        PageChanges written = page->WriteBack();
        changes.insert(changes.end(), written.begin(), written.end());
    }
    return changes;
}

void CDialogShell::accept() {
    if (CheckPages())
        QDialog::accept();
}

bool CDialogShell::event(QEvent* event) {
    // The tabs' letters win over the page's own: the tab is chosen before the
    // shortcuts are looked up, so the hidden pages' mnemonics no longer compete.
    if (m_tabs && event->type() == QEvent::ShortcutOverride) {
        if (const std::optional<QChar> key = AltMnemonic(*static_cast<QKeyEvent*>(event))) {
            // Alt+C looks for "&C", which the title "Pri&ce" contains once in upper case as
            // "PRI&CE".
            const QString wanted = QStringLiteral("&") + *key;
            for (int i = 0; i < m_tabs->count(); ++i) {
                if (m_tabs->tabText(i).toUpper().contains(wanted)) {
                    m_tabs->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    // The event still goes to the base class, so the usual shortcut handling continues after a tab
    // was chosen.
    return QDialog::event(event);
}
