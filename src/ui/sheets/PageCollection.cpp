#include "ui/sheets/PageCollection.h"

#include "core/Collection.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QSpinBox>

#include <limits>

namespace {

// The donators of the items, then the contacts not already named.
QStringList DonatorValues(const CCollection& collection) {
    CDistinctValues values(true);
    const CItemList& items = collection.Items();
    for (int i = 0; i < items.Count(); ++i)
        values.Add(items.At(i)->GetDonator());
    const CEntryList& contacts = collection.Contacts();
    for (int i = 0; i < contacts.Count(); ++i)
        values.Add(contacts.At(i)->GetTitle());
    return values.Values();
}

} // namespace

CPageCollection::CPageCollection(CCollectible& item, const CCollection& collection)
    : CSheetPage(QStringLiteral("Collection"), QStringLiteral("tab-collection")), m_item(item),
      m_index(new CNumberEdit(CNumberEdit::Kind::Whole, QStringLiteral("index"))),
      m_storage(new CValueCombo(QStringLiteral("storage"))),
      m_externalIndex(new QLineEdit(item.GetExternalIndex())), m_income(new QDateEdit),
      m_loadedIncome(QDateTime::fromSecsSinceEpoch(item.GetIncomeDate())),
      m_donator(new CValueCombo(QStringLiteral("donator"))), m_duplicates(new QSpinBox) {
    m_index->SetWhole(item.GetIndex());
    m_storage->Fill(
        DistinctItemValues<CCollectible>(
            collection.Items(), [](const CCollectible& other) { return other.GetStorage(); }, true),
        item.GetStorage());
    m_externalIndex->setObjectName(QStringLiteral("externalIndex"));
    m_income->setObjectName(QStringLiteral("incomeDate"));
    m_income->setCalendarPopup(true);
    m_income->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    m_income->setDate(m_loadedIncome.date());
    m_donator->Fill(DonatorValues(collection), item.GetDonator());
    m_duplicates->setObjectName(QStringLiteral("duplicates"));
    m_duplicates->setRange(0, std::numeric_limits<int>::max());
    m_duplicates->setValue(static_cast<int>(item.GetDuplicates()));

    auto* form = new QFormLayout(this);
    AddRow(*form, QStringLiteral("&Index:"), m_index);
    AddRow(*form, QStringLiteral("&Storage:"), m_storage);
    AddRow(*form, QStringLiteral("E&xternal number:"), m_externalIndex);
    AddRow(*form, QStringLiteral("Income &date:"), m_income);
    AddRow(*form, QStringLiteral("Income &from:"), m_donator);
    AddRow(*form, QStringLiteral("D&uplicates:"), m_duplicates);
}

bool CPageCollection::WriteBack() {
    CCollectible& item = m_item;
    bool changed = WriteNumber(item, &CCollectible::GetIndex, &CCollectible::SetIndex, *m_index);
    changed |=
        WriteField(item, &CCollectible::GetStorage, &CCollectible::SetStorage, m_storage->Value());
    changed |= WriteField(item, &CCollectible::GetExternalIndex, &CCollectible::SetExternalIndex,
                          m_externalIndex->text());
    // The time of day of the income stays; only a new date changes it.
    if (m_income->date() != m_loadedIncome.date())
        changed |=
            WriteField(item, &CCollectible::GetIncomeDate, &CCollectible::SetIncomeDate,
                       QDateTime(m_income->date(), m_loadedIncome.time()).toSecsSinceEpoch());
    changed |=
        WriteField(item, &CCollectible::GetDonator, &CCollectible::SetDonator, m_donator->Value());
    changed |= WriteField(item, &CCollectible::GetDuplicates, &CCollectible::SetDuplicates,
                          static_cast<std::uint32_t>(m_duplicates->value()));
    return changed;
}
