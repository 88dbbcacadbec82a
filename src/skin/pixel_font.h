// The skin's own bitmap font: a bold, proportional pixel face for the window
// names painted on the title strips. It covers the ASCII letters, the digits,
// the space, '.' and '-'. Each glyph is ten rows tall: eight rows of capital
// height (the baseline is below row 7) and two rows for descenders.
#pragma once

#include <functional>
#include <string_view>

namespace skin::font {

constexpr int kCapHeight = 8;
constexpr int kRows = 10;
constexpr int kLetterSpacing = 1;  // blank columns between two glyphs

// Whether the font has a glyph for the character.
bool Covers(char c);

// The width in pixels of the text as drawn: glyphs and the spacing between
// them, without spacing after the last one. Throws std::invalid_argument for
// a character the font lacks.
int TextWidth(std::string_view text);

// Calls ink(x, y) for every inked pixel of the text, with (0, 0) the top-left
// corner of the first glyph's cell (row 0 is the top of the capitals).
// Throws std::invalid_argument for a character the font lacks.
void ForEachInkPixel(std::string_view text, const std::function<void(int x, int y)>& ink);

}  // namespace skin::font
