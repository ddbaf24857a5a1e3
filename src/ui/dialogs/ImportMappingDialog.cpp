#include "ui/dialogs/ImportMappingDialog.h"

#include "browse/ColumnSet.h"
#include "core/ItemList.h"
#include "core/RecordField.h"
#include "ui/frame/HelpTopics.h"
#include "ui/view/Pictures.h"
#include "ui/view/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr QSize kInitialSize(860, 640);
constexpr int kSampleWidth = 220;
// The first entries of a combo of an unused column; the custom fields follow.
enum UnusedChoice : int { kNotImported = -1, kToComments = -2, kToPictures = -3 };
enum TargetColumns : int { kFieldColumn, kSourceColumn, kSampleColumn, kOrderColumn };

// The labels of the edit sheet by the field's tag.
struct SFieldLabel {
    const char* tag;
    const char* label;
};
constexpr SFieldLabel kFieldLabels[] = {
    {"Index", QT_TRANSLATE_NOOP("CImportMappingDialog", "Index")},
    {"ExternalIndex", QT_TRANSLATE_NOOP("CImportMappingDialog", "External number")},
    {"Created", QT_TRANSLATE_NOOP("CImportMappingDialog", "Created")},
    {"Duplicates", QT_TRANSLATE_NOOP("CImportMappingDialog", "Duplicates")},
    {"Income", QT_TRANSLATE_NOOP("CImportMappingDialog", "Income date")},
    {"Storage", QT_TRANSLATE_NOOP("CImportMappingDialog", "Storage")},
    {"Donator", QT_TRANSLATE_NOOP("CImportMappingDialog", "Income from")},
    {"Quality", QT_TRANSLATE_NOOP("CImportMappingDialog", "Quality")},
    {"Country", QT_TRANSLATE_NOOP("CImportMappingDialog", "Country")},
    {"Currency", QT_TRANSLATE_NOOP("CImportMappingDialog", "Currency name")},
    {"Price", QT_TRANSLATE_NOOP("CImportMappingDialog", "Price paid")},
    {"PriceKnown", QT_TRANSLATE_NOOP("CImportMappingDialog", "Price paid is known")},
    {"RealPrice", QT_TRANSLATE_NOOP("CImportMappingDialog", "Real price")},
    {"RealPriceKnown", QT_TRANSLATE_NOOP("CImportMappingDialog", "Real price is known")},
    {"Year", QT_TRANSLATE_NOOP("CImportMappingDialog", "Year")},
    {"Comments", QT_TRANSLATE_NOOP("CImportMappingDialog", "Comments")},
    {"Nominal", QT_TRANSLATE_NOOP("CImportMappingDialog", "Nominal")},
    {"Mint", QT_TRANSLATE_NOOP("CImportMappingDialog", "Mint")},
    {"HerdType", QT_TRANSLATE_NOOP("CImportMappingDialog", "Herd type")},
    {"Material", QT_TRANSLATE_NOOP("CImportMappingDialog", "Material")},
    {"Weight", QT_TRANSLATE_NOOP("CImportMappingDialog", "Weight")},
    {"Diameter", QT_TRANSLATE_NOOP("CImportMappingDialog", "Diameter")},
    {"Thickness", QT_TRANSLATE_NOOP("CImportMappingDialog", "Thickness")},
    {"ReversRotation", QT_TRANSLATE_NOOP("CImportMappingDialog", "Rotation of revers")},
    {"CoinType", QT_TRANSLATE_NOOP("CImportMappingDialog", "Coin type")},
    {"InUse", QT_TRANSLATE_NOOP("CImportMappingDialog", "Banknote in use")},
    {"RegionalIssue", QT_TRANSLATE_NOOP("CImportMappingDialog", "Regional issue")},
    {"Width", QT_TRANSLATE_NOOP("CImportMappingDialog", "Width")},
    {"Height", QT_TRANSLATE_NOOP("CImportMappingDialog", "Height")},
    {"Orientation", QT_TRANSLATE_NOOP("CImportMappingDialog", "Orientation")},
    {"Title", QT_TRANSLATE_NOOP("CImportMappingDialog", "Title")},
    {"Author", QT_TRANSLATE_NOOP("CImportMappingDialog", "Author")},
    {"AuthorSignature", QT_TRANSLATE_NOOP("CImportMappingDialog", "With author signature")},
    {"Publisher", QT_TRANSLATE_NOOP("CImportMappingDialog", "Publisher")},
    {"Illustrator", QT_TRANSLATE_NOOP("CImportMappingDialog", "Illustrator")},
    {"Printer", QT_TRANSLATE_NOOP("CImportMappingDialog", "Printer")},
    {"Language", QT_TRANSLATE_NOOP("CImportMappingDialog", "Language")},
    {"ISBN", QT_TRANSLATE_NOOP("CImportMappingDialog", "ISBN")},
    {"SouvenirSheet", QT_TRANSLATE_NOOP("CImportMappingDialog", "In souvenir sheet")},
    {"Topic", QT_TRANSLATE_NOOP("CImportMappingDialog", "Topic")},
    {"Postmark", QT_TRANSLATE_NOOP("CImportMappingDialog", "Postmark")},
    {"Region", QT_TRANSLATE_NOOP("CImportMappingDialog", "Region")},
};

