/*
 * Answers questions about views from one constant table, kViews, and builds the tree of nodes from
 * a second one, kLayout. The small accessors read one field of a view's row, while the rules for
 * editing, deleting, comments and pictures are derived from the row's group and entry type.
 * Rebuild filters kLayout by the document's kind and hangs each node under its parent. Both tables
 * depend on order: kViews must follow the values of ViewKind, and in kLayout a parent must stand
 * before its children.
 */
#include "browse/CollectionTree.h"

#include "browse/ListFilter.h"
#include "core/KindNames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// How a node's text is made.
enum class TextForm {
    // The text is used as it stands; it has no %1, so KindText skips the substitution.
    Fixed,
    // The document's title takes the place of the table's text; TreeText handles this form itself,
    // before KindText is reached.
    Title,
    // The pattern's %1 is the kind's capitalised singular or plural noun.
    Singular,
    // For coins, "%1 without Year" becomes "Coins without Year"; with Singular, "By %1 Year"
    // becomes "By Coin Year".
    Plural,
};

// A text that may name the document's kind.
struct SKindText {
    TextForm form;
    // The views with a null tree text, Want List and Deleted, are also absent from kLayout.
    const char* text; // nullptr: none
};

// Everything the program knows about one view.
struct SViewInfo {
    const char* name; // kebab case, for the command line
    SKindText tree;   // the tree node's text; no text: no node
    int icon;         // tree icon
    // May differ from the node's text, as "List of Currencies" does from "Currencies".
    const char* caption;
    SKindText counter; // what the status bar counts
    // Groups marks a grouping; ListViewOf relies on it to tell By Country from Countries, which
    // name the same entry type.
    ViewRows rows;
    // Drives EditTargetOfView, DeleteTargetOfView and the rules built on them, so moving a view to
    // another group also changes which commands work in it. By Currency Name is in Currencies,
    // hence its entries can be edited; By Storage is in Statistics, hence nothing can.
    ViewGroup group;
    IconStrip icons; // the strip the row icons come from
    // ColumnSetOfView turns this into a set number: OfKind lets several views share the kind's
    // set, OfView gives a view its own.
    ViewColumns columns;
    // EntryKey goes together with a value in entries, which names the list that the key belongs
    // to.
    RowNumber rowNumber;
    // Filled for the four entry lists and for By Country, By Quality and By Currency Name; empty
    // elsewhere.
    std::optional<EntryType> entries;
    // Differs from None exactly where rows is Groups; keep the two in step.
    GroupingForm grouping;
};

