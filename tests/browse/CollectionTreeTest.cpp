/*
 * Checks the tree of views that is built for each kind of collectible, and the names, captions and
 * icons of the views. The tree tests call Rebuild with a kind and a title, then look nodes up by
 * view or walk them from the roots. Node gives null for a view the tree lacks, which is how
 * absence is tested. The remaining tests cover the captions and the parsing of view names, which
 * need no tree.
 */
#include "browse/CollectionTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

using enum ViewKind;

// The views whose nodes a tree holds, and each node's parent.
std::map<ViewKind, std::optional<ViewKind>> Parents(const CCollectionTree& tree) {
    // Walks the tree depth first and files each node under its view. Roots get nullopt as parent.
    // The map has one entry per view, so its keys are also the list of views present.
    std::map<ViewKind, std::optional<ViewKind>> parents;
    // A std::function and not auto, because the lambda calls itself by name and captures that name
    // by reference.
    std::function<void(const std::vector<STreeNode>&, std::optional<ViewKind>)> walk =
        [&](const std::vector<STreeNode>& nodes, std::optional<ViewKind> parent) {
            for (const STreeNode& node : nodes) {
                parents[node.view] = parent;
                walk(node.children, node.view);
            }
        };
    walk(tree.Roots(), std::nullopt);
    return parents;
}

// What one kind of collectible must and must not show, with the two node texts that name the kind.
struct SKindLayout {
    CollectibleKind kind;
    std::set<ViewKind> present;
    std::set<ViewKind> absent;
    const char* yearText;
    const char* withoutYearText;
};

// The lists hold the views in which the kinds differ and need not be complete: a view in neither
// list is not checked here. ByContinent, for example, is missing from the coin row although coins
// have that node; the coin layout test covers it.
const SKindLayout kLayouts[] = {
    {CollectibleKind::Coin,
     {Currencies, ByMint, ByRegion, ByMaterial, Commemorative, ByNominal, ByCurrencyName},
     {ByAuthor, ByPublisher, ByIllustrator, ByLanguage, ByPrinter},
     "By Coin Year",
     "Coins without Year"},
    {CollectibleKind::Banknote,
     {Currencies, ByMint, ByRegion, ByMaterial, ByNominal, ByCurrencyName},
     {Commemorative, ByAuthor},
     "By Banknote Year",
     "Banknotes without Year"},
    {CollectibleKind::Stamp,
     {Currencies, ByNominal, ByCurrencyName, ByContinent},
     {ByMint, ByRegion, ByMaterial, Commemorative, ByAuthor},
     "By Stamp Year",
     "Stamps without Year"},
    {CollectibleKind::Poster,
     {ByAuthor, ByIllustrator, ByLanguage, ByPrinter, ByPublisher, ByContinent},
     {Currencies, ByNominal, ByCurrencyName, ByMint, ByRegion, ByMaterial, Commemorative},
     "By Poster Year",
     "Posters without Year"},
    {CollectibleKind::Book,
     {ByAuthor, ByIllustrator, ByLanguage, ByPrinter, ByPublisher},
     {Currencies, ByNominal, ByCurrencyName, ByMint, ByRegion, ByMaterial, Commemorative},
     "By Book Year",
     "Books without Year"},
};

TEST(CollectionTreeTest, NodesFollowTheKind) {
    for (const SKindLayout& layout : kLayouts) {
        // Adds the number of the kind to each failure message, as the same checks run for all
        // rows.
        SCOPED_TRACE(static_cast<int>(layout.kind));
        CCollectionTree tree;
        tree.Rebuild(layout.kind, QStringLiteral("Mine"));
        for (ViewKind view : layout.present)
            EXPECT_NE(tree.Node(view), nullptr) << static_cast<int>(view);
        for (ViewKind view : layout.absent)
            EXPECT_EQ(tree.Node(view), nullptr) << static_cast<int>(view);
        // These two views exist in the enumeration but have no node for any of the kinds.
        for (ViewKind view : {WantList, Deleted})
            EXPECT_EQ(tree.Node(view), nullptr);
        // Both year nodes belong to every kind; only their wording follows it.
        EXPECT_EQ(tree.Node(ByYear)->text, QLatin1String(layout.yearText));
        EXPECT_EQ(tree.Node(WithoutYear)->text, QLatin1String(layout.withoutYearText));
    }
}

