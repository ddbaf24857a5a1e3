#pragma once

#include "core/ItemImage.h"
#include "core/Types.h"

class CSeededRandom;

// What a synthetic picture shows of its item.
struct SPictureSubject {
    CollectibleKind kind = CollectibleKind::Coin;
    // The metal of a coin, the paper or polymer of a note; may be empty.
    QString material;
    // The face value of coins, notes and stamps; 0 when there is none.
    double nominal = 0.0;
    // 0 when unknown.
    int year = 0;
    // The theme of a stamp's scene; may be empty.
    QString topic;
    // The front (obverse, cover) or the back.
    bool front = true;
};

// A made-up photograph of the item, drawn from primitives with colours and
// shapes from the random source, encoded in the format of the type (PNG, JPEG,
// GIF, BMP or TIFF). Coins take 256-288 x 240-272 pixels, stamps 304-336 x
// 224-256, banknotes 392-408 x 212-228, books and posters 232-248 x 344-376.
// InitImagingKit must have run.
CItemImage SyntheticPicture(CSeededRandom& random, ImageType type, const QString& title,
                            const SPictureSubject& subject);

// The same made-up picture at the size of a photograph: drawn as above, enlarged to
// width x height with a sensor's grain and encoded as JPEG (quality 90), about
// 600 KB at 1600 x 1200. InitImagingKit must have run.
CItemImage PhotoSizedPicture(CSeededRandom& random, const QString& title,
                             const SPictureSubject& subject, int width, int height);
