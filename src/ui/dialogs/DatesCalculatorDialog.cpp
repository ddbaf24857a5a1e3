/*
 * Runs two small date calculations in one dialog, each with its own inputs and a bold result
 * label. A change in an input signals the matching update method, which recomputes the result from
 * the fields, so no result is kept elsewhere. The constructor calls both updates once to fill the
 * labels. ShowFor is the way in that reuses an open calculator of the same owner window or creates
 * one that deletes itself on closing.
 */
#include "ui/dialogs/DatesCalculatorDialog.h"

#include "ui/view/Pictures.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Old coins need early years; QDate counts the Gregorian calendar backwards.
const QDate kFirstDate(1, 1, 1);
// The last year with four digits, to match the "yyyy" of the display format.
const QDate kLastDate(9999, 12, 31);
// About 8,200 years, less than the whole calendar range but enough to leave it from most dates, so
// UpdateShifted must check its result.
constexpr int kMaxOffset = 3'000'000;
constexpr int kSectionGap = 10;
constexpr int kFieldWidth = 220;

// The locale's short format, but never with two-digit years.
QString DateEditFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Without this test a format that already has "yyyy" would have both its pairs doubled to
    // eight letters. "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QLatin1StringView("yyyy")))
        format.replace(QLatin1StringView("yy"), QLatin1StringView("yyyy"));
    return format;
}

QDateEdit* DateEdit(const char* name) {
    auto* edit = new QDateEdit(QDate::currentDate());
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDateRange(kFirstDate, kLastDate);
    edit->setDisplayFormat(DateEditFormat());
    edit->setCalendarPopup(true);
    edit->setMinimumWidth(kFieldWidth);
    return edit;
}

QLabel* SectionLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* ResultLabel(const char* name) {
    QLabel* label = SectionLabel(QString());
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Minus one counts as singular too: -1 gives "-1 day", 0 gives "0 days". The free function borrows
// the dialog's tr so that its texts share the dialog's translation context.
QString DaysText(qint64 days) {
    return days == 1 || days == -1 ? CDatesCalculatorDialog::tr("%1 day").arg(days)
                                   : CDatesCalculatorDialog::tr("%1 days").arg(days);
}

} // namespace

CDatesCalculatorDialog::CDatesCalculatorDialog(QWidget* parent)
    : QDialog(parent), m_from(DateEdit("fromDate")), m_to(DateEdit("toDate")),
      m_span(ResultLabel("daysBetween")), m_start(DateEdit("startDate")), m_offset(new QSpinBox),
      m_shifted(ResultLabel("shiftedDate")) {
    setObjectName(QStringLiteral("datesCalculator"));
    setWindowTitle(tr("Dates Calculator"));
    setWindowIcon(DataIcon(QStringLiteral("dates-calculator")));

    m_offset->setObjectName(QStringLiteral("dayOffset"));
    m_offset->setRange(-kMaxOffset, kMaxOffset);
    m_offset->setSuffix(tr(" days"));

    // One form for both calculations keeps their fields in one column.
    auto* form = new QFormLayout;
    form->addRow(SectionLabel(tr("Days between two dates")));
    form->addRow(tr("&From:"), m_from);
    form->addRow(tr("&To:"), m_to);
    form->addRow(tr("Days:"), m_span);
    form->addItem(new QSpacerItem(0, kSectionGap));
    form->addRow(SectionLabel(tr("A date plus or minus days")));
    form->addRow(tr("&Date:"), m_start);
    form->addRow(tr("&Add:"), m_offset);
    form->addRow(tr("Result:"), m_shifted);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog keeps to the size its contents need, so it adapts when a result text gets longer
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_from, &QDateEdit::dateChanged, this, &CDatesCalculatorDialog::UpdateSpan);
    connect(m_to, &QDateEdit::dateChanged, this, &CDatesCalculatorDialog::UpdateSpan);
    connect(m_start, &QDateEdit::dateChanged, this, &CDatesCalculatorDialog::UpdateShifted);
    connect(m_offset, &QSpinBox::valueChanged, this, &CDatesCalculatorDialog::UpdateShifted);
    // The signals fire on changes alone, so the first results have to be computed by hand.
    UpdateSpan();
    UpdateShifted();
}

void CDatesCalculatorDialog::ShowFor(QWidget* window) {
    // A modal sheet blocks every other window but its own children: the calculator
    // opened from it belongs to it, takes input and goes when the sheet goes.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = window;
    // Looking at direct children alone keeps calculators apart: one that belongs to a sheet below
    // this window is not taken for the window's own. The window passed in must not be null when no
    // modal dialog is active.
    auto* dialog = owner->findChild<CDatesCalculatorDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new CDatesCalculatorDialog(owner);
        // Closing deletes the dialog, so a later call builds a fresh one with today's dates
        // instead of finding a hidden one.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void CDatesCalculatorDialog::UpdateSpan() {
    // The difference is signed and leaves out the first day: 1 to 31 January gives 30, the same
    // dates swapped give -30.
    m_span->setText(DaysText(m_from->date().daysTo(m_to->date())));
}

void CDatesCalculatorDialog::UpdateShifted() {
    // One day after 31 December 9999 is a valid QDate but lies past kLastDate, so the range is
    // checked as well as the validity.
    const QDate shifted = m_start->date().addDays(m_offset->value());
    m_shifted->setText(shifted.isValid() && shifted >= kFirstDate && shifted <= kLastDate
                           ? QLocale().toString(shifted, QLocale::LongFormat)
                           : tr("Outside the calendar (years 1 to 9999)"));
}