// The text is only marked for translation here and goes through tr() when the box is filled. The
// character becomes the item's data, by which StartMapping() finds the entry and ReadAgain() reads
// the choice.
struct SSeparatorChoice {
    char16_t separator;
    const char* text;
};
constexpr SSeparatorChoice kSeparatorChoices[] = {
    {u',', QT_TRANSLATE_NOOP("CImportMappingDialog", "Comma")},
    {u';', QT_TRANSLATE_NOOP("CImportMappingDialog", "Semicolon")},
    {u'\t', QT_TRANSLATE_NOOP("CImportMappingDialog", "Tab")},
    {u'|', QT_TRANSLATE_NOOP("CImportMappingDialog", "Vertical bar")},
};

// What the user reads of a field: the edit sheet's label, or the name a custom field
// carries.
QString FieldLabel(const CImportMapping::STarget& target, const CItemList& items) {
    if (target.field->column)
        if (const std::optional<int> custom = CustomFieldOf(*target.field->column))
            return items.Names().GetCustomField(*custom);
    for (const SFieldLabel& row : kFieldLabels)
        if (target.name == QLatin1StringView(row.tag))
            return QCoreApplication::translate("CImportMappingDialog", row.label);
    return target.name;
}

// The label with the internal name beside it in small type.
QString LabelWithTag(const CImportMapping::STarget& target, const CItemList& items) {
    return QStringLiteral("%1 <small style=\"color:gray\">%2</small>")
        .arg(FieldLabel(target, items).toHtmlEscaped(), target.name.toHtmlEscaped());
}

// Puts a new page where the old one was. The old one may hold the box whose signal
// runs now: it leaves the dialog at once and is deleted later.
void Replace(QWidget*& old, QWidget* page) {
    // The layout item of the old page is ours to delete.
    delete old->parentWidget()->layout()->replaceWidget(old, page);
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    old = page;
}

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

CImportMappingDialog::CImportMappingDialog(const CItemList& items, SImportSource& source,
                                           QString path, QStringList knownCountries,
                                           QWidget* parent)
    : QDialog(parent), m_items(items), m_source(source), m_path(std::move(path)),
      m_notes(new QLabel(this)), m_targetsPage(new QWidget), m_unusedPage(new QWidget),
      m_rowChoicePage(new QWidget), m_countriesPage(new QWidget),
      m_knownCountries(std::move(knownCountries)) {
    setObjectName(QStringLiteral("importMappingDialog"));
    setWindowTitle(tr("Import into Collection, Fields"));
    setWindowIcon(DataIcon(QStringLiteral("import")));
    auto* layout = new QVBoxLayout(this);

    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);
    layout->addWidget(m_notes);
    if (m_source.type == ImportType::Csv)
        BuildFormatRow();
    else if (m_source.sheets.sheets.size() > 1)
        BuildSheetRow();

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(
        Heading(tr("Fields of the collection and the columns that fill them")));
    contentLayout->addWidget(m_targetsPage);
    contentLayout->addWidget(Heading(tr("Columns no field takes")));
    contentLayout->addWidget(m_unusedPage);
    contentLayout->addWidget(m_rowChoicePage);
    contentLayout->addWidget(m_countriesPage);
    contentLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("mappingArea"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox;
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("help"));
    QPushButton* next = buttons->addButton(tr("&Next"), QDialogButtonBox::AcceptRole);
    next->setObjectName(QStringLiteral("next"));
    next->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    layout->addWidget(buttons);
    const auto openHelp = [this] { OpenHelpTopic(this, HelpTopic::kMain); };
    connect(help, &QPushButton::clicked, this, openHelp);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, openHelp);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    StartMapping();
    resize(kInitialSize);
}

CImportMappingDialog::~CImportMappingDialog() = default;

