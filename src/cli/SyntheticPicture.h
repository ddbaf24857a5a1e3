#pragma once

#include "core/ItemImage.h"

class CSeededRandom;

// A small picture (24x16 to 64x48 pixels) of a striped gradient in colours drawn
// from the random source, encoded in the format of the type (PNG, JPEG, GIF, BMP
// or TIFF). InitImagingKit must have run.
CItemImage SyntheticPicture(CSeededRandom& random, ImageType type, const QString& title);