// Indexed by the view's value.
const std::array<SViewInfo, kViewKindCount> kViews{{
    {"collection",
     {TextForm::Title, ""},
     7,
     "Collection",
     {TextForm::Plural, "%1"},
     ViewRows::Items,
     ViewGroup::Collectibles,
     IconStrip::Flags,
     ViewColumns::OfKind,
     RowNumber::ItemKey,
     std::nullopt,
     GroupingForm::None},
    {"currencies",
     {TextForm::Fixed, "Currencies"},
     6,
     "List of Currencies",
     {TextForm::Fixed, "Currencies"},
     ViewRows::Currencies,
     ViewGroup::Currencies,
     IconStrip::Currencies,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::Currency,
     GroupingForm::None},
    {"countries",
     {TextForm::Fixed, "Countries"},
     2,
     "List of Countries",
     {TextForm::Fixed, "Countries"},
     ViewRows::Countries,
     ViewGroup::Countries,
     IconStrip::Flags,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::Country,
     GroupingForm::None},
    {"quality-levels",
     {TextForm::Fixed, "Quality Levels"},
     0,
     "Quality Levels",
     {TextForm::Fixed, "Quality levels"},
     ViewRows::QualityLevels,
     ViewGroup::QualityLevels,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::QualityLevel,
     GroupingForm::None},
    {"statistics",
     {TextForm::Fixed, "Statistics"},
     10,
     "Statistics",
     {TextForm::Fixed, "Items"},
     ViewRows::StatisticsLines,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::None},
    {"by-country",
     {TextForm::Fixed, "By Country"},
     3,
     "Statistics: by Country",
     {TextForm::Fixed, "Countries"},
     ViewRows::Groups,
     ViewGroup::Countries,
     IconStrip::Flags,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::Country,
     GroupingForm::Entries},
    {"by-year",
     {TextForm::Singular, "By %1 Year"},
     3,
     "Statistics: by Year",
     {TextForm::Fixed, "Items"},
     ViewRows::Groups,
     ViewGroup::Histogram,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Years},
    {"by-quality",
     {TextForm::Fixed, "By Quality"},
     3,
     "Statistics: by Quality",
     {TextForm::Fixed, "Quality levels"},
     ViewRows::Groups,
     ViewGroup::QualityLevels,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::QualityLevel,
     GroupingForm::Entries},
    {"by-nominal",
     {TextForm::Fixed, "By Nominal"},
     3,
     "Statistics: by Nominal",
     {TextForm::Fixed, "Items"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Nominals},
    {"by-currency-name",
     {TextForm::Fixed, "By Currency Name"},
     3,
     "Statistics: by Name of Currency",
     {TextForm::Fixed, "Currencies"},
     ViewRows::Groups,
     ViewGroup::Currencies,
     IconStrip::Currencies,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::Currency,
     GroupingForm::Entries},
    {"by-century",
     {TextForm::Fixed, "By Century"},
     3,
     "Statistics: by Century",
     {TextForm::Fixed, "Centuries"},
     ViewRows::Groups,
     ViewGroup::Histogram,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Centuries},
    {"by-storage",
     {TextForm::Fixed, "By Storage"},
     3,
     "Statistics: by Storage",
     {TextForm::Fixed, "Storages"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"without-year",
     {TextForm::Plural, "%1 without Year"},
     7,
     "Statistics: without Year",
     {TextForm::Plural, "%1 without year"},
     ViewRows::ItemsWithoutYear,
     ViewGroup::Collectibles,
     IconStrip::Flags,
     ViewColumns::OfKind,
     RowNumber::ItemKey,
     std::nullopt,
     GroupingForm::None},
    {"by-income-year",
     {TextForm::Fixed, "By Income Year"},
     3,
     "Statistics: by Year of Income",
     {TextForm::Fixed, "Items"},
     ViewRows::Groups,
     ViewGroup::Histogram,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::IncomeYears},
    {"by-donator",
     {TextForm::Fixed, "By Donator"},
     3,
     "Statistics: by Donator",
     {TextForm::Fixed, "Contacts"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-author",
     {TextForm::Fixed, "By Author"},
     3,
     "Statistics: by Author",
     {TextForm::Fixed, "Authors"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-illustrator",
     {TextForm::Fixed, "By Illustrator"},
     3,
     "Statistics: by Illustrator",
     {TextForm::Fixed, "Illustrators"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-language",
     {TextForm::Fixed, "By Language"},
     3,
     "Statistics: by Language",
     {TextForm::Fixed, "Languages"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-printer",
     {TextForm::Fixed, "By Printer"},
     3,
     "Statistics: by Printer",
     {TextForm::Fixed, "Printers"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-publisher",
     {TextForm::Fixed, "By Publisher"},
     3,
     "Statistics: by Publisher",
     {TextForm::Fixed, "Publishers"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"search-results",
     {TextForm::Fixed, "Search Results"},
     8,
     "Search Results",
     {TextForm::Fixed, "Items"},
     ViewRows::SearchHits,
     ViewGroup::SearchResults,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::HitNumber,
     std::nullopt,
     GroupingForm::None},
    {"gallery",
     {TextForm::Fixed, "Gallery"},
     9,
     "Gallery",
     {TextForm::Fixed, "Images"},
     ViewRows::Unchanged,
     ViewGroup::Gallery,
     IconStrip::Tree,
     ViewColumns::Kept,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::None},
    {"want-list",
     {TextForm::Fixed, nullptr},
     kNoIcon,
     "Want List",
     {TextForm::Fixed, "Items"},
     ViewRows::None,
     ViewGroup::WithoutNode,
     IconStrip::Tree,
     ViewColumns::OfKind,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::None},
    {"deleted",
     {TextForm::Fixed, nullptr},
     kNoIcon,
     "Deleted",
     {TextForm::Fixed, "Items"},
     ViewRows::None,
     ViewGroup::WithoutNode,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::None},
    {"duplicates",
     {TextForm::Fixed, "Duplicates"},
     7,
     "Duplicates In Collection",
     {TextForm::Plural, "%1"},
     ViewRows::ItemsWithDuplicates,
     ViewGroup::Collectibles,
     IconStrip::Flags,
     ViewColumns::OfKind,
     RowNumber::ItemKey,
     std::nullopt,
     GroupingForm::None},
    {"by-material",
     {TextForm::Fixed, "By Material"},
     3,
     "Statistics by Material",
     {TextForm::Fixed, "Materials"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-mint",
     {TextForm::Fixed, "By Mint"},
     3,
     "Statistics: by Mint",
     {TextForm::Fixed, "Mints"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"by-region",
     {TextForm::Fixed, "By Region"},
     3,
     "Statistics: by Region",
     {TextForm::Fixed, "Regions"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Texts},
    {"contacts",
     {TextForm::Fixed, "Contacts"},
     11,
     "Collectors Contacts",
     {TextForm::Fixed, "Contacts"},
     ViewRows::Contacts,
     ViewGroup::Contacts,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::EntryKey,
     EntryType::Contact,
     GroupingForm::None},
    {"commemorative",
     {TextForm::Fixed, "Commemorative coins"},
     7,
     "Statistics: Commemorative coins",
     {TextForm::Fixed, "Commemorative Coins"},
     ViewRows::CommemorativeCoins,
     ViewGroup::Collectibles,
     IconStrip::Flags,
     ViewColumns::Commemorative,
     RowNumber::ItemKey,
     std::nullopt,
     GroupingForm::None},
    {"by-continent",
     {TextForm::Fixed, "By Continent"},
     3,
     "Statistics: by Continent",
     {TextForm::Fixed, "Continents"},
     ViewRows::Groups,
     ViewGroup::Statistics,
     IconStrip::Tree,
     ViewColumns::OfView,
     RowNumber::Nothing,
     std::nullopt,
     GroupingForm::Continents},
}};

// The view's value is the index and is not range-checked, so callers must pass a real view;
// ParseViewName checks a number before turning it into one. The reference stays valid because the
// table is static.
const SViewInfo& InfoOf(ViewKind view) {
    return kViews[static_cast<size_t>(view)];
}

// Bit masks of the kinds that offer a node.
enum KindMask : std::uint8_t {
    // A kind's bit is given by its enum value, the same shift that Rebuild applies to the
    // document's kind. The masks are eight bits wide, so a kind's value must lie in 0 to 7.
    kCoins = 1 << static_cast<int>(CollectibleKind::Coin),
    kBanknotes = 1 << static_cast<int>(CollectibleKind::Banknote),
    kPosters = 1 << static_cast<int>(CollectibleKind::Poster),
    kStamps = 1 << static_cast<int>(CollectibleKind::Stamp),
    kBooks = 1 << static_cast<int>(CollectibleKind::Book),
    kMoney = kCoins | kBanknotes,
    // The kinds that are offered the currency and nominal views.
    kWithNominal = kMoney | kStamps,
    // The kinds that are offered the author, illustrator, language, printer and publisher views.
    kPrinted = kPosters | kBooks,
    // A new kind must get into one of the two groups joined here, or the rows marked kAll will
    // leave it out and its tree will lack even the collection node.
    kAll = kWithNominal | kPrinted,
};

// One possible node: the view it shows, where it hangs and which kinds get it. A view has at most
// one row in kLayout, so FindNode can meet only one match.
struct SNodeRow {
    ViewKind view;
    // Empty for a root. The parent's mask must cover the kinds of this row, because Rebuild
    // dereferences the parent it looks up without a null check. The four parents in use,
    // Collection, Statistics, ByCountry and ByYear, are offered to all kinds.
    std::optional<ViewKind> parent;
    std::uint8_t kinds;
    // Rebuild copies this into the new node and does not look at the state of the old one.
    bool expanded;
};

// Every kind's layout in one table: a kind takes the rows of its mask, in this order.
constexpr std::array<SNodeRow, 29> kLayout{{
    {ViewKind::Collection, std::nullopt, kAll, true},
    {ViewKind::Duplicates, ViewKind::Collection, kAll, false},
    {ViewKind::Currencies, ViewKind::Collection, kWithNominal, false},
    {ViewKind::Countries, ViewKind::Collection, kAll, false},
    {ViewKind::QualityLevels, ViewKind::Collection, kAll, false},
    {ViewKind::Contacts, ViewKind::Collection, kAll, false},
    {ViewKind::Gallery, std::nullopt, kAll, false},
    {ViewKind::Statistics, std::nullopt, kAll, true},
    {ViewKind::ByAuthor, ViewKind::Statistics, kPrinted, false},
    {ViewKind::ByCountry, ViewKind::Statistics, kAll, true},
    {ViewKind::ByMint, ViewKind::ByCountry, kMoney, false},
    {ViewKind::ByRegion, ViewKind::ByCountry, kMoney, false},
    {ViewKind::ByContinent, ViewKind::ByCountry, kAll, false},
    {ViewKind::ByCurrencyName, ViewKind::Statistics, kWithNominal, false},
    {ViewKind::ByDonator, ViewKind::Statistics, kAll, false},
    {ViewKind::ByIllustrator, ViewKind::Statistics, kPrinted, false},
    {ViewKind::ByIncomeYear, ViewKind::Statistics, kAll, false},
    {ViewKind::ByLanguage, ViewKind::Statistics, kPrinted, false},
    {ViewKind::ByNominal, ViewKind::Statistics, kWithNominal, false},
    {ViewKind::ByMaterial, ViewKind::Statistics, kMoney, false},
    {ViewKind::ByPrinter, ViewKind::Statistics, kPrinted, false},
    {ViewKind::ByPublisher, ViewKind::Statistics, kPrinted, false},
    {ViewKind::ByQuality, ViewKind::Statistics, kAll, false},
    {ViewKind::ByStorage, ViewKind::Statistics, kAll, false},
    {ViewKind::Commemorative, ViewKind::Statistics, kCoins, false},
    {ViewKind::ByYear, ViewKind::Statistics, kAll, true},
    {ViewKind::ByCentury, ViewKind::ByYear, kAll, false},
    {ViewKind::WithoutYear, ViewKind::ByYear, kAll, false},
    {ViewKind::SearchResults, std::nullopt, kAll, false},
}};

// Works on const and non-const node lists alike.
template <class Nodes> auto FindNode(Nodes& nodes, ViewKind view) -> decltype(nodes.data()) {
    // Searches depth first, a node before its children, and stops at the first match. The pointer
    // leads into a vector, so it holds only until that vector, or one further up the tree, is
    // changed.
    for (auto& node : nodes) {
        if (node.view == view)
            return &node;
        // The recursion keeps constness: a const node has const children, so the result is a
        // pointer to const.
        if (auto* found = FindNode(node.children, view))
            return found;
    }
    // Nothing in this subtree; the call one level up goes on with its next node.
    return nullptr;
}

// The text with the kind's noun put in.
QString KindText(const SKindText& text, CollectibleKind kind) {
    // A null text is replaced first, so the conversion is given a valid string.
    const QString pattern = QString::fromLatin1(text.text ? text.text : "");
    const int code = static_cast<int>(kind);
    switch (text.form) {
    case TextForm::Singular:
        // The first flag asks for the plural, the second for a capital first letter.
        return pattern.arg(KindName(code, false, true));
    case TextForm::Plural:
        return pattern.arg(KindName(code, true, true));
    // QString::arg would log a warning for a pattern without a place marker, so fixed texts bypass
    // it.
    case TextForm::Fixed:
    case TextForm::Title:
        break;
    }
    return pattern;
}

} // namespace

QString TreeText(ViewKind view, CollectibleKind kind, const QString& title) {
    // The Collection row is the one with the Title form, so title has no effect on other nodes.
    const SKindText& text = InfoOf(view).tree;
    return text.form == TextForm::Title ? title : KindText(text, kind);
}

int TreeIcon(ViewKind view) {
    return InfoOf(view).icon;
}

QString ViewCaption(ViewKind view, const QString& searchKeyword) {
    QString caption = QString::fromLatin1(InfoOf(view).caption);
    // A search for 1850 is captioned "Search Results [1850]"; in other views a keyword passed in
    // is ignored.
    if (view == ViewKind::SearchResults && !searchKeyword.isEmpty())
        caption += QStringLiteral(" [") + searchKeyword + u']';
    return caption;
}

ViewRows RowsOfView(ViewKind view) {
    return InfoOf(view).rows;
}

ViewGroup GroupOfView(ViewKind view) {
    return InfoOf(view).group;
}

IconStrip IconsOfView(ViewKind view) {
    return InfoOf(view).icons;
}

ViewColumns ColumnsOfView(ViewKind view) {
    return InfoOf(view).columns;
}

RowNumber RowNumberOfView(ViewKind view) {
    return InfoOf(view).rowNumber;
}

std::optional<EntryType> EntriesOfView(ViewKind view) {
    return InfoOf(view).entries;
}

GroupingForm GroupingOfView(ViewKind view) {
    return InfoOf(view).grouping;
}

ViewKind ListViewOf(EntryType type) {
    // Country is named by both Countries and By Country; leaving out the Groups rows keeps the
    // first, at index 2. An empty entries field does not compare equal to a type.
    const auto lists = std::find_if(kViews.begin(), kViews.end(), [type](const SViewInfo& info) {
        return info.entries == type && info.rows != ViewRows::Groups;
    });
    // The position in the table is the view. Each entry type needs a list row, since a failed
    // search would yield kViewKindCount, one past the last view.
    return static_cast<ViewKind>(lists - kViews.begin());
}

EditTarget EditTargetOfView(ViewKind view) {
    // Decides by group, not by view, so By Country edits countries just as Countries does.
    switch (GroupOfView(view)) {
    case ViewGroup::Collectibles:
    case ViewGroup::Gallery:
        // Gallery leaves the list's rows as they were, yet its commands act on items.
        return EditTarget::Items;
    case ViewGroup::Currencies:
    case ViewGroup::Countries:
    case ViewGroup::QualityLevels:
    case ViewGroup::Contacts:
        return EditTarget::Entries;
    case ViewGroup::SearchResults:
        return EditTarget::SearchHits;
    // Statistics, Histogram and the views without a node end here; their rows carry no key that
    // could lead to a record.
    default:
        return EditTarget::Nothing;
    }
}

DeleteTarget DeleteTargetOfView(ViewKind view) {
    // Narrower than EditTargetOfView: Gallery edits items but does not delete them.
    if (GroupOfView(view) == ViewGroup::Collectibles)
        return DeleteTarget::Items;
    const std::optional<EntryType> entries = EntriesOfView(view);
    // ByCountry names Country, whose list view is Countries, so the comparison fails and nothing
    // can be deleted; for Countries itself it holds. The test for an empty value must come first
    // because the value is read right after it.
    return entries && ListViewOf(*entries) == view ? DeleteTarget::Entries : DeleteTarget::Nothing;
}

bool ViewEditsComments(ViewKind view) {
    // Search hits can be edited but take no comments here, so that target is left out.
    const EditTarget target = EditTargetOfView(view);
    return target == EditTarget::Items || target == EditTarget::Entries;
}

bool ViewAddsPictures(ViewKind view) {
    // Includes Gallery, which ViewDuplicatesItems leaves out.
    return EditTargetOfView(view) == EditTarget::Items;
}

bool ViewDuplicatesItems(ViewKind view) {
    return GroupOfView(view) == ViewGroup::Collectibles;
}

std::optional<EntryType> LinkedEntriesOfView(ViewKind view) {
    // Covers the list and the grouping; for contacts a test of the single view is enough, as no
    // grouping shares their group.
    if (GroupOfView(view) == ViewGroup::Countries)
        return EntryType::Country;
    if (view == ViewKind::Contacts)
        return EntryType::Contact;
    return std::nullopt;
}

QString CounterText(ViewKind view, CollectibleKind kind, std::uint32_t rows,
                    std::optional<std::uint32_t> total) {
    const QString counted = KindText(InfoOf(view).counter, kind);
    // The test is for presence, so a total of 0 still gives the "of" form. The noun is put in
    // lower case there because it follows the numbers, while it opens the text in the other form.
    if (total)
        return u' ' + ShownOfTotal(rows, *total) + u' ' + counted.toLower();
    return u' ' + counted + QStringLiteral(": ") + QString::number(rows);
}

QString ViewName(ViewKind view) {
    // ParseViewName compares with the same strings, so a name made here reads back as the same
    // view as long as names stay unique in the table.
    return QString::fromLatin1(InfoOf(view).name);
}

std::optional<ViewKind> ParseViewName(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // A number is judged by its range alone and not tried as a name: "5" gives ByCountry, while
    // "-1" and "31" give nothing. A number too large for an int fails to convert and goes on to
    // the name search, where it matches nothing.
    if (isNumber)
        return number >= 0 && number < kViewKindCount ? std::optional(static_cast<ViewKind>(number))
                                                      : std::nullopt;
    // The comparison is exact and case-sensitive, so "By-Country" is unknown.
    const auto named = std::find_if(kViews.begin(), kViews.end(), [&text](const SViewInfo& info) {
        return text == QLatin1StringView(info.name);
    });
    return named == kViews.end() ? std::nullopt
                                 : std::optional(static_cast<ViewKind>(named - kViews.begin()));
}

void CCollectionTree::Rebuild(CollectibleKind kind, const QString& title) {
    // Destroys the old nodes, so pointers from Node and references into Roots taken earlier must
    // not be used any more.
    m_roots.clear();
    // The same bit that KindMask assigns to the kind.
    const auto mask = static_cast<std::uint8_t>(1 << static_cast<int>(kind));
    for (const SNodeRow& row : kLayout) {
        if (!(row.kinds & mask))
            continue;
        // The children start empty; later rows that name this view as parent fill them.
        STreeNode node{
            row.view, TreeText(row.view, kind, title), TreeIcon(row.view), row.expanded, {}};
        // A parent precedes its children in the table, so it is already there.
        auto& siblings = row.parent ? FindNode(m_roots, *row.parent)->children : m_roots;
        // The push may move the siblings in memory, which is why the parent is looked up afresh
        // for each row instead of keeping a pointer to it.
        siblings.push_back(std::move(node));
    }
}

void CCollectionTree::SetTitle(const QString& title) {
    // Before the first Rebuild there is no such node and the title is dropped; Rebuild takes the
    // title as its own argument.
    if (STreeNode* node = FindNode(m_roots, ViewKind::Collection))
        node->text = title;
}

const STreeNode* CCollectionTree::Node(ViewKind view) const {
    // Want List and Deleted are not in the layout, so they give nullptr whatever the kind.
    return FindNode(m_roots, view);
}
