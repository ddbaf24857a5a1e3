/*
 * Shows the items of an import in a list and lets the user accept or refuse them as a whole. The
 * collection passed in feeds a list model, which an adapter presents to the list control.
 * Accepting saves the list layout and the state of the check box, while the window placement is
 * saved however the dialog is closed. The controls are placed by hand in resizeEvent(), which
 * relies on the three buttons having been given one common size in the constructor.
 */
#include "ui/dialogs/ImportDialog.h"

#include "browse/BrowseDatabases.h"
#include "core/AppSettings.h"
#include "ui/frame/HelpTopics.h"
#include "ui/view/ColListCtrl.h"
#include "ui/view/Pictures.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr QSize kMinimumSize(300, 300);
constexpr int kMargin = 5;
constexpr int kButtonGap = 10;
// Between the check box and the first button.
constexpr int kBoxGap = 3;
constexpr int kMinimumButtonWidth = 88;

QPushButton* Button(const QString& text, const char* name) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

CImportDialog::CImportDialog(const CCollection& imported, QWidget* parent)
    : QDialog(parent), m_list(imported, m_noSearch), m_icons(SharedFlagsDb()),
      m_adapter(m_list, m_icons), m_listCtrl(new CColListCtrl(m_adapter, this)),
      m_zeroYear(new QCheckBox(tr("Set zero year as N/A"), this)),
      m_help(Button(tr("&Help"), "help")), m_import(Button(tr("&Import"), "import")),
      m_cancel(Button(tr("&Cancel"), "cancel")) {
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(tr("Import into Collection, Step 2 of 2"));
    setWindowIcon(DataIcon(QStringLiteral("import")));
    setMinimumSize(kMinimumSize);

    m_listCtrl->setObjectName(QStringLiteral("importList"));
    m_listCtrl->setAccessibleName(tr("Items to import"));
    m_list.ReadLayouts(ImportListLayouts());
    m_adapter.Fill(ViewKind::Collection);

    m_zeroYear->setObjectName(QStringLiteral("zeroYear"));
    m_zeroYear->setChecked(CAppSettings::Read(Settings::ImportZeroYear) != 0);

    m_help->setToolTip(tr("Open help window (F1)"));
    m_import->setDefault(true);
    // With no rows to import the button is disabled, which leaves Cancel as the way on.
    m_import->setEnabled(m_list.RowCount() > 0);
    // Finds the largest size hint first and applies it in a second loop, because a single pass
    // would leave the earlier buttons smaller. Hints 70, 95 and 80 wide make all three 95 wide;
    // below 88 the minimum width applies.
    QSize button = m_import->sizeHint().expandedTo(QSize(kMinimumButtonWidth, 0));
    for (QPushButton* each : {m_help, m_import, m_cancel}) {
        each->setParent(this);
        button = button.expandedTo(each->sizeHint());
    }
    for (QPushButton* each : {m_help, m_import, m_cancel})
        each->resize(button);
    setTabOrder(m_listCtrl, m_zeroYear);
    setTabOrder(m_zeroYear, m_help);
    setTabOrder(m_help, m_import);
    setTabOrder(m_import, m_cancel);

    connect(m_help, &QPushButton::clicked, this, [this] { OpenHelpTopic(this, HelpTopic::kMain); });
    BindHelpKey(*this, HelpTopic::kMain);
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    RestorePlacement();
}

bool CImportDialog::ZeroYearAsUnknown() const {
    return m_zeroYear->isChecked();
}

void CImportDialog::accept() {
    // Saved only here, so a cancelled import leaves the stored layout and the stored choice as
    // they were.
    m_list.SaveLayouts(ImportListLayouts());
    CAppSettings::Write(Settings::ImportZeroYear, m_zeroYear->isChecked() ? 1 : 0);
    QDialog::accept();
}

void CImportDialog::done(int result) {
    // QDialog's accept() and reject() both end in done(), so the placement is kept after a cancel
    // too.
    StorePlacement();
    QDialog::done(result);
}

// The list fills the dialog above one line of controls: the box on the left, the
// three buttons of equal size on the right.
void CImportDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int cx = width();
    const int cy = height();
    const int w = m_import->width();
    const int h = m_import->height();
    const int line = cy - h - kMargin;
    m_listCtrl->setGeometry(kMargin, kMargin, cx - 2 * kMargin, line - kButtonGap - kMargin);
    // Counted from the right edge. In a width of 300 with buttons 88 wide, Help starts at 11,
    // Import at 109 and Cancel at 207, ending at 295, one margin from the edge.
    const int helpX = cx - 3 * w - 2 * kButtonGap - kMargin;
    m_help->move(helpX, line);
    m_import->move(helpX + w + kButtonGap, line);
    m_cancel->move(helpX + 2 * (w + kButtonGap), line);
    const int boxHeight = m_zeroYear->sizeHint().height();
    // Wider buttons can push helpX so far left that the width would turn negative, hence the lower
    // limit of 0.
    m_zeroYear->setGeometry(kMargin, line + (h - boxHeight) / 2,
                            std::max(0, helpX - kBoxGap - kMargin), boxHeight);
}

void CImportDialog::RestorePlacement() {
    move(CAppSettings::Read(Settings::ImportX), CAppSettings::Read(Settings::ImportY));
    // A stored size below the minimum is raised in each direction by itself: 200 by 400 becomes
    // 300 by 400.
    resize(QSize(CAppSettings::Read(Settings::ImportCx), CAppSettings::Read(Settings::ImportCy))
               .expandedTo(kMinimumSize));
}

void CImportDialog::StorePlacement() const {
    // pos() is what move() takes back, and width() and height() are what resize() takes, so
    // opening and closing does not shift the stored values by the window frame.
    CAppSettings::Write(Settings::ImportX, pos().x());
    CAppSettings::Write(Settings::ImportY, pos().y());
    CAppSettings::Write(Settings::ImportCx, width());
    CAppSettings::Write(Settings::ImportCy, height());
}