void CImportMappingDialog::accept() {
    // The choices are remembered only when the user goes on; a cancel stores nothing.
    m_mapping->Remember();
    QDialog::accept();
}

void CImportMappingDialog::BuildFormatRow() {
    auto* row = new QHBoxLayout;
    m_separator = new QComboBox;
    m_separator->setObjectName(QStringLiteral("separator"));
    for (const SSeparatorChoice& choice : kSeparatorChoices)
        m_separator->addItem(tr(choice.text), QChar(choice.separator));
    m_encoding = new QComboBox;
    m_encoding->setObjectName(QStringLiteral("encoding"));
    m_encoding->addItems(CsvReader::Encodings());
    m_header = new QCheckBox(tr("The first row names the columns"));
    m_header->setObjectName(QStringLiteral("header"));
    auto* separatorLabel = new QLabel(tr("&Separator:"));
    separatorLabel->setBuddy(m_separator);
    auto* encodingLabel = new QLabel(tr("&Encoding:"));
    encodingLabel->setBuddy(m_encoding);
    row->addWidget(separatorLabel);
    row->addWidget(m_separator);
    row->addWidget(encodingLabel);
    row->addWidget(m_encoding);
    row->addWidget(m_header);
    row->addStretch();
    // The cast holds because the constructor installs a QVBoxLayout before calling this method.
    // The call falls between adding the notes and adding the scroll area, which puts the row
    // between them.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(m_separator, &QComboBox::activated, this, &CImportMappingDialog::ReadAgain);
    connect(m_encoding, &QComboBox::activated, this, &CImportMappingDialog::ReadAgain);
    connect(m_header, &QCheckBox::clicked, this, &CImportMappingDialog::ReadAgain);
}

void CImportMappingDialog::BuildSheetRow() {
    auto* row = new QHBoxLayout;
    m_sheet = new QComboBox;
    m_sheet->setObjectName(QStringLiteral("sheet"));
    m_sheet->addItems(m_source.sheets.sheets);
    m_sheet->setCurrentIndex(m_source.sheets.sheet);
    auto* label = new QLabel(tr("S&heet:"));
    label->setBuddy(m_sheet);
    row->addWidget(label);
    row->addWidget(m_sheet);
    row->addStretch();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(m_sheet, &QComboBox::activated, this, &CImportMappingDialog::ReadAgain);
}

void CImportMappingDialog::ReadAgain() {
    SCsvOptions options;
    if (m_separator) {
        options.separator = m_separator->currentData().toChar();
        options.encoding = m_encoding->currentText();
        options.header = m_header->isChecked();
    }
    if (m_sheet)
        options.sheet = m_sheet->currentIndex();
    SImportSource again;
    {
        const CWaitCursor wait;
        if (const COutcome read = FileImport::ReadSource(m_path, m_source.type, options, again);
            !read) {
            // The table read before stays.
            m_notes->setText(read.Message());
            m_notes->show();
            return;
        }
    }
    m_mapping.reset(); // it points into the table replaced now
    m_source = std::move(again);
    StartMapping();
}

void CImportMappingDialog::StartMapping() {
    m_mapping = std::make_unique<CImportMapping>(m_items, m_source.table);
    m_mapping->SetKnownCountries(m_knownCountries);
    if (!m_mapping->Restore())
        m_mapping->MatchByName();
    m_warningCache.clear();
    const QStringList& notes = m_source.table.Notes();
    m_notes->setText(notes.join(u'\n'));
    m_notes->setVisible(!notes.isEmpty());
    if (m_separator) {
        const QSignalBlocker separatorBlocker(m_separator);
        const QSignalBlocker encodingBlocker(m_encoding);
        const QSignalBlocker headerBlocker(m_header);
        m_separator->setCurrentIndex(m_separator->findData(m_source.csv.separator));
        if (m_encoding->findText(m_source.csv.encoding) < 0)
            m_encoding->addItem(m_source.csv.encoding);
        m_encoding->setCurrentText(m_source.csv.encoding);
        m_header->setChecked(m_source.csv.header);
    }
    BuildTargets();
    BuildRowChoice();
    Refresh();
}

