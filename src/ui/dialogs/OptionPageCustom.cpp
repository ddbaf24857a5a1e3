#include "ui/dialogs/OptionPageCustom.h"

#include "core/Collection.h"
#include "core/KindNames.h"
#include "ui/view/Pictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace {

constexpr int kSideColumnChars = 34;

// The five lists in the order of the tree.
struct SGroup {
    std::optional<EntryType> entries; // nothing for the collectibles
    const char* label;                // empty: the kind's singular name
    const char* icon;
};

constexpr std::array<SGroup, 5> kGroups{{
    {std::nullopt, "", "tree-items"},
    {EntryType::Country, "Country", "tree-countries"},
    {EntryType::Currency, "Currency", "tree-currencies"},
    {EntryType::QualityLevel, "Quality level", "tree-quality"},
    {EntryType::Contact, "Contact", "tree-contacts"},
}};

template <class Collection> auto& NamesOf(Collection& collection, const SGroup& group) {
    return group.entries ? collection.Entries(*group.entries).Names() : collection.Items().Names();
}

Qt::CheckState CheckOf(bool on) {
    return on ? Qt::Checked : Qt::Unchecked;
}

bool IsChecked(const QTreeWidgetItem& node) {
    return node.checkState(0) == Qt::Checked;
}

} // namespace

COptionPageCustom::COptionPageCustom(const CCollection& collection, QWidget* parent)
    : QWidget(parent), m_tree(new QTreeWidget), m_edit(new QPushButton(tr("&Edit"))) {
    setObjectName(QStringLiteral("optionPageCustom"));
    m_tree->setObjectName(QStringLiteral("customFieldsTree"));
    m_tree->setAccessibleName(tr("Custom fields"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_edit->setObjectName(QStringLiteral("editLabel"));
    m_edit->setEnabled(false);

    for (const SGroup& group : kGroups) {
        const CCustomFieldNames& names = NamesOf(collection, group);
        const QIcon icon = DataIcon(QString::fromLatin1(group.icon));
        auto* groupNode = new QTreeWidgetItem(m_tree);
        groupNode->setText(0, *group.label
                                  ? QString::fromLatin1(group.label)
                                  : KindName(static_cast<int>(collection.Kind()), false, true));
        groupNode->setIcon(0, icon);
        groupNode->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        groupNode->setCheckState(0, CheckOf(names.GetPageFlag()));
        for (int field = 0; field < CCustomFieldNames::kCount; ++field) {
            auto* fieldNode = new QTreeWidgetItem(groupNode);
            fieldNode->setText(0, names.GetCustomField(field));
            fieldNode->setIcon(0, icon);
            fieldNode->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                                Qt::ItemIsEditable);
            fieldNode->setCheckState(0, CheckOf(names.GetFieldFlag(field)));
        }
    }
    m_tree->topLevelItem(0)->setExpanded(true);

    auto* comments = new QGroupBox(tr("Comments:"));
    auto* text =
        new QLabel(tr("If you uncheck custom fields group, the appropriate page will be not shown "
                      "in the edit dialog.\n\nIf you uncheck specific field - it'll be unavailabe "
                      "in the appropriate dialog."));
    text->setWordWrap(true);
    (new QVBoxLayout(comments))->addWidget(text);

    auto* side = new QWidget;
    // The wrapped comments would otherwise widen the whole sheet.
    side->setMaximumWidth(fontMetrics().averageCharWidth() * kSideColumnChars);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins({});
    sideLayout->addWidget(m_edit, 0, Qt::AlignLeft);
    sideLayout->addWidget(comments);
    sideLayout->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addWidget(side);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnCurrentChanged(current); });
    connect(m_edit, &QPushButton::clicked, this, &COptionPageCustom::EditLabel);
}

bool COptionPageCustom::WriteTo(CCollection& collection) const {
    bool written = false;
    for (int g = 0; g < static_cast<int>(kGroups.size()); ++g) {
        CCustomFieldNames& names = NamesOf(collection, kGroups[static_cast<size_t>(g)]);
        const QTreeWidgetItem& groupNode = *m_tree->topLevelItem(g);
        if (IsChecked(groupNode) != names.GetPageFlag()) {
            names.SetPageFlag(IsChecked(groupNode));
            written = true;
        }
        for (int field = 0; field < CCustomFieldNames::kCount; ++field) {
            const QTreeWidgetItem& fieldNode = *groupNode.child(field);
            if (fieldNode.text(0) != names.GetCustomField(field)) {
                names.SetCustomField(field, fieldNode.text(0));
                written = true;
            }
            if (IsChecked(fieldNode) != names.GetFieldFlag(field)) {
                names.SetFieldFlag(field, IsChecked(fieldNode));
                written = true;
            }
        }
    }
    return written;
}

void COptionPageCustom::OnCurrentChanged(QTreeWidgetItem* current) {
    m_edit->setEnabled(current && current->parent());
}

void COptionPageCustom::EditLabel() {
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || !node->parent())
        return;
    m_tree->setFocus();
    m_tree->editItem(node);
}
