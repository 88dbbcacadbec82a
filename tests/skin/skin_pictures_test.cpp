// The skin pictures and the icon as the build draws them for the resource
// compiler: sizes, file layouts, and where the text, the frame and the blues
// end up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "skin_tool/image_files.h"
#include "skin/pixel_font.h"
#include "skin/skin_pictures.h"

namespace {

using skin::Bytes;
using skin::Image;
using skin::Rgb;

std::uint32_t U16(const Bytes& b, std::size_t at) { return static_cast<std::uint32_t>(b.at(at) | b.at(at + 1) << 8); }
std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

struct ExpectedPicture {
  std::string resource;
  std::string file;
  int width;
  int height;
};

const std::vector<ExpectedPicture> kExpected = {
    {"MAIN_TITLE", "main_title.bmp", 307, 35},     {"MAIN_BODY", "main_body.bmp", 307, 193},
    {"FORMAT_TITLE", "format_title.bmp", 253, 35}, {"FORMAT_BODY", "format_body.bmp", 253, 150},
    {"EDITOR_TITLE", "editor_title.bmp", 329, 35}, {"EDITOR_BODY", "editor_body.bmp", 329, 289},
};

bool IsWhite(Rgb p) { return p == Rgb{0xFF, 0xFF, 0xFF}; }
bool IsBlue(Rgb p) { return p.b > p.r + 0x20 && p.b > p.g + 0x20; }

TEST(SkinPictures, SixPicturesOfTheExactSizesAsBottomUp24BitBmpFiles) {
  const std::vector<skin::Picture> pictures = skin::DrawAllPictures();
  ASSERT_EQ(pictures.size(), kExpected.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const skin::Picture& picture = pictures[i];
    const ExpectedPicture& expected = kExpected[i];
    SCOPED_TRACE(expected.resource);
    EXPECT_EQ(picture.resourceName, expected.resource);
    EXPECT_EQ(picture.fileName, expected.file);
    ASSERT_EQ(picture.image.width(), expected.width);
    ASSERT_EQ(picture.image.height(), expected.height);

    const Bytes file = skin::EncodeBmp(picture.image);
    const std::size_t stride = (static_cast<std::size_t>(expected.width) * 3 + 3) / 4 * 4;
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(expected.height);
    ASSERT_EQ(file.size(), 54 + pixelBytes);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(U32(file, 2), file.size());
    EXPECT_EQ(U32(file, 10), 54u);                               // pixels right after the headers
    EXPECT_EQ(U32(file, 14), 40u);                               // BITMAPINFOHEADER
    EXPECT_EQ(U32(file, 18), static_cast<std::uint32_t>(expected.width));
    EXPECT_EQ(U32(file, 22), static_cast<std::uint32_t>(expected.height));  // positive: bottom-up
    EXPECT_EQ(U16(file, 26), 1u);
    EXPECT_EQ(U16(file, 28), 24u);
    EXPECT_EQ(U32(file, 30), 0u);  // BI_RGB
    EXPECT_EQ(U32(file, 34), pixelBytes);
    EXPECT_EQ(U32(file, 46), 0u);  // no palette

    // Every row padded with zeros to four bytes; the first row stored is the
    // picture's bottom row, in blue-green-red order.
    for (int row = 0; row < expected.height; ++row) {
      for (std::size_t pad = static_cast<std::size_t>(expected.width) * 3; pad < stride; ++pad) {
        ASSERT_EQ(file[54 + static_cast<std::size_t>(row) * stride + pad], 0) << "row " << row;
      }
    }
    const Rgb bottomRight = picture.image.at(expected.width - 1, expected.height - 1);
    const std::size_t at = 54 + static_cast<std::size_t>(expected.width - 1) * 3;
    EXPECT_EQ(file[at], bottomRight.b);
    EXPECT_EQ(file[at + 1], bottomRight.g);
    EXPECT_EQ(file[at + 2], bottomRight.r);
  }
  // The three widths need one, one and three bytes of padding per row: the
  // padding above was really exercised.
  EXPECT_NE(307 * 3 % 4, 0);
  EXPECT_NE(253 * 3 % 4, 0);
  EXPECT_NE(329 * 3 % 4, 0);
}

TEST(SkinPictures, TitleStripsCarryTheWindowNameInWhiteOnBlue) {
  const std::vector<std::pair<std::string, std::string>> names = {
      {"MAIN_TITLE", "Vornel Screen Name Animator - AIM 4.7"},
      {"FORMAT_TITLE", "Format Screen Name"},
      {"EDITOR_TITLE", "Custom Animation"},
  };
  const std::vector<skin::Picture> pictures = skin::DrawAllPictures();
  for (const auto& [resource, name] : names) {
    SCOPED_TRACE(resource);
    const Image* strip = nullptr;
    for (const skin::Picture& picture : pictures) {
      if (picture.resourceName == resource) strip = &picture.image;
    }
    ASSERT_NE(strip, nullptr);

    int left = strip->width(), right = -1, top = strip->height(), bottom = -1, white = 0;
    for (int y = 0; y < strip->height(); ++y) {
      for (int x = 0; x < strip->width(); ++x) {
        const Rgb p = strip->at(x, y);
        if (IsWhite(p)) {
          ++white;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        } else {
          ASSERT_TRUE(IsBlue(p)) << "at " << x << "," << y << ": " << int{p.r} << " " << int{p.g} << " " << int{p.b};
        }
      }
    }
    // The text: exactly the font's ink for the name, left-aligned ten pixels
    // in, its capitals centred on the strip's middle row.
    int ink = 0;
    skin::font::ForEachInkPixel(name, [&](int x, int y) {
      ++ink;
      EXPECT_TRUE(IsWhite(strip->at(skin::kTextLeft + x, top + y))) << "ink at " << x << "," << y;
    });
    EXPECT_EQ(white, ink);
    EXPECT_EQ(left, skin::kTextLeft);
    EXPECT_EQ(right, skin::kTextLeft + skin::font::TextWidth(name) - 1);
    EXPECT_LE(right, strip->width() - skin::kTextLeft);
    const int capitalsMiddleTimesTwo = top + (top + skin::font::kCapHeight - 1);
    EXPECT_LE(std::abs(capitalsMiddleTimesTwo - (strip->height() - 1)), 1);
    EXPECT_LE(bottom, top + skin::font::kRows - 1);

    // The same strip with the name left out is white nowhere: the white
    // pixels are the name's and nothing else's.
    const Image bare = skin::DrawTitleStrip(strip->width(), "");
    for (int y = 0; y < bare.height(); ++y) {
      for (int x = 0; x < bare.width(); ++x) ASSERT_FALSE(IsWhite(bare.at(x, y)));
    }
    // A lighter line along the top, a deeper blue towards the bottom.
    const Rgb highlight = strip->at(strip->width() / 2, 1);
    const Rgb low = strip->at(strip->width() / 2, strip->height() - 3);
    EXPECT_GT(highlight.r + highlight.g + highlight.b, low.r + low.g + low.b + 200);
  }
}

TEST(SkinPictures, BodiesAreBlackWithAGreyEdgeAndALightGreyFrameTwelvePixelsIn) {
  for (const skin::Picture& picture : skin::DrawAllPictures()) {
    if (picture.resourceName.find("_BODY") == std::string::npos) continue;
    SCOPED_TRACE(picture.resourceName);
    const Image& body = picture.image;
    const int w = body.width(), h = body.height();
    const Rgb edge = body.at(0, 0);
    const Rgb frame = body.at(12, 12);
    // Neutral greys: the edge darker than the frame, the frame light.
    EXPECT_TRUE(edge.r == edge.g && edge.g == edge.b && edge.r >= 0x60 && edge.r < frame.r) << int{edge.r};
    EXPECT_TRUE(frame.r == frame.g && frame.g == frame.b && frame.r >= 0xC0) << int{frame.r};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const bool onEdge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        const bool insideFrameBox = x >= 12 && y >= 12 && x <= w - 13 && y <= h - 13;
        const bool onFrame = insideFrameBox && (x == 12 || y == 12 || x == w - 13 || y == h - 13);
        const Rgb want = onEdge ? edge : onFrame ? frame : Rgb{0, 0, 0};
        ASSERT_EQ(body.at(x, y), want) << "at " << x << "," << y;
      }
    }
  }
}

