#pragma once

#include "core/EntryList.h"
#include "core/Types.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What a view's list rows stand for.
enum class ViewRows {
    Items,
    ItemsWithoutYear,
    ItemsWithDuplicates,
    CommemorativeCoins,
    Currencies,
    Countries,
    QualityLevels,
    Contacts,
    StatisticsLines,
    Groups,
    SearchHits,
    // The list is left as it is (Gallery).
    Unchanged,
    None,
};

// The groups of views that the window's panes and commands treat alike.
enum class ViewGroup {
    Collectibles,  // the collection and its filtered item views
    Gallery,       // the image bar alone
    SearchResults, // found entries of every list
    Currencies,    // the currency list and the By Currency Name grouping
    Countries,     // the country list and the By Country grouping
    QualityLevels, // the quality list and the By Quality grouping
    Contacts,
    Histogram,   // groupings whose image bar shows a histogram
    Statistics,  // the statistics page and the other groupings
    WithoutNode, // reserved views no tree node shows
};

// The picture strip a view's row icons index.
enum class IconStrip {
    Tree,
    Flags,
    Currencies,
};

// Which column set a view shows.
enum class ViewColumns {
    OfKind,        // the set of the document's kind
    OfView,        // the view's own set
    Commemorative, // the copy of the coin set that keeps a layout of its own
    Kept,          // the set shown before (Gallery)
};

// What the number a list row carries stands for.
enum class RowNumber {
    Nothing,   // a count or nothing at all
    ItemKey,   // the key of an item
    EntryKey,  // the key of an entry of the view's list
    HitNumber, // the number of a search hit, from 1
};

// How a grouping view forms its groups (see Statistics.h).
enum class GroupingForm {
    None,
    Texts,   // the items' texts of the view's field, case ignored
    Entries, // the entries of the view's list that items name
    Years,
    Centuries,
    Nominals,
    IncomeYears,
    Continents,
};

// What Edit, Comments and Add Images act on in a view.
enum class EditTarget {
    Nothing,
    Items,      // the collectible views and Gallery
    Entries,    // the entry lists and the groupings by their entries
    SearchHits, // found records of every list; only Edit works there
};

// What Delete removes in a view: only the lists delete, not the groupings of their entries.
enum class DeleteTarget {
    Nothing,
    Items,
    Entries,
};

// Icon number of a view without a tree node.
constexpr int kNoIcon = -1;

// The text of a view's tree node in a document of a kind; the collection node
// shows the collection's title.
QString TreeText(ViewKind view, CollectibleKind kind, const QString& title);
// Index into the tree's icon strip; kNoIcon for the views without a node.
int TreeIcon(ViewKind view);
// What the info bar shows for a view; Search Results adds " [keyword]" when there is one.
QString ViewCaption(ViewKind view, const QString& searchKeyword = {});
ViewRows RowsOfView(ViewKind view);
ViewGroup GroupOfView(ViewKind view);
IconStrip IconsOfView(ViewKind view);
ViewColumns ColumnsOfView(ViewKind view);
RowNumber RowNumberOfView(ViewKind view);
// The entry list whose entries the view lists or groups by; nothing for the others.
std::optional<EntryType> EntriesOfView(ViewKind view);
GroupingForm GroupingOfView(ViewKind view);
// The view that lists the entries of a type.
ViewKind ListViewOf(EntryType type);
EditTarget EditTargetOfView(ViewKind view);
DeleteTarget DeleteTargetOfView(ViewKind view);
// Comments are edited wherever items or entries are, and pictures added to items.
bool ViewEditsComments(ViewKind view);
bool ViewAddsPictures(ViewKind view);
// Items are copied only where they are listed as themselves.
bool ViewDuplicatesItems(ViewKind view);
// The entries whose selected one has a web address to open: the country views'
// national banks and the contacts' web sites; nothing in other views.
std::optional<EntryType> LinkedEntriesOfView(ViewKind view);
// " Coins: 12" and the like: what the status bar counts in a view; " 12 of 300 coins"
// while a filter hides some of the total.
QString CounterText(ViewKind view, CollectibleKind kind, std::uint32_t rows,
                    std::optional<std::uint32_t> total = std::nullopt);
// The kebab-case name of a view ("by-country"), as the command line knows it.
QString ViewName(ViewKind view);
// A view given by its number (0..30) or its kebab-case name; nothing when unknown.
std::optional<ViewKind> ParseViewName(const QString& text);

// One node of the collection tree.
struct STreeNode {
    ViewKind view;
    QString text;
    int icon;
    bool expanded;
    std::vector<STreeNode> children;
};

// The tree of views offered for a document's kind; selecting a node shows its view.
class CCollectionTree {
public:
    // Builds the nodes of the kind; the collection node, Statistics, By Country and
    // the year node are expanded.
    void Rebuild(CollectibleKind kind, const QString& title);
    // Renames the collection node only.
    void SetTitle(const QString& title);

    const std::vector<STreeNode>& Roots() const { return m_roots; }
    // The node of a view; nullptr when the kind offers no such view.
    const STreeNode* Node(ViewKind view) const;
    // The node selected after a rebuild.
    static constexpr ViewKind kInitialView = ViewKind::Collection;

private:
    std::vector<STreeNode> m_roots;
};
