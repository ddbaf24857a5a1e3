#include "cli/SyntheticPicture.h"

#include "cli/SeededRandom.h"

#include <Magick++.h>

#include <stdexcept>

namespace {

struct SRgb {
    int red;
    int green;
    int blue;
};

const char* MagickName(ImageType type) {
    switch (type) {
    case ImageType::Png:
        return "PNG";
    case ImageType::Jpg:
        return "JPEG";
    case ImageType::Gif:
        return "GIF";
    case ImageType::Bmp:
        return "BMP";
    case ImageType::Tif:
        return "TIFF";
    default:
        throw std::invalid_argument("no synthetic pictures of this type");
    }
}

SRgb RandomColour(CSeededRandom& random) {
    const int red = random.Between(0, 255);
    const int green = random.Between(0, 255);
    const int blue = random.Between(0, 255);
    return {red, green, blue};
}

// The colour part of the way from one colour to the other, in 1/scale steps.
SRgb Blend(const SRgb& from, const SRgb& to, int part, int scale) {
    const auto mix = [&](int a, int b) { return a + (b - a) * part / scale; };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

Magick::PixelPacket Pixel(const SRgb& colour, bool shaded) {
    const auto channel = [shaded](int value) {
        const auto eightBit = static_cast<unsigned>(shaded ? value * 3 / 4 : value);
        return static_cast<Magick::Quantum>(eightBit * (MaxRGB / 255U));
    };
    Magick::PixelPacket pixel{};
    pixel.red = channel(colour.red);
    pixel.green = channel(colour.green);
    pixel.blue = channel(colour.blue);
    pixel.opacity = OpaqueOpacity;
    return pixel;
}

// A diagonal gradient with a checkerboard of shaded squares over it.
void Paint(Magick::Image& image, const SRgb& from, const SRgb& to, int square) {
    const int width = static_cast<int>(image.columns());
    const int height = static_cast<int>(image.rows());
    image.modifyImage();
    // The image starts with a one-colour palette; the pixels set here are plain RGB.
    image.classType(Magick::DirectClass);
    Magick::PixelPacket* pixels = image.setPixels(0, 0, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *pixels++ = Pixel(Blend(from, to, x + y, width + height - 2),
                              (x / square + y / square) % 2 == 1);
    image.syncPixels();
}

QByteArray Encode(Magick::Image& image, ImageType type) {
    image.magick(MagickName(type));
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
}

} // namespace

CItemImage SyntheticPicture(CSeededRandom& random, ImageType type, const QString& title) {
    const int width = random.Between(24, 64);
    const int height = random.Between(16, 48);
    const SRgb from = RandomColour(random);
    const SRgb to = RandomColour(random);
    const int square = random.Between(3, 8);
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("white"));
    Paint(image, from, to, square);
    return CItemImage(title, type, Encode(image, type));
}