// The pictures drawn at run time for screens of other resolutions: the box's
// size exactly, every line a whole number of pixels thick in one colour,
// and the pixel font at a whole multiple of its size, so that nothing is
// blended; at 96 dots per inch, the very pictures the program carries.
class SkinPicturesAtDpi : public ::testing::TestWithParam<int> {};

TEST_P(SkinPicturesAtDpi, BodiesKeepSolidEdgesAndFramesOfWholePixels) {
  const int dpi = GetParam();
  const int line = skin::LineWidth(dpi);
  const int in = skin::Scaled(skin::kFrameInset, dpi);
  for (const skin::WindowSkin& window : skin::kWindows) {
    SCOPED_TRACE(std::string(window.bodyResource));
    const int w = skin::Scaled(window.width, dpi), h = skin::Scaled(window.bodyHeight, dpi);
    const std::optional<Image> body = skin::DrawPicture(window.bodyResource, w, h, dpi);
    ASSERT_TRUE(body.has_value());
    ASSERT_EQ(body->width(), w);
    ASSERT_EQ(body->height(), h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const int fromEdge = std::min({x, y, w - 1 - x, h - 1 - y});
        const Rgb want = fromEdge < line                           ? skin::kBodyEdge
                         : fromEdge >= in && fromEdge < in + line ? skin::kBodyFrame
                                                                   : skin::kBodyBlack;
        ASSERT_EQ(body->at(x, y), want) << "at " << x << "," << y;
      }
    }
  }
}

