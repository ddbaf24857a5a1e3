/*
 * Checks the pictures made for generated collections: their file types, pixel sizes, repeatability
 * and colours. Two tests build whole documents through Generated, where the kind, seed and counts
 * decide the result. The colour test calls SyntheticPicture directly and judges the mean that
 * CentreColour takes from the decoded image. LitterTheHeap runs between two generations with the
 * same seed, so that bytes depending on old heap contents would show up as a difference.
 */
#include "CliFixture.h"

#include "cli/CollectionGenerator.h"
#include "cli/SeededRandom.h"
#include "cli/SyntheticPicture.h"
#include "core/KindNames.h"

#include <Magick++.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>

namespace {

// The document comes back on the heap with its ownership passed to the caller. Calls with equal
// arguments are expected to give equal pictures, which the seed test relies on.
std::unique_ptr<CColDoc> Generated(CollectibleKind kind, std::uint32_t seed, int items,
                                   int imagesPerItem) {
    auto doc = std::make_unique<CColDoc>();
    SGenerateSpec spec;
    spec.kind = kind;
    spec.items = items;
    spec.imagesPerItem = imagesPerItem;
    spec.seed = seed;
    GenerateCollection(*doc, spec);
    return doc;
}

// Leaves freed heap blocks of the sizes a picture's encoding takes full of a
// pattern, so that memory the next encoding reuses holds other bytes than before.
void LitterTheHeap() {
    // The vector keeps all blocks alive until the function returns, so each size from 16 KiB to
    // 120 KiB gets memory of its own; freeing and reusing a single block would litter far less.
    // The pattern has to be written before the blocks are freed together at the end.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t size = 16 * 1024; size <= 120 * 1024; size += 4 * 1024) {
        blocks.push_back(std::make_unique<char[]>(size));
        std::memset(blocks.back().get(), 0x5A, size);
    }
}

// Channels run from 0 to 255, not from 0 to 1 as Magick++ gives them.
struct SRgbAverage {
    double red;
    double green;
    double blue;
};

// The mean colour of the square of the given half side about the picture's centre.
SRgbAverage CentreColour(const CItemImage& picture, int halfSide) {
    Magick::Image image;
    // An ASSERT would not compile here, since it returns without a value and this function has to
    // return one. A failed decode is therefore recorded and the code goes on.
    EXPECT_TRUE(picture.Decode(image));
    // The picture must measure at least twice halfSide each way, or the square would start at a
    // negative coordinate. A width of 256 with a half side of 40 gives 128 - 40 = 88, so columns
    // 88 to 167 are read.
    const int x0 = static_cast<int>(image.columns()) / 2 - halfSide;
    const int y0 = static_cast<int>(image.rows()) / 2 - halfSide;
    SRgbAverage sum{0, 0, 0};
    for (int y = y0; y < y0 + 2 * halfSide; ++y) {
        for (int x = x0; x < x0 + 2 * halfSide; ++x) {
            const Magick::ColorRGB colour = image.pixelColor(x, y);
            sum.red += colour.red() * 255;
            sum.green += colour.green() * 255;
            sum.blue += colour.blue() * 255;
        }
    }
    // The square has (2 * halfSide) squared pixels: for 40 that is 80 * 80 = 6400 = 4 * 40 * 40.
    // The half side must be above zero, as it ends up in a divisor.
    const double count = 4.0 * halfSide * halfSide;
    return {sum.red / count, sum.green / count, sum.blue / count};
}

} // namespace

using SyntheticPictureTest = CliFixture;

