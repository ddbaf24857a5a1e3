#pragma once

#include <cstdint>

// Kinds of collectible a document can hold; the codes are stored in the file.
enum class CollectibleKind : std::uint8_t {
    Coin = 0,
    Banknote = 1,
    Poster = 2,
    Stamp = 3,
    Book = 4,
};

constexpr int kCollectibleKindCount = 5;

inline bool IsValidKind(int code) {
    return code >= 0 && code < kCollectibleKindCount;
}

// Poster and book documents keep no currency list.
inline bool KindHasCurrencies(CollectibleKind kind) {
    return kind != CollectibleKind::Poster && kind != CollectibleKind::Book;
}

// The views of a collection; the values are stored and used as column set numbers.
enum class ViewKind : std::uint8_t {
    Collection = 0,
    Currencies = 1,
    Countries = 2,
    QualityLevels = 3,
    Statistics = 4,
    ByCountry = 5,
    ByYear = 6,
    ByQuality = 7,
    ByNominal = 8,
    ByCurrencyName = 9,
    ByCentury = 10,
    ByStorage = 11,
    WithoutYear = 12,
    ByIncomeYear = 13,
    ByDonator = 14,
    ByAuthor = 15,
    ByIllustrator = 16,
    ByLanguage = 17,
    ByPrinter = 18,
    ByPublisher = 19,
    SearchResults = 20,
    Gallery = 21,
    WantList = 22,
    Deleted = 23,
    Duplicates = 24,
    ByMaterial = 25,
    ByMint = 26,
    ByRegion = 27,
    Contacts = 28,
    Commemorative = 29,
    ByContinent = 30,
};

constexpr int kViewKindCount = 31;

// Reasons carried by every document-to-view refresh.
enum class UpdateHint : int {
    Rebuild = 0,
    KindSet = 10,
    CollectibleAdded = 100,
    CurrencyAdded = 101,
    CountryAdded = 102,
    QualityAdded = 103,
    ContactAdded = 104,
    CollectibleDeleted = 110,
    CurrencyDeleted = 111,
    CountryDeleted = 112,
    QualityDeleted = 113,
    ContactDeleted = 114,
    ViewChanged = 201,
    EntryEdited = 202,
    SearchItemEdited = 203,
    TitleChanged = 204,
    // Several items were edited at once; the selection stays.
    ItemsEdited = 205,
    RowSelected = 224,
    ModifiedChanged = 225,
    ImageChosen = 227,
    ImageBarToggled = 228,
    // An undo or redo took the document back or forth: every pane shows it again.
    HistoryMoved = 229,
    // Steps were added to or dropped from the history, or its position or clean state moved.
    HistoryChanged = 230,
    // The contents are about to be emptied (a new document, a load): the panes let go of
    // every pointer into the lists and show nothing of the document until it is shown anew.
    ContentsReplacing = 231,
    SearchFinished = 300,
    Closing = 400,
};
