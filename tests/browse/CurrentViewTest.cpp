/*
 * Checks what a row of the list stands for in each view, and the counter text that goes with the
 * view. Each test gets an empty document, adds entries, selects a view and asks for the element of
 * a row. Rows count from 1, so row 0 stands for nothing. The functions under test read the current
 * view from the document, so it has to be selected first.
 */
#include "browse/CurrentView.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Currency.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class CurrentViewTest : public ::testing::Test {
protected:
    void AddCoin() { doc.Items().Append(std::make_unique<CCoin>()); }

    // T has to be the class that the list of this type holds; the document takes ownership of the
    // entry.
    template <class T> void AddEntry(EntryType type, const QString& title) {
        auto entry = std::make_unique<T>();
        entry->SetTitle(title);
        doc.Entries(type).Append(std::move(entry));
    }

    CColDoc doc;
};

TEST_F(CurrentViewTest, SearchResultRowsStandForTheirHits) {
    AddCoin();
    AddCoin();
    AddEntry<CCurrency>(EntryType::Currency, "Sol");
    AddEntry<CContact>(EntryType::Contact, "Ann");
    SSearchResults& found = doc.SearchResults();
    // Hits are keys counted from 1, in the order found. Reversed here, they show that row 1
    // follows the hit list and not the collection.
    found.items = {2, 1};
    found.currencies = {1};
    found.contacts = {1};
    doc.SetCurrentView(ViewKind::SearchResults, false);
    EXPECT_TRUE(ElementOfRow(doc, 0).IsEmpty());
    EXPECT_EQ(ElementOfRow(doc, 1).item, doc.Items().ByKey(2));
    EXPECT_EQ(ElementOfRow(doc, 2).item, doc.Items().ByKey(1));
    // Rows run on through the hit lists: two items take rows 1 and 2, the currency row 3 and the
    // contact row 4. Row 5 is past the end and empty.
    const SRowElement currency = ElementOfRow(doc, 3);
    EXPECT_EQ(currency.entry, doc.Currencies().At(0));
    EXPECT_EQ(currency.entryType, EntryType::Currency);
    const SRowElement contact = ElementOfRow(doc, 4);
    EXPECT_EQ(contact.entry, doc.Contacts().At(0));
    EXPECT_EQ(contact.entryType, EntryType::Contact);
    EXPECT_TRUE(ElementOfRow(doc, 5).IsEmpty());
}

TEST_F(CurrentViewTest, OtherRowsStandForWhatTheirViewLists) {
    AddCoin();
    AddEntry<CCurrency>(EntryType::Currency, "Sol");
    // The groupings by storage and the gallery give no element although an item exists. Countries
    // gives none because no country was added.
    const std::tuple<ViewKind, bool, bool> cases[] = {
        // view, an item, the currency
        {ViewKind::Collection, true, false}, {ViewKind::Commemorative, true, false},
        {ViewKind::Currencies, false, true}, {ViewKind::ByCurrencyName, false, true},
        {ViewKind::ByStorage, false, false}, {ViewKind::Gallery, false, false},
        {ViewKind::Countries, false, false},
    };
    for (const auto& [view, item, currency] : cases) {
        doc.SetCurrentView(view, false);
        const SRowElement element = ElementOfRow(doc, 1);
        EXPECT_EQ(element.item, item ? doc.Items().ByKey(1) : nullptr) << static_cast<int>(view);
        EXPECT_EQ(element.entry, currency ? doc.Currencies().At(0) : nullptr)
            << static_cast<int>(view);
    }
}

TEST_F(CurrentViewTest, CounterTexts) {
    // Each text starts with a space. Item views name the kind, others name what they list, and
    // ByYear falls back to "Items".
    const std::tuple<CollectibleKind, ViewKind, unsigned, const char*> cases[] = {
        {CollectibleKind::Coin, ViewKind::Collection, 0, " Coins: 0"},
        {CollectibleKind::Coin, ViewKind::Collection, 12, " Coins: 12"},
        {CollectibleKind::Book, ViewKind::WithoutYear, 3, " Books without year: 3"},
        {CollectibleKind::Coin, ViewKind::ByCurrencyName, 2, " Currencies: 2"},
        {CollectibleKind::Coin, ViewKind::ByDonator, 4, " Contacts: 4"},
        {CollectibleKind::Coin, ViewKind::Commemorative, 1, " Commemorative Coins: 1"},
        {CollectibleKind::Coin, ViewKind::ByYear, 5, " Items: 5"},
        {CollectibleKind::Stamp, ViewKind::ByContinent, 7, " Continents: 7"},
    };
    for (const auto& [kind, view, rows, text] : cases) {
        doc.SetKind(kind);
        doc.SetCurrentView(view, false);
        // The number is the row count set here, not a count of entries: the document stays empty
        // throughout.
        doc.SetListRowCount(rows);
        EXPECT_EQ(CounterText(doc), QString::fromLatin1(text));
    }
}

} // namespace
