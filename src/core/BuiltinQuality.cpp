/*
 * Holds the grading scales as constant tables and picks one by the kind of collectible. Coins and
 * banknotes have full tables of their own, while posters, stamps and books get theirs from one
 * function that differs only in a single text. All are built at compile time and live as long as
 * the program, so the spans handed out stay valid without copying or owning anything.
 */
#include "core/BuiltinData.h"

#include <array>

namespace {

// For the graded rows the points repeat the number in the name, "MS-65" being 65, while "N/A" has
// 0. Nothing here sorts the rows, so a new one has to be put at its place by falling points. The
// compiler joins adjacent literals without adding a space, so the blank before a closing quote
// inside a description keeps two words apart. The array takes its length from the rows, and the
// span returned for it follows.
constexpr SBuiltinQuality kCoinScale[] = {
    {"MS-70", 70,
     "The perfect coin. Has very attractive sharp strike and original luster of the highest "
     "quality for the date and mint. No contact marks, hairlines or other flaws can be seen, even "
     "under magnification. Any toning is even and attractive, and the eye appeal is outstanding."},
    {"MS-69", 69,
     "Must have very attractive sharp strike and full original luster for the date and mint, with "
     "no more than two small non-detracting contact marks or flaws. No hairlines or scuff marks "
     "are visible. Eye appeal is exceptional."},
    {"MS-68", 68,
     "Attractive sharp strike and full original luster for the date and mint, with no more than "
     "four light scattered contact marks or flaws. The prime focal areas are free of marks, and "
     "hairlines show only under magnification. Eye appeal is exceptional."},
    {"MS-67", 67,
     "Has full original luster and sharp strike for date and mint. There may be three or four "
     "very small contact marks and one more noticeable but not detracting mark. On designs with "
     "little detail such marks are easier to see. Eye appeal is above average."},
    {"MS-66", 66,
     "Must have above average quality of strike and full original mint luster, with no more than "
     "two or three minor but noticeable contact marks. A few very light hairlines may show under "
     "magnification. Toning, if present, is attractive, and the eye appeal is above average."},
    {"MS-65", 65,
     "Shows an attractive high quality of luster and strike for the date and mint. A few small "
     "scattered contact marks, or two larger marks, may be present, as may one or two small "
     "patches of hairlines seen under magnification. Light scuff marks may show on the high "
     "points of the design. Overall eye appeal is above average and very pleasing."},
    {"MS-64", 64,
     "Has at least average luster and strike for the type. Several small contact marks in "
     "groups, and one or two moderately heavy marks, may be present. One or two small patches of "
     "hairlines may show under low magnification. Overall eye appeal is average or a little "
     "better."},
    {"MS-63", 63,
     "Mint luster may be slightly impaired. Numerous small contact marks and a few scattered "
     "heavy marks may be seen. Small hairlines are visible without magnification, and several "
     "scuff marks may be present in the fields or on the design. The coin may be dull or spotted, "
     "though its general eye appeal is still rather attractive."},
    {"MS-62", 62,
     "An impaired or dull luster may be evident. Clusters of small marks may be present "
     "throughout, with a few large marks or nicks in prime focal areas. Hairlines may be very "
     "noticeable, and the strike, rim and planchet quality may be below average. Eye appeal is "
     "generally below average."},
    {"MS-61", 61,
     "Mint luster may be diminished or noticeably impaired, and the surface shows clusters of "
     "large and small contact marks throughout. Hairlines may be very noticeable, and scuff marks "
     "may cover large areas or major features. Small rim nicks and striking or planchet defects "
     "may be present. Eye appeal is somewhat unattractive."},
    {"MS-60", 60,
     "Unattractive, dull or washed out mint luster may mark this coin. There may be many large "
     "contact marks or damage spots, but absolutely no trace of wear. A heavy concentration of "
     "hairlines, large areas of scuff marks and rim nicks may be present. Eye appeal is poor."},
    {"N/A", 0, "Quality is unspecified for given coin."},
};

// Points run from 50 down to 5 in uneven steps: 45, 40, then 30, 25. A grade worth 35 would go
// between "Extremely Fine " and "Very Fine". Points compare only within one scale, because the
// same name is worth something else in the printed one: "Fine" is 25 here and 50 there, "Poor" 5
// here and 10 there. The space that ends "Extremely Fine " is part of the name in both scales, so
// an exact comparison has to include it.
constexpr SBuiltinQuality kBanknoteScale[] = {
    {"Uncirculated", 50,
     "A perfectly preserved note, never mishandled by the issuing authority, a bank teller, the "
     "public or a collector. The paper is clean and firm, without discoloration, and the corners "
     "are sharp and square. There are no folds, creases or counting marks, and the original "
     "sheen of the paper is intact."},
    {"About Uncirculated", 45,
     "A virtually perfect note, with some minor handling. It may show a light counting fold at a "
     "corner or one light fold through the center, but not both. The paper keeps its original "
     "crispness and sheen, and there are no stains or tears."},
    {"Extremely Fine ", 40,
     "A very attractive note, with light handling. It may have up to three light folds or one "
     "strong crease. The paper is clean and bright, still crisp, and the corners show only the "
     "slightest wear. There are no tears or stains."},
    {"Very Fine", 30,
     "An attractive note, but with more evidence of handling and wear. It may have several "
     "vertical and horizontal folds, and the paper may show a little dirt or smudging. The paper "
     "is still fairly crisp, not limp. The corners may be worn but not rounded, and there are no "
     "tears in the border."},
    {"Fine", 25,
     "A note which shows considerable circulation, with many folds, creases and wrinkling. The "
     "paper is not heavily soiled and may keep some of its crispness. The corners may be rounded "
     "and the edges worn, but there are no serious tears or stains."},
    {"Very Good", 20,
     "A well used note, abused but still intact. The corners may be much worn and rounded, and "
     "there may be small nicks, tears running into the design, discoloration and staining. A "
     "small hole may have worn through where the folds cross. The paper is limp."},
    {"Good", 15,
     "A well worn and heavily used note. It shows the damage of long circulation: strong "
     "multiple folds and creases, stains, pinholes, dirt, discoloration, edge tears and rounded "
     "corners. No large pieces are missing, but the overall appearance is unattractive."},
    {"Fair", 10,
     "A totally limp, dirty and very well used note. Large tears, heavy staining, writing or tape "
     "repairs may be present, and small pieces may be missing from the edges. The design is worn "
     "and faded but the note can still be identified."},
    {"Poor", 5,
     "A \"rag\" with severe damage because of wear, staining, pieces missing, graffiti or holes. "
     "Tears may have been closed with tape, and the paper may be brittle or falling apart. Such a "
     "note serves only as a space filler until a better one is found."},
    {"N/A", 0, "Quality is unspecified for given banknote."},
};

// Posters, stamps and books share one scale; only the "N/A" text names the kind.
constexpr std::array<SBuiltinQuality, 8> PrintedScale(const char* unspecified) {
    // The outer braces belong to std::array, the inner ones to the plain array inside it. Unlike
    // the other two tables the length is fixed at 8: a ninth row doesn't compile until the return
    // type is changed, and a row taken out without lowering the 8 would leave a last entry with
    // null texts. A change to any row but the last reaches posters, stamps and books alike.
    return {{
        {"Extremely Fine ", 70, ""},
        {"Very Fine", 60, ""},
        {"Fine", 50, ""},
        {"Very Good", 40, ""},
        {"Good", 30, ""},
        {"Fair", 20, ""},
        {"Poor", 10, ""},
        {"N/A", 0, unspecified},
    }};
}

// Each result is kept in a constant of its own because a span only points at its rows; a span over
// the array returned by a direct call would outlive it. The text passed in is a string literal,
// which lasts for the whole run, so storing its pointer is enough.
constexpr auto kPosterScale = PrintedScale("Quality is unspecified for given poster.");
constexpr auto kStampScale = PrintedScale("Quality is unspecified for given stamp.");
constexpr auto kBookScale = PrintedScale("Quality is unspecified for given book.");

} // namespace

std::span<const SBuiltinQuality> BuiltinQualityScale(CollectibleKind kind) {
    // Plain arrays and std::array both convert to a span that carries the length, so the caller
    // gets 12 rows for a coin, 10 for a banknote and 8 for a poster, stamp or book. A kind that
    // gets a table of its own needs a case here as well.
    switch (kind) {
    case CollectibleKind::Coin:
        return kCoinScale;
    case CollectibleKind::Banknote:
        return kBanknoteScale;
    case CollectibleKind::Poster:
        return kPosterScale;
    case CollectibleKind::Stamp:
        return kStampScale;
    case CollectibleKind::Book:
        return kBookScale;
    }
    // A kind without a case above gets an empty span, so callers must check for zero rows before
    // they take the first or last one.
    return {};
}
