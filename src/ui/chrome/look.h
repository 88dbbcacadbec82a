// What the three windows share: their colours, and the title strip's height
// (every window's body starts right below it).
#pragma once

#include "toolkit/control.h"

namespace ui {

constexpr toolkit::Rgb kWhite = 0xFFFFFF;
constexpr toolkit::Rgb kLightBlue = 0xC0C0FF;
constexpr toolkit::Rgb kLightGrey = 0xE0E0E0;  // the one-off format window's "Remove Spaces"
constexpr toolkit::Rgb kPressedColor = 0xC0C0C0;

constexpr int kBodyTop = 35;

}  // namespace ui
