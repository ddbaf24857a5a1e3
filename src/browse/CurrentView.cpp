#include "browse/CurrentView.h"

#include "browse/CollectionTree.h"
#include "core/ColDoc.h"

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
        if (const auto hit = number == 0 ? std::nullopt : doc.SearchResults().HitAt(number - 1))
            return hit->list ? EntryElement(doc, *hit->list, hit->key) : ItemElement(doc, hit->key);
        break;
    case RowNumber::Nothing:
        break;
    }
    return {};
}

QString CounterText(const CColDoc& doc) {
    return CounterText(doc.CurrentView(), doc.Kind(), doc.ListRowCount());
}
