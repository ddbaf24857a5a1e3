/*
 * Shows the custom field names of five lists in a tree, with a check box on each list and each
 * field, and writes the user's edits back to the collection. The tree is the working copy: the
 * constructor fills it, and the collection stays unchanged until WriteBack() compares the two and
 * applies the differences. Nodes are matched by position alone, top-level node g with kGroups[g]
 * and child n with custom field n, so the tree must not be sorted or rearranged.
 */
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

// The greatest width of the side column, in average characters of the page's font.
constexpr int kSideColumnChars = 34;

// The five lists in the order of the tree.
struct SGroup {
    std::optional<EntryType> entries; // nothing for the collectibles
    const char* label;                // empty: the kind's singular name
    const char* icon;
};

constexpr std::array<SGroup, 5> kGroups{{
    {std::nullopt, "", "tree-items"},
    {EntryType::Country, QT_TRANSLATE_NOOP("COptionPageCustom", "Country"), "tree-countries"},
    {EntryType::Currency, QT_TRANSLATE_NOOP("COptionPageCustom", "Currency"), "tree-currencies"},
    {EntryType::QualityLevel, QT_TRANSLATE_NOOP("COptionPageCustom", "Quality level"),
     "tree-quality"},
    {EntryType::Contact, QT_TRANSLATE_NOOP("COptionPageCustom", "Contact"), "tree-contacts"},
}};

// Picks the names of one entry list, or those of the collectibles when the group has no entry
// type. It returns a reference, so what WriteBack() sets reaches the collection itself.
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

COptionPageCustom::COptionPageCustom(CCollection& collection)
    : CSheetPage(tr("&Custom Fields Names"), QStringLiteral("tab-custom-fields")),
      m_collection(collection), m_tree(new QTreeWidget), m_edit(new QPushButton(tr("&Edit"))) {
    setObjectName(QStringLiteral("optionPageCustom"));
    m_tree->setObjectName(QStringLiteral("customFieldsTree"));
    m_tree->setAccessibleName(tr("Custom fields"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_edit->setObjectName(QStringLiteral("editLabel"));
    // Nothing is current yet; OnCurrentChanged() enables the button once a field is selected.
    m_edit->setEnabled(false);

    for (const SGroup& group : kGroups) {
        const CCustomFieldNames& names = NamesOf(collection, group);
        const QIcon icon = DataIcon(QString::fromLatin1(group.icon));
        auto* groupNode = new QTreeWidgetItem(m_tree);
        // The empty label of the first group is replaced by the name of the collection's kind, so
        // that node reads differently for coins and for stamps.
        groupNode->setText(0, *group.label
                                  ? tr(group.label)
                                  : KindName(static_cast<int>(collection.Kind()), false, true));
        groupNode->setIcon(0, icon);
        // Without the editable flag a group can be switched on and off but not renamed; the field
        // nodes below add that flag.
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

// Applies the differences between the tree and the collection and returns one entry for each, with
// the old and the new value. A field that was both renamed and switched off yields two entries
// under the same name.
PageChanges COptionPageCustom::WriteBack() {
    PageChanges changes;
    for (int g = 0; g < static_cast<int>(kGroups.size()); ++g) {
        CCustomFieldNames& names = NamesOf(m_collection, kGroups[static_cast<size_t>(g)]);
        const QTreeWidgetItem& groupNode = *m_tree->topLevelItem(g);
        const QString group = groupNode.text(0);
        if (IsChecked(groupNode) != names.GetPageFlag()) {
            // The entry is made before the setter runs, because afterwards the getter would no
            // longer give the old value. The same order holds for the fields below.
            changes.push_back({group, nullptr, 0, names.GetPageFlag(), IsChecked(groupNode)});
            names.SetPageFlag(IsChecked(groupNode));
        }
        for (int field = 0; field < CCustomFieldNames::kCount; ++field) {
            const QTreeWidgetItem& fieldNode = *groupNode.child(field);
            // Numbers the fields from 1: the first field under "Country" is reported as
            // "Country/1". The number does not depend on the field's own name, which may be the
            // very thing that changes.
            const QString name = QStringLiteral("%1/%2").arg(group).arg(field + 1);
            if (fieldNode.text(0) != names.GetCustomField(field)) {
                changes.push_back(
                    {name, nullptr, 0, names.GetCustomField(field), fieldNode.text(0)});
                names.SetCustomField(field, fieldNode.text(0));
            }
            if (IsChecked(fieldNode) != names.GetFieldFlag(field)) {
                changes.push_back(
                    {name, nullptr, 0, names.GetFieldFlag(field), IsChecked(fieldNode)});
                names.SetFieldFlag(field, IsChecked(fieldNode));
            }
        }
    }
    return changes;
}

void COptionPageCustom::OnCurrentChanged(QTreeWidgetItem* current) {
    // Only fields have a parent node, so the button is off for a group and also when no node is
    // current.
    m_edit->setEnabled(current && current->parent());
}

void COptionPageCustom::EditLabel() {
    QTreeWidgetItem* node = m_tree->currentItem();
    // Checks the node again instead of relying on the button's state, since a group has no name to
    // edit.
    if (!node || !node->parent())
        return;
    // Clicking the button may have moved the focus to it, so the tree gets it back before the
    // editor opens in place.
    m_tree->setFocus();
    m_tree->editItem(node);
}
