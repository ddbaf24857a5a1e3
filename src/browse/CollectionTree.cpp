#include "browse/CollectionTree.h"

#include "core/KindNames.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

// How a node's text is made.
enum class TextForm {
    Fixed,
    Title,
    // The pattern's %1 is the kind's capitalised singular or plural noun.
    Singular,
    Plural,
};

struct SViewInfo {
    TextForm form;
    const char* text; // nullptr: no tree node
    int icon;
    const char* caption;
    ViewRows rows;
    ViewGroup group;
};

// Indexed by the view's value.
constexpr std::array<SViewInfo, kViewKindCount> kViews{{
    {TextForm::Title, "", 7, "Collection", ViewRows::Items, ViewGroup::Collectibles},
    {TextForm::Fixed, "Currencies", 6, "List of Currencies", ViewRows::Currencies,
     ViewGroup::Currencies},
    {TextForm::Fixed, "Countries", 2, "List of Countries", ViewRows::Countries,
     ViewGroup::Countries},
    {TextForm::Fixed, "Quality Levels", 0, "Quality Levels", ViewRows::QualityLevels,
     ViewGroup::QualityLevels},
    {TextForm::Fixed, "Statistics", 10, "Statistics", ViewRows::StatisticsLines,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Country", 3, "Statistics: by Country", ViewRows::Groups,
     ViewGroup::Countries},
    {TextForm::Singular, "By %1 Year", 3, "Statistics: by Year", ViewRows::Groups,
     ViewGroup::Histogram},
    {TextForm::Fixed, "By Quality", 3, "Statistics: by Quality", ViewRows::Groups,
     ViewGroup::QualityLevels},
    {TextForm::Fixed, "By Nominal", 3, "Statistics: by Nominal", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Currency Name", 3, "Statistics: by Name of Currency", ViewRows::Groups,
     ViewGroup::Currencies},
    {TextForm::Fixed, "By Century", 3, "Statistics: by Century", ViewRows::Groups,
     ViewGroup::Histogram},
    {TextForm::Fixed, "By Storage", 3, "Statistics: by Storage", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Plural, "%1 without Year", 7, "Statistics: without Year", ViewRows::ItemsWithoutYear,
     ViewGroup::Collectibles},
    {TextForm::Fixed, "By Income Year", 3, "Statistics: by Year of Income", ViewRows::Groups,
     ViewGroup::Histogram},
    {TextForm::Fixed, "By Donator", 3, "Statistics: by Donator", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Author", 3, "Statistics: by Author", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Illustrator", 3, "Statistics: by Illustrator", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Language", 3, "Statistics: by Language", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Printer", 3, "Statistics: by Printer", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Publisher", 3, "Statistics: by Publisher", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "Search Results", 8, "Search Results", ViewRows::SearchHits,
     ViewGroup::SearchResults},
    {TextForm::Fixed, "Gallery", 9, "Gallery", ViewRows::Unchanged, ViewGroup::Gallery},
    {TextForm::Fixed, nullptr, kNoIcon, "Want List", ViewRows::None, ViewGroup::WithoutNode},
    {TextForm::Fixed, nullptr, kNoIcon, "Deleted", ViewRows::None, ViewGroup::WithoutNode},
    {TextForm::Fixed, "Duplicates", 7, "Duplicates In Collection", ViewRows::ItemsWithDuplicates,
     ViewGroup::Collectibles},
    {TextForm::Fixed, "By Material", 3, "Statistics by Material", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "By Mint", 3, "Statistics: by Mint", ViewRows::Groups, ViewGroup::Statistics},
    {TextForm::Fixed, "By Region", 3, "Statistics: by Region", ViewRows::Groups,
     ViewGroup::Statistics},
    {TextForm::Fixed, "Contacts", 11, "Collectors Contacts", ViewRows::Contacts,
     ViewGroup::Contacts},
    {TextForm::Fixed, "Commemorative coins", 7, "Statistics: Commemorative coins",
     ViewRows::CommemorativeCoins, ViewGroup::Collectibles},
    {TextForm::Fixed, "By Continent", 3, "Statistics: by Continent", ViewRows::Groups,
     ViewGroup::Statistics},
}};

const SViewInfo& InfoOf(ViewKind view) {
    return kViews[static_cast<size_t>(view)];
}

// Bit masks of the kinds that offer a node.
enum KindMask : std::uint8_t {
    kCoins = 1 << static_cast<int>(CollectibleKind::Coin),
    kBanknotes = 1 << static_cast<int>(CollectibleKind::Banknote),
    kPosters = 1 << static_cast<int>(CollectibleKind::Poster),
    kStamps = 1 << static_cast<int>(CollectibleKind::Stamp),
    kBooks = 1 << static_cast<int>(CollectibleKind::Book),
    kMoney = kCoins | kBanknotes,
    kWithNominal = kMoney | kStamps,
    kPrinted = kPosters | kBooks,
    kAll = kWithNominal | kPrinted,
};

struct SNodeRow {
    ViewKind view;
    std::optional<ViewKind> parent;
    std::uint8_t kinds;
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
    for (auto& node : nodes) {
        if (node.view == view)
            return &node;
        if (auto* found = FindNode(node.children, view))
            return found;
    }
    return nullptr;
}

} // namespace

QString TreeText(ViewKind view, CollectibleKind kind, const QString& title) {
    const SViewInfo& info = InfoOf(view);
    const QString text = QString::fromLatin1(info.text ? info.text : "");
    const int code = static_cast<int>(kind);
    switch (info.form) {
    case TextForm::Title:
        return title;
    case TextForm::Singular:
        return text.arg(KindName(code, false, true));
    case TextForm::Plural:
        return text.arg(KindName(code, true, true));
    case TextForm::Fixed:
        break;
    }
    return text;
}

int TreeIcon(ViewKind view) {
    return InfoOf(view).icon;
}

QString ViewCaption(ViewKind view, const QString& searchKeyword) {
    QString caption = QString::fromLatin1(InfoOf(view).caption);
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

void CCollectionTree::Rebuild(CollectibleKind kind, const QString& title) {
    m_roots.clear();
    const auto mask = static_cast<std::uint8_t>(1 << static_cast<int>(kind));
    for (const SNodeRow& row : kLayout) {
        if (!(row.kinds & mask))
            continue;
        STreeNode node{
            row.view, TreeText(row.view, kind, title), TreeIcon(row.view), row.expanded, {}};
        // A parent precedes its children in the table, so it is already there.
        auto& siblings = row.parent ? FindNode(m_roots, *row.parent)->children : m_roots;
        siblings.push_back(std::move(node));
    }
}

void CCollectionTree::SetTitle(const QString& title) {
    if (STreeNode* node = FindNode(m_roots, ViewKind::Collection))
        node->text = title;
}

const STreeNode* CCollectionTree::Node(ViewKind view) const {
    return FindNode(m_roots, view);
}
