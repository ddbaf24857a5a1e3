/*
 * Turns the bare number on a list row into the object behind it, with the current view deciding
 * whether it is an item key, an entry key or a search hit number. The element carries its entry
 * type along, which later selects the link.
 */
#include "browse/CurrentView.h"

#include "browse/CollectionTree.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"

namespace {

SRowElement EntryElement(CColDoc& doc, EntryType type, std::uint32_t key) {
    return {nullptr, doc.Entries(type).ByKey(key), type};
}

SRowElement ItemElement(CColDoc& doc, std::uint32_t key) {
    return {doc.Items().ByKey(key)};
}

} // namespace

SRowElement ElementOfRow(CColDoc& doc, std::uint32_t number) {
    const ViewKind view = doc.CurrentView();
    switch (RowNumberOfView(view)) {
    case RowNumber::ItemKey:
        return ItemElement(doc, number);
    case RowNumber::EntryKey:
        return EntryElement(doc, *EntriesOfView(view), number);
    case RowNumber::HitNumber:
        // Hit numbers start at 1, so row 1 reads HitAt(0); 0 means no hit and is kept from the
        // unsigned subtraction, which would wrap.
        if (const auto hit = number == 0 ? std::nullopt : doc.SearchResults().HitAt(number - 1))
            return hit->list ? EntryElement(doc, *hit->list, hit->key) : ItemElement(doc, hit->key);
        break;
    case RowNumber::Nothing:
        break;
    }
    return {};
}

QString LinkOf(const SRowElement& element) {
    if (!element.entry)
        return QString();
    // The casts hold only while entryType matches the entry's real class.
    switch (element.entryType) {
    case EntryType::Country:
        return static_cast<const CCountry*>(element.entry)->GetBankUrl();
    case EntryType::Contact:
        return static_cast<const CContact*>(element.entry)->GetWebSite();
    default:
        return QString();
    }
}

QString CounterText(const CColDoc& doc) {
    return CounterText(doc.CurrentView(), doc.Kind(), doc.ListRowCount());
}