TEST_P(SkinPicturesAtDpi, TitleStripsHaveASolidOutlineAndTheNameInWholePixels) {
  const int dpi = GetParam();
  const int line = skin::LineWidth(dpi);
  for (const skin::WindowSkin& window : skin::kWindows) {
    SCOPED_TRACE(std::string(window.titleResource));
    const int w = skin::Scaled(window.width, dpi), h = skin::Scaled(skin::kStripHeight, dpi);
    const std::optional<Image> strip = skin::DrawPicture(window.titleResource, w, h, dpi);
    ASSERT_TRUE(strip.has_value());
    ASSERT_EQ(strip->width(), w);
    ASSERT_EQ(strip->height(), h);
    int white = 0, left = w, right = -1;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Rgb p = strip->at(x, y);
        if (std::min({x, y, w - 1 - x, h - 1 - y}) < line) {
          ASSERT_EQ(p, skin::kStripOutline) << "at " << x << "," << y;
        }
        if (!IsWhite(p)) continue;
        ++white;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // Each ink pixel of the font became a square of whole pixels: as many
    // white pixels as the ink times the square, and as wide as the name.
    int ink = 0;
    skin::font::ForEachInkPixel(window.name, [&](int, int) { ++ink; });
    const int textWidth = right - left + 1;
    ASSERT_EQ(textWidth % skin::font::TextWidth(window.name), 0) << textWidth;
    const int scale = textWidth / skin::font::TextWidth(window.name);
    EXPECT_EQ(white, ink * scale * scale);
    EXPECT_EQ(left, skin::Scaled(skin::kTextLeft, dpi));
    EXPECT_LE(right, w - skin::Scaled(skin::kTextLeft, dpi));
    // The text grows with the resolution, by the largest whole step that the
    // strip has room for (the main window's long name stays at its own size
    // until 192 dots per inch).
    int fits = skin::Scaled(1, dpi);
    while (fits > 1 && skin::font::TextWidth(window.name) * fits > w - 2 * skin::Scaled(skin::kTextLeft, dpi)) --fits;
    EXPECT_EQ(scale, std::max(1, fits));
    if (dpi == 192) {
      EXPECT_EQ(scale, 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, SkinPicturesAtDpi, ::testing::Values(96, 120, 144, 192),
                         [](const auto& row) { return std::to_string(row.param) + "_dpi"; });

TEST(SkinPictures, DrawnAt96DotsPerInchTheyAreThePicturesTheProgramCarries) {
  for (const skin::Picture& picture : skin::DrawAllPictures()) {
    SCOPED_TRACE(picture.resourceName);
    const std::optional<Image> drawn =
        skin::DrawPicture(picture.resourceName, picture.image.width(), picture.image.height(), 96);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_TRUE(*drawn == picture.image);
  }
  EXPECT_FALSE(skin::DrawPicture("NO_SUCH_PICTURE", 10, 10, 96).has_value());
}

TEST(SkinPictures, BmpWrittenAndReadBackIsIdentical) {
  for (const skin::Picture& picture : skin::DrawAllPictures()) {
    EXPECT_EQ(skin::DecodeBmp(skin::EncodeBmp(picture.image)), picture.image) << picture.resourceName;
  }
  // Every amount of row padding, with pixels that differ in each channel.
  for (int width = 1; width <= 4; ++width) {
    Image image(width, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) {
        image.at(x, y) = {static_cast<std::uint8_t>(10 * x + y), static_cast<std::uint8_t>(100 + y),
                          static_cast<std::uint8_t>(200 + x)};
      }
    }
    const Bytes file = skin::EncodeBmp(image);
    EXPECT_EQ(file.size(), 54u + 3u * static_cast<std::size_t>(skin::BmpRowStride(width)));
    EXPECT_EQ(skin::DecodeBmp(file), image) << "width " << width;
  }
}

TEST(SkinPictures, IconFileHoldsSquareImagesOfThePromisedSizes) {
  const std::vector<skin::IconImage> images = skin::DrawIconImages();
  const Bytes file = skin::EncodeIco(images);
  const std::size_t count = skin::kIconSizes.size();
  ASSERT_GE(file.size(), 6u + count * 16u);
  EXPECT_EQ(U16(file, 0), 0u);
  EXPECT_EQ(U16(file, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(U16(file, 4), count);

  std::set<int> sizes;
  std::size_t next = 6 + count * 16;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const int size = file[entry] == 0 ? 256 : file[entry];
    SCOPED_TRACE(size);
    sizes.insert(size);
    EXPECT_EQ(file[entry + 1], file[entry]);
    EXPECT_EQ(U16(file, entry + 4), 1u);   // planes
    EXPECT_EQ(U16(file, entry + 6), 32u);  // BGRA
    const std::size_t mask = static_cast<std::size_t>((size + 31) / 32 * 4 * size);
    const std::size_t length = 40 + static_cast<std::size_t>(size * size * 4) + mask;
    EXPECT_EQ(U32(file, entry + 8), length);
    ASSERT_EQ(U32(file, entry + 12), next);  // images packed one after another
    EXPECT_EQ(U32(file, next), 40u);
    EXPECT_EQ(U32(file, next + 4), static_cast<std::uint32_t>(size));
    EXPECT_EQ(U32(file, next + 8), static_cast<std::uint32_t>(2 * size));  // colour rows and mask rows
    EXPECT_EQ(U16(file, next + 14), 32u);
    next += length;
  }
  EXPECT_EQ(next, file.size());
  EXPECT_EQ(sizes, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));

  // Read back (masks checked against alpha on the way), then the look: clear
  // corners, an opaque blue square with the white letter on it.
  const std::vector<skin::IconImage> back = skin::DecodeIco(file);
  ASSERT_EQ(back.size(), images.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    const skin::IconImage& icon = back[i];
    const int s = icon.width();
    SCOPED_TRACE(s);
    EXPECT_EQ(icon, images[i]);
    EXPECT_EQ(icon.at(0, 0).a, 0);
    EXPECT_EQ(icon.at(s - 1, s - 1).a, 0);
    EXPECT_EQ(icon.at(0, s / 2).a, 255);
    const skin::Rgba edge = icon.at(s / 2, s - 1);
    EXPECT_TRUE(edge.a == 255 && edge.b > edge.r + 0x20) << int{edge.r} << " " << int{edge.b};
    int white = 0;
    for (int y = 0; y < s; ++y) {
      for (int x = 0; x < s; ++x) {
        const skin::Rgba p = icon.at(x, y);
        if (p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255) ++white;
      }
    }
    EXPECT_GT(white, s * s / 20);
    EXPECT_LT(white, s * s / 3);
  }
}

TEST(SkinPictures, FontHasADistinctGlyphForEveryLetterDigitAndMark) {
  const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-";
  std::set<std::vector<std::pair<int, int>>> shapes;
  for (char c : characters) {
    ASSERT_TRUE(skin::font::Covers(c)) << c;
    std::vector<std::pair<int, int>> ink;
    skin::font::ForEachInkPixel(std::string(1, c), [&](int x, int y) { ink.emplace_back(x, y); });
    ASSERT_FALSE(ink.empty()) << c;
    for (const auto& [x, y] : ink) {
      ASSERT_TRUE(x >= 0 && x < skin::font::TextWidth(std::string(1, c)) && y >= 0 && y < skin::font::kRows) << c;
    }
    EXPECT_TRUE(shapes.insert(ink).second) << "'" << c << "' looks like another character";
  }
  EXPECT_GT(skin::font::TextWidth(" "), 0);
  EXPECT_EQ(skin::font::TextWidth("AB"), skin::font::TextWidth("A") + skin::font::kLetterSpacing +
                                             skin::font::TextWidth("B"));
  EXPECT_THROW(skin::font::TextWidth("a~b"), std::invalid_argument);
  EXPECT_THROW(skin::DrawTitleStrip(100, "Far too long a name for so narrow a strip"), std::invalid_argument);
}

}  // namespace