TEST(CollectionTreeTest, CoinLayoutInOrderWithParents) {
    CCollectionTree tree;
    tree.Rebuild(CollectibleKind::Coin, QStringLiteral("Mine"));
    std::vector<ViewKind> roots;
    for (const STreeNode& node : tree.Roots())
        roots.push_back(node.view);
    // The comparison is of whole vectors, so a missing node, an extra one and a changed order all
    // fail.
    EXPECT_EQ(roots, (std::vector<ViewKind>{Collection, Gallery, Statistics, SearchResults}));

    // Lists the direct children only. The view must be in the tree, as its node is dereferenced.
    const auto children = [&](ViewKind view) {
        std::vector<ViewKind> views;
        for (const STreeNode& node : tree.Node(view)->children)
            views.push_back(node.view);
        return views;
    };
    EXPECT_EQ(children(Collection),
              (std::vector<ViewKind>{Duplicates, Currencies, Countries, QualityLevels, Contacts}));
    EXPECT_EQ(children(Statistics),
              (std::vector<ViewKind>{ByCountry, ByCurrencyName, ByDonator, ByIncomeYear, ByNominal,
                                     ByMaterial, ByQuality, ByStorage, Commemorative, ByYear}));
    // Mint and region appear here because the kind is coin; for books only the continent is left
    // under the country node.
    EXPECT_EQ(children(ByCountry), (std::vector<ViewKind>{ByMint, ByRegion, ByContinent}));
    EXPECT_EQ(children(ByYear), (std::vector<ViewKind>{ByCentury, WithoutYear}));
}

TEST(CollectionTreeTest, BookStatisticsInOrder) {
    CCollectionTree tree;
    tree.Rebuild(CollectibleKind::Book, QStringLiteral("Mine"));
    const auto parents = Parents(tree);
    std::vector<ViewKind> statistics;
    for (const STreeNode& node : tree.Node(Statistics)->children)
        statistics.push_back(node.view);
    // Eleven groupings for books: the ones about people, language and printing take the place of
    // the coin's nominal, currency, material and commemorative nodes.
    EXPECT_EQ(statistics, (std::vector<ViewKind>{ByAuthor, ByCountry, ByDonator, ByIllustrator,
                                                 ByIncomeYear, ByLanguage, ByPrinter, ByPublisher,
                                                 ByQuality, ByStorage, ByYear}));
    EXPECT_EQ(parents.at(ByContinent), ByCountry);
    // Together with the parent check above this proves that ByContinent is the only child.
    EXPECT_EQ(tree.Node(ByCountry)->children.size(), 1u);
}

TEST(CollectionTreeTest, ExpandedNodesIconsAndTitle) {
    CCollectionTree tree;
    tree.Rebuild(CollectibleKind::Stamp, QStringLiteral("Stamps of Peru"));
    // Parents is used here just to visit every view in the stamp tree; the parent itself plays no
    // part.
    for (const auto& [view, parent] : Parents(tree)) {
        // Four nodes start open. Any other node, including a leaf, must report false.
        const bool expanded =
            view == Collection || view == Statistics || view == ByYear || view == ByCountry;
        EXPECT_EQ(tree.Node(view)->expanded, expanded) << static_cast<int>(view);
        EXPECT_EQ(tree.Node(view)->icon, TreeIcon(view));
    }
    EXPECT_EQ(tree.Node(Collection)->text, QStringLiteral("Stamps of Peru"));
    // The loop compares icons with TreeIcon, so it would still pass if that mapping changed. The
    // fixed numbers 7 and 11 pin two of its results.
    EXPECT_EQ(tree.Node(Collection)->icon, 7);
    EXPECT_EQ(tree.Node(Contacts)->icon, 11);
    EXPECT_EQ(tree.Node(ByMaterial), nullptr);
    EXPECT_EQ(CCollectionTree::kInitialView, Collection);
}