TEST_F(SyntheticPictureTest, EveryPictureDecodesInItsTypeAtTheSizeOfItsKind) {
    struct SCase {
        CollectibleKind kind;
        int minWidth;
        int maxWidth;
        int minHeight;
        int maxHeight;
    };
    // Both ends of each range are allowed sizes, and books and posters share the same ranges.
    const SCase cases[] = {{CollectibleKind::Coin, 256, 288, 240, 272},
                           {CollectibleKind::Banknote, 392, 408, 212, 228},
                           {CollectibleKind::Stamp, 304, 336, 224, 256},
                           {CollectibleKind::Book, 232, 248, 344, 376},
                           {CollectibleKind::Poster, 232, 248, 344, 376}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(KindKey(static_cast<int>(c.kind)).toStdString());
        // Ten items of three pictures give 30 per kind, from which all five file types have to
        // turn up below.
        const auto doc = Generated(c.kind, 11, 10, 3);
        std::set<ImageType> types;
        for (int i = 0; i < doc->Items().Count(); ++i) {
            const CCollectible& item = *doc->Items().At(i);
            // Stops the test before ImageAt(2) and the loop over the pictures rely on the count.
            ASSERT_EQ(item.ImageCount(), 3);
            EXPECT_EQ(item.ImageAt(2).GetTitle(), "Detail 1");
            for (const CItemImage& picture : item.Images()) {
                types.insert(picture.GetType());
                QString error;
                // The result is empty when validation fails, so it is asserted before the width
                // and height are read through it.
                const auto size = picture.Validate(&error);
                ASSERT_TRUE(size) << error.toStdString();
                EXPECT_GE(size->width, c.minWidth);
                EXPECT_LE(size->width, c.maxWidth);
                EXPECT_GE(size->height, c.minHeight);
                EXPECT_LE(size->height, c.maxHeight);
            }
        }
        // Comparing whole sets fails both when one of the five types never occurs and when a type
        // outside them does.
        EXPECT_EQ(types, std::set<ImageType>({ImageType::Png, ImageType::Jpg, ImageType::Gif,
                                              ImageType::Bmp, ImageType::Tif}));
    }
}

// Five pictures an item give every item a TIFF, whose encoding skips a byte.
TEST_F(SyntheticPictureTest, TheSameSeedGivesTheSameBytesWhateverTheHeapHeld) {
    const auto first = Generated(CollectibleKind::Coin, 5, 12, 5);
    // Has to stand between the two generations with seed 5; after them it could no longer affect
    // the bytes compared.
    LitterTheHeap();
    const auto again = Generated(CollectibleKind::Coin, 5, 12, 5);
    const auto other = Generated(CollectibleKind::Coin, 6, 12, 5);
    ASSERT_EQ(again->Items().Count(), first->Items().Count());
    int differentFromOther = 0;
    for (int i = 0; i < first->Items().Count(); ++i) {
        const QList<CItemImage>& pictures = first->Items().At(i)->Images();
        const QList<CItemImage>& repeated = again->Items().At(i)->Images();
        ASSERT_EQ(repeated.size(), pictures.size());
        for (qsizetype p = 0; p < pictures.size(); ++p)
            EXPECT_TRUE(repeated[p] == pictures[p])
                << "item " << i << ", picture " << p << " of type "
                << static_cast<int>(pictures[p].GetType());
        // One differing picture is enough to count the item, yet the check after the loop wants
        // such a difference in all 12 items.
        if (other->Items().At(i)->Images() != pictures)
            ++differentFromOther;
    }
    EXPECT_EQ(differentFromOther, first->Items().Count());
}

TEST_F(SyntheticPictureTest, CoinsTakeTheColourOfTheirMetal) {
    struct SCase {
        const char* material;
        std::function<bool(const SRgbAverage&)> looks;
    };
    // Yellow and reddish metals are told by how far red exceeds blue, with copper also needing red
    // well above green. The grey ones need red and blue within 20 of each other, and green above
    // 120 so that a dark grey does not pass.
    const SCase cases[] = {
        {"Gold", [](const SRgbAverage& c) { return c.red - c.blue > 60; }},
        {"Nordic gold", [](const SRgbAverage& c) { return c.red - c.blue > 60; }},
        {"Copper",
         [](const SRgbAverage& c) { return c.red - c.green > 40 && c.red - c.blue > 60; }},
        {"Silver",
         [](const SRgbAverage& c) { return std::abs(c.red - c.blue) < 20 && c.green > 120; }},
        {"Copper-nickel",
         [](const SRgbAverage& c) { return std::abs(c.red - c.blue) < 20 && c.green > 120; }},
    };
    // No collection is generated in this test, so the imaging library is set up here before a
    // picture is made or decoded.
    InitImagingKit();
    for (const SCase& c : cases) {
        for (const bool front : {true, false}) {
            SCOPED_TRACE(std::string(c.material) + (front ? ", obverse" : ", reverse"));
            SPictureSubject subject;
            subject.material = QString::fromLatin1(c.material);
            subject.nominal = 20;
            subject.year = 1921;
            subject.front = front;
            // A new generator with the same seed in each round starts every picture from the same
            // random state, leaving only the material and the side to differ.
            CSeededRandom random(3);
            const CItemImage picture =
                SyntheticPicture(random, ImageType::Png, QStringLiteral("Obverse"), subject);
            const SRgbAverage colour = CentreColour(picture, 40);
            EXPECT_TRUE(c.looks(colour))
                << colour.red << ", " << colour.green << ", " << colour.blue;
        }
    }
}
