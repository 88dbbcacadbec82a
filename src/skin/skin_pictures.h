// The program's skin, drawn in code: for each of the three windows a title
// strip (a patterned blue bar with the window's name in white) and a body
// (black, a thin grey edge and a light-grey frame inside it), and the
// program's icon in the same blues.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/raster.h"

namespace skin {

constexpr int kStripHeight = 35;
constexpr int kTextLeft = 10;       // the window name's left margin on the strip
constexpr int kFrameInset = 12;     // the body's light-grey frame, from the body's edge
constexpr int kControlInset = 24;   // where the windows' controls begin inside the body

constexpr Rgb kBodyBlack{0x00, 0x00, 0x00};
constexpr Rgb kBodyEdge{0x80, 0x80, 0x80};
constexpr Rgb kBodyFrame{0xC8, 0xC8, 0xC8};
constexpr Rgb kTextWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kTextShadow{0x05, 0x12, 0x44};
constexpr Rgb kStripOutline{0x08, 0x1A, 0x5C};
constexpr Rgb kStripHighlight{0x9E, 0xC6, 0xFF};

// One window's pair of skin pictures.
struct WindowSkin {
  std::string_view titleResource;  // resource names, and (in lower case) file names
  std::string_view bodyResource;
  std::string_view name;           // painted on the title strip
  int width;
  int bodyHeight;
};

inline constexpr std::array<WindowSkin, 3> kWindows{{
    {"MAIN_TITLE", "MAIN_BODY", "Vornel Screen Name Animator - AIM 4.7", 307, 193},
    {"FORMAT_TITLE", "FORMAT_BODY", "Format Screen Name", 253, 150},
    {"EDITOR_TITLE", "EDITOR_BODY", "Custom Animation", 329, 289},
}};

// Lengths above are pixels at 96 dots per inch. At another resolution each
// is scaled and rounded to whole pixels, and every line is a whole number of
// pixels thick, so no pixel is blended at any resolution.
inline constexpr int kDesignDpi = 96;
int Scaled(int length, int dpi);
// The thickness of the one-pixel lines at `dpi`.
int LineWidth(int dpi);

// The pictures at their size in pixels (the size of the box they fill on
// the screen) for a screen of `dpi` dots per inch; at 96, the designed size.
Image DrawTitleStrip(int width, std::string_view name, int height = kStripHeight, int dpi = kDesignDpi);
Image DrawBody(int width, int height, int dpi = kDesignDpi);

// The picture of that resource name (MAIN_TITLE, ...) drawn to fill a box of
// width x height pixels at `dpi`; nullopt for a name that is no skin picture.
std::optional<Image> DrawPicture(std::string_view resourceName, int width, int height, int dpi);

// One picture to write: its resource name, its file name and its pixels.
struct Picture {
  std::string resourceName;
  std::string fileName;
  Image image;
};

// The six skin pictures, two for each window, title strip first.
std::vector<Picture> DrawAllPictures();

// The icon: a stylised white letter S racing to the right, with speed lines
// behind it, on a rounded blue square; drawn anew for each size.
// The sizes Windows asks for at 100 to 250 % scaling (small icons, the
// taskbar, Explorer's views), up to Explorer's largest, 256.
inline constexpr std::array<int, 8> kIconSizes{16, 20, 24, 32, 40, 48, 64, 256};
IconImage DrawIcon(int size);
std::vector<IconImage> DrawIconImages();  // one per kIconSizes, in that order

}  // namespace skin