TEST(CollectionTreeTest, RetitlingRenamesOnlyTheCollectionNode) {
    CCollectionTree tree;
    tree.Rebuild(CollectibleKind::Coin, QStringLiteral("Old"));
    // SetTitle works on the tree already built, without another Rebuild, and must leave the texts
    // of the other nodes alone.
    tree.SetTitle(QStringLiteral("New"));
    EXPECT_EQ(tree.Node(Collection)->text, QStringLiteral("New"));
    EXPECT_EQ(tree.Node(Statistics)->text, QStringLiteral("Statistics"));
    EXPECT_EQ(tree.Node(Commemorative)->text, QStringLiteral("Commemorative coins"));
}

TEST(CollectionTreeTest, CaptionsAndReservedViews) {
    // Captions are separate from node texts: the want list and the deleted entries have captions
    // although no tree shows them.
    const std::pair<ViewKind, const char*> captions[] = {
        {Collection, "Collection"},
        {Currencies, "List of Currencies"},
        {ByCurrencyName, "Statistics: by Name of Currency"},
        {ByMaterial, "Statistics by Material"},
        {WantList, "Want List"},
        {Deleted, "Deleted"},
        {Duplicates, "Duplicates In Collection"},
        {Contacts, "Collectors Contacts"},
        {ByIncomeYear, "Statistics: by Year of Income"},
    };
    for (const auto& [view, caption] : captions)
        EXPECT_EQ(ViewCaption(view), QLatin1String(caption));
    EXPECT_EQ(ViewCaption(SearchResults), QStringLiteral("Search Results"));
    // The extra text goes into brackets for search results only. The list of countries gets the
    // same text and drops it.
    EXPECT_EQ(ViewCaption(SearchResults, QStringLiteral("euro")),
              QStringLiteral("Search Results [euro]"));
    EXPECT_EQ(ViewCaption(Countries, QStringLiteral("euro")), QStringLiteral("List of Countries"));
    EXPECT_EQ(TreeIcon(WantList), kNoIcon);
    // None and Unchanged are different answers: the want list has no rows, while the gallery keeps
    // those already there.
    EXPECT_EQ(RowsOfView(WantList), ViewRows::None);
    EXPECT_EQ(RowsOfView(Gallery), ViewRows::Unchanged);
}

TEST(ViewNamesTest, NamesAndNumbersParse) {
    // A view can be given by its name or by its number in the enumeration. Names must match
    // exactly, so a capital letter or a space in place of the hyphen fails. Numbers run from 0 to
    // 30; 31, -1 and an empty text give nullopt.
    const std::pair<const char*, std::optional<ViewKind>> cases[] = {
        {"collection", Collection},
        {"quality-levels", QualityLevels},
        {"by-currency-name", ByCurrencyName},
        {"without-year", WithoutYear},
        {"search-results", SearchResults},
        {"want-list", WantList},
        {"commemorative", Commemorative},
        {"by-continent", ByContinent},
        {"0", Collection},
        {"30", ByContinent},
        {"12", WithoutYear},
        {"31", std::nullopt},
        {"-1", std::nullopt},
        {"By-Country", std::nullopt},
        {"by country", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, view] : cases)
        EXPECT_EQ(ParseViewName(QString::fromLatin1(text)), view) << text;
}

TEST(ViewNamesTest, EveryViewRoundTrips) {
    // The set drops duplicates, so its size reaches the number of views only if all names differ.
    // A new view without a name of its own would fail here.
    std::set<QString> names;
    for (int value = 0; value < kViewKindCount; ++value) {
        const auto view = static_cast<ViewKind>(value);
        names.insert(ViewName(view));
        EXPECT_EQ(ParseViewName(ViewName(view)), view);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kViewKindCount));
}

} // namespace