void CImportMappingDialog::BuildTargets() {
    auto* page = new QWidget;
    m_targets = new QGridLayout(page);
    m_targets->setColumnStretch(kSampleColumn, 1);
    m_columnBoxes.clear();
    m_samples.clear();
    m_warnings.clear();
    m_dateOrders.clear();
    const CImportTable& table = m_source.table;
    const auto& targets = m_mapping->Targets();
    for (int t = 0; t < static_cast<int>(targets.size()); ++t) {
        const CImportMapping::STarget& target = targets[static_cast<std::size_t>(t)];
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("column_") + target.name);
        box->addItem(tr("(not filled)"), -1);
        for (int c = 0; c < table.ColumnCount(); ++c)
            box->addItem(table.Columns()[c].Title(), c);
        auto* label = new QLabel(LabelWithTag(target, m_items));
        label->setObjectName(QStringLiteral("label_") + target.name);
        label->setTextFormat(Qt::RichText);
        label->setBuddy(box);
        QComboBox* order = nullptr;
        if (target.type == ImportValueType::Date) {
            order = new QComboBox;
            order->setObjectName(QStringLiteral("dateOrder_") + target.name);
            order->setToolTip(tr("Which comes first in dates of numbers alone"));
            order->addItem(tr("Day before month"), int(DateOrder::DayMonth));
            order->addItem(tr("Month before day"), int(DateOrder::MonthDay));
            m_targets->addWidget(order, 2 * t, kOrderColumn);
            connect(order, &QComboBox::activated, this, [this, t, order](int index) {
                m_mapping->SetDateOrder(t, static_cast<DateOrder>(order->itemData(index).toInt()));
                m_warningCache.erase(t);
                Refresh();
            });
        }
        m_dateOrders.push_back(order);
        auto* sample = new QLabel;
        sample->setObjectName(QStringLiteral("sample_") + target.name);
        sample->setTextFormat(Qt::PlainText);
        auto* warning = new QLabel;
        warning->setObjectName(QStringLiteral("warning_") + target.name);
        warning->setWordWrap(true);
        warning->setTextFormat(Qt::PlainText);
        QPalette red = warning->palette();
        red.setColor(QPalette::WindowText, Qt::darkRed);
        warning->setPalette(red);
        m_targets->addWidget(label, 2 * t, kFieldColumn);
        m_targets->addWidget(box, 2 * t, kSourceColumn);
        m_targets->addWidget(sample, 2 * t, kSampleColumn);
        m_targets->addWidget(warning, 2 * t + 1, kSourceColumn, 1, 2);
        m_columnBoxes.push_back(box);
        m_samples.push_back(sample);
        m_warnings.push_back(warning);
        connect(box, &QComboBox::activated, this,
                [this, t](int index) { AssignFromRow(t, index); });
    }
    Replace(m_targetsPage, page);
}

void CImportMappingDialog::BuildUnused() {
    auto* page = new QWidget;
    m_unused = new QGridLayout(page);
    m_unused->setColumnStretch(2, 1);
    const CImportTable& table = m_source.table;
    const std::vector<int> unused = m_mapping->UnusedColumns();
    int row = 0;
    for (const int column : unused) {
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("unused_%1").arg(column + 1));
        box->addItem(tr("Not imported"), kNotImported);
        box->addItem(tr("Added to the comments"), kToComments);
        box->addItem(tr("Pictures (file names)"), kToPictures);
        for (int t = 0; t < static_cast<int>(m_mapping->Targets().size()); ++t) {
            const CImportMapping::STarget& target =
                m_mapping->Targets()[static_cast<std::size_t>(t)];
            if (target.field->column && CustomFieldOf(*target.field->column))
                box->addItem(FieldLabel(target, m_items), t);
        }
        box->setCurrentIndex(m_mapping->ToComments(column)   ? 1
                             : m_mapping->ToPictures(column) ? 2
                                                             : 0);
        auto* label = new QLabel(table.Columns()[column].Title());
        label->setBuddy(box);
        m_unused->addWidget(label, row, 0);
        m_unused->addWidget(box, row, 1);
        ++row;
        connect(box, &QComboBox::activated, this, [this, column, box](int index) {
            ChooseForUnused(column, box->itemData(index).toInt());
        });
    }
    if (unused.empty())
        m_unused->addWidget(new QLabel(tr("Every column fills a field.")), 0, 0);
    Replace(m_unusedPage, page);
}

void CImportMappingDialog::AssignFromRow(int target, int comboIndex) {
    const int column =
        m_columnBoxes[static_cast<std::size_t>(target)]->itemData(comboIndex).toInt();
    // The data -1 of "(not filled)" becomes an empty optional, which clears the field. Index 3
    // carries column 2.
    m_mapping->Assign(target, column < 0 ? std::nullopt : std::optional<int>(column));
    Refresh();
}

