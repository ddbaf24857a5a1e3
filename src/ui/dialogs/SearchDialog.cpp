/*
 * Gathers a keyword and search options, then runs the search from the button's own handler while
 * the dialog stays open. The dialog passes itself to CSearch::Run as the monitor, so the callbacks
 * below move the progress bar and keep events flowing. Closing goes through done(), which raises a
 * stop flag during a run and really closes at other times. The flags m_searching and
 * m_stopRequested tie these two paths together.
 */
#include "ui/dialogs/SearchDialog.h"

#include "core/ColDoc.h"
#include "ui/dialogs/DialogBanner.h"
#include "ui/frame/HelpTopics.h"
#include "ui/sheets/DialogShell.h"
#include "ui/view/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const SDialogPosition kPosition{Settings::SearchDialogX, Settings::SearchDialogY};
// Paint updates of the progress bar per search.
constexpr int kPaintsPerSearch = 100;
constexpr int kBodyMargin = 12;
constexpr int kKeywordWidth = 260;

QCheckBox* Box(const QString& text, const char* name, bool checked) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

CSearchDialog::CSearchDialog(CColDoc& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_keyword(new QComboBox),
      m_options(new QGroupBox(tr("Search options:"))), m_progress(new QProgressBar),
      m_find(new QPushButton(tr("&Find"))), m_cancel(new QPushButton(tr("&Cancel"))) {
    setObjectName(QStringLiteral("searchDialog"));
    setWindowTitle(tr("Search"));
    // A new search starts from nothing, whether it runs or not.
    m_doc.SearchResults().Clear();
    setWindowIcon(DataIcon(QStringLiteral("find")));

    m_keyword->setObjectName(QStringLiteral("keyword"));
    m_keyword->setEditable(true);
    m_keyword->setInsertPolicy(QComboBox::NoInsert);
    // Completing inline would search for a longer keyword than the one typed.
    m_keyword->setCompleter(nullptr);
    m_keyword->setMinimumWidth(kKeywordWidth);
    QStringList history = KeywordHistory::Load();
    history.sort(Qt::CaseInsensitive);
    m_keyword->addItems(history);
    // Adding items to an empty combo box selects the first one; index -1 undoes that, so the field
    // opens blank and Find starts disabled.
    m_keyword->setCurrentIndex(-1);
    auto* keywordLabel = new QLabel(tr("&Keyword:"));
    keywordLabel->setBuddy(m_keyword);

    const SSearchOptions stored = SSearchOptions::Load();
    m_items = Box(tr("Look in c&ollection"), "lookInCollection", stored.items);
    m_currencies = Box(tr("Look in c&urrencies list"), "lookInCurrencies", stored.currencies);
    m_countries = Box(tr("Look in cou&ntries list"), "lookInCountries", stored.countries);
    m_qualityLevels =
        Box(tr("Look in &quality levels list"), "lookInQualityLevels", stored.qualityLevels);
    m_contacts = Box(tr("Look in cont&act list"), "lookInContacts", stored.contacts);
    m_matchCase = Box(tr("&Match case"), "matchCase", stored.matchCase);
    m_options->setObjectName(QStringLiteral("searchOptions"));
    auto* boxes = new QVBoxLayout(m_options);
    // Match case stays out of this loop because it has no say in whether Find is available.
    for (QCheckBox* box : {m_items, m_currencies, m_countries, m_qualityLevels, m_contacts}) {
        boxes->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &CSearchDialog::UpdateFindButton);
    }
    boxes->addSpacing(boxes->spacing() * 2);
    boxes->addWidget(m_matchCase);

    m_progress->setObjectName(QStringLiteral("searchProgress"));
    m_progress->setAccessibleName(tr("Search progress"));
    m_progress->setTextVisible(false);
    // The dialog keeps its size when the bar appears.
    QSizePolicy keepsPlace = m_progress->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keepsPlace);
    m_progress->hide();

    m_find->setObjectName(QStringLiteral("find"));
    m_find->setDefault(true);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    auto* buttons = new QDialogButtonBox;
    // A button with the action role makes the box emit neither accepted() nor rejected(), so Find
    // works through its own clicked() connection and does not close the dialog by itself.
    buttons->addButton(m_find, QDialogButtonBox::ActionRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(m_find, &QPushButton::clicked, this, &CSearchDialog::Find);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_keyword, &QComboBox::editTextChanged, this, &CSearchDialog::UpdateFindButton);
    BindHelpKey(*this, HelpTopic::kFind);

    auto* keywordRow = new QHBoxLayout;
    keywordRow->addWidget(keywordLabel);
    keywordRow->addWidget(m_keyword, 1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(kBodyMargin, kBodyMargin, kBodyMargin, kBodyMargin);
    body->addLayout(keywordRow);
    body->addWidget(m_options);
    body->addWidget(m_progress);
    body->addStretch(1);
    body->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new CDialogBanner(tr("Search"), tr("Search in Collection Database")));
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    kPosition.Restore(*this);
    // The stored options were set before toggled() was connected, so the first button state has to
    // be worked out here.
    UpdateFindButton();
    m_keyword->setFocus();
}