void CImportMappingDialog::ChooseForUnused(int column, int choice) {
    if (choice == kNotImported || choice == kToComments || choice == kToPictures) {
        m_mapping->SetToComments(column, choice == kToComments);
        m_mapping->SetToPictures(column, choice == kToPictures);
    } else
        m_mapping->Assign(choice, column);
    Refresh();
}

QString CImportMappingDialog::WarningOf(int target) {
    const std::optional<int> column = m_mapping->Targets()[static_cast<std::size_t>(target)].column;
    if (!column)
        return {};
    const auto cached = m_warningCache.find(target);
    if (cached != m_warningCache.end() && cached->second.first == *column)
        return cached->second.second;
    QStringList warnings;
    if (std::optional<QString> warning = m_mapping->Warning(target))
        warnings << *warning;
    if (std::optional<QString> approximations = m_mapping->Approximations(target))
        warnings << *approximations;
    const QString warning = warnings.join(u'\n');
    m_warningCache[target] = {*column, warning};
    return warning;
}

void CImportMappingDialog::BuildRowChoice() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("rowChoice"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_leftOut = nullptr;
    if (const std::optional<int> column = m_mapping->RowChoiceColumn()) {
        layout->addWidget(Heading(
            tr("Rows brought in, by their %1").arg(m_source.table.Columns()[*column].Title())));
        for (const auto& [value, count] : m_mapping->RowChoiceValues()) {
            auto* box =
                new QCheckBox(tr("%1 (%2)").arg(value.isEmpty() ? tr("(none)") : value).arg(count));
            box->setObjectName(QStringLiteral("keep_") + value);
            box->setChecked(m_mapping->Keeps(value));
            layout->addWidget(box);
            connect(box, &QCheckBox::toggled, this, [this, value](bool on) {
                m_mapping->SetKept(value, on);
                Refresh();
            });
        }
        m_leftOut = new QLabel;
        m_leftOut->setObjectName(QStringLiteral("leftOut"));
        layout->addWidget(m_leftOut);
    }
    page->setVisible(m_mapping->RowChoiceColumn().has_value());
    Replace(m_rowChoicePage, page);
}

void CImportMappingDialog::BuildCountries() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("countries"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::vector<SCountryMatch>& matches = m_mapping->CountryMatches();
    if (!matches.empty())
        layout->addWidget(Heading(tr("Countries the file names otherwise")));
    for (const SCountryMatch& match : matches) {
        const QString text = match.otherName
                                 ? tr("'%1' is read as %2").arg(match.name, match.listed)
                                 : tr("'%1': did you mean %2?").arg(match.name, match.listed);
        auto* box = new QCheckBox(text);
        box->setObjectName(QStringLiteral("country_") + match.name);
        box->setChecked(m_mapping->Accepts(match));
        layout->addWidget(box);
        const QString name = match.name;
        connect(box, &QCheckBox::toggled, this,
                [this, name](bool on) { m_mapping->SetAccepted(name, on); });
    }
    page->setVisible(!matches.empty());
    Replace(m_countriesPage, page);
}

void CImportMappingDialog::Refresh() {
    const auto& targets = m_mapping->Targets();
    for (int t = 0; t < static_cast<int>(targets.size()); ++t) {
        const CImportMapping::STarget& target = targets[static_cast<std::size_t>(t)];
        QComboBox* box = m_columnBoxes[static_cast<std::size_t>(t)];
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(target.column ? *target.column + 1 : 0);
        QLabel* sample = m_samples[static_cast<std::size_t>(t)];
        const QString text = m_mapping->Sample(t).simplified();
        sample->setText(sample->fontMetrics().elidedText(text, Qt::ElideRight, kSampleWidth));
        sample->setToolTip(text);
        const QString warning = WarningOf(t);
        QLabel* label = m_warnings[static_cast<std::size_t>(t)];
        label->setText(warning);
        label->setVisible(!warning.isEmpty());
        if (QComboBox* order = m_dateOrders[static_cast<std::size_t>(t)]) {
            const QSignalBlocker orderBlocker(order);
            order->setCurrentIndex(order->findData(int(m_mapping->DateOrderOf(t))));
            order->setVisible(target.column.has_value());
        }
    }
    if (m_leftOut) {
        const int leftOut = m_mapping->LeftOutRows();
        m_leftOut->setText(leftOut == 0   ? tr("Every row is brought in.")
                           : leftOut == 1 ? tr("1 row is left out.")
                                          : tr("%1 rows are left out.").arg(leftOut));
    }
    BuildUnused();
    BuildCountries();
}