void CSearchDialog::UpdateFindButton() {
    m_find->setEnabled(!m_searching && !m_keyword->currentText().isEmpty() && Options().AnyList());
}

SSearchOptions CSearchDialog::Options() const {
    SSearchOptions options;
    options.items = m_items->isChecked();
    options.currencies = m_currencies->isChecked();
    options.countries = m_countries->isChecked();
    options.qualityLevels = m_qualityLevels->isChecked();
    options.contacts = m_contacts->isChecked();
    options.matchCase = m_matchCase->isChecked();
    return options;
}

// Returns the entries in their displayed, sorted order. A newly typed keyword is not among them
// because of NoInsert, which is why Find() passes it separately.
QStringList CSearchDialog::DropDown() const {
    QStringList entries;
    for (int i = 0; i < m_keyword->count(); ++i)
        entries << m_keyword->itemText(i);
    return entries;
}

// Events are processed during the run, so the inputs are copied first and the controls disabled;
// otherwise the user could edit them or start a second search inside the first. Cancel stays
// enabled to allow stopping.
void CSearchDialog::Find() {
    const QString keyword = m_keyword->currentText();
    const SSearchOptions options = Options();
    m_searching = true;
    m_searched = true;
    m_stopRequested = false;
    UpdateFindButton();
    m_keyword->setEnabled(false);
    m_options->setEnabled(false);
    m_progress->show();
    options.Store();
    KeywordHistory::Store(keyword, DropDown());
    const bool completed = CSearch::Run(m_doc, keyword, options, *this);
    // Must come before accept() and reject(): both end in done(), which would take the call for a
    // stop request and leave the dialog open.
    m_searching = false;
    if (completed)
        accept();
    else
        reject();
}

// During a run this returns before anything is stored or closed; Find() closes the dialog once the
// search has come back.
void CSearchDialog::done(int result) {
    if (m_searching) {
        m_stopRequested = true;
        return;
    }
    kPosition.Store(*this);
    // Rows of hits the document no longer holds would lead nowhere.
    if (!m_searched && m_doc.CurrentView() == ViewKind::SearchResults)
        m_doc.UpdateAllViews(UpdateHint::SearchFinished);
    QDialog::done(result);
}

// Spaces the repaints by whole division: a range of 1000 paints at every 10th step, while 50 gives
// 0 and is raised to 1, which also keeps the modulo in Step() from dividing by zero. A negative
// range becomes 0.
void CSearchDialog::Start(int range) {
    m_progress->setRange(0, std::max(range, 0));
    m_progress->setValue(0);
    m_steps = 0;
    m_paintEvery = std::max(1, range / kPaintsPerSearch);
}

// The cap matters because QProgressBar ignores values beyond its maximum, so surplus steps hold
// the bar at full.
void CSearchDialog::Step() {
    if (++m_steps % m_paintEvery == 0)
        m_progress->setValue(std::min(m_steps, m_progress->maximum()));
}

// Fills in the steps left after the last repaint: with a range of 1099 the bar would otherwise
// rest at 1090.
void CSearchDialog::End() {
    m_progress->setValue(m_progress->maximum());
}

// The search occupies the event loop's thread, so clicks and repaints are handled here. Reading
// the flag afterwards lets a Cancel click from this same pass count at once.
bool CSearchDialog::StopRequested() {
    QCoreApplication::processEvents();
    return m_stopRequested;
}
