// Custom animation files: "<name>.faf" directly in the program folder, one
// frame per line as 8-bit text, every line ended by CR LF, nothing else in
// the file. The format is frozen: files written by any version of the
// program must stay readable by every other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/lead_bytes.h"

namespace animation {

inline constexpr std::string_view kCustomAnimationExtension = ".faf";

// The longest name whose file name (name + ".faf") still fits the 255
// characters a file name may have.
inline constexpr std::size_t kMaxCustomAnimationNameLength = 255 - kCustomAnimationExtension.size();

// Each frame exactly as it is, followed by CR LF.
std::string EncodeCustomAnimation(const std::vector<std::string>& frames);

// One frame per line. A line ends at CR LF or at a lone LF (files from other
// editors); a CR not followed by LF is kept as part of its frame. An empty
// line is an empty frame; a last line without a line end is a frame too. A
// UTF-8 byte-order mark at the start is skipped.
std::vector<std::string> DecodeCustomAnimation(std::string_view bytes);

// How many frames DecodeCustomAnimation would give, counted without making
// them: a caller can refuse a file of millions of empty lines before it
// takes any memory.
std::size_t CountCustomAnimationFrames(std::string_view bytes);

// Why a name cannot be a custom animation name; None when it can.
enum class NameFault {
  None,
  ForbiddenCharacter,  // \ / : * ? " < > | or a control character
  DeviceName,  // CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0-COM9, LPT0-LPT9, with or without an extension
  TooLong,
  ShortNameAlias,  // "~" then a digit, as in WAVELE~1 (only when saving)
  HalfCharacter,  // the lead byte of a two-byte character without its trail (text::CharacterLength)
};

// The name becomes a file name in the program folder; anything that would
// leave that folder, or that Windows cannot hold as a file name, is refused.
// Spaces anywhere are fine, and so is a dot at the end ("wave." is the file
// "wave..faf", whose name does not end in one). Names of spaces only are
// the caller's concern.
//
// The name is read a character at a time in the code page whose lead bytes
// are given: the trail byte of a two-byte character is never taken for a
// character of its own (0x83 0x5C is one character in code page 932, not a
// backslash), and the length is counted in characters, as Windows counts a
// file name's.
NameFault CheckCustomAnimationName(std::string_view name, const text::LeadBytes& leadBytes);

// The same for a name to save under, and one rule more: no "~" followed by
// a digit. Windows may take such a name (WAVELE~1) for the short 8.3 alias
// of another file in the folder ("wavelength.faf"), and the save, which
// replaces the file under the name, would replace that one. A listed file
// with such a name is still read: reading it harms nothing.
NameFault CheckNameToSave(std::string_view name, const text::LeadBytes& leadBytes);

// The file name of the named custom animation in the program folder.
std::string CustomAnimationFileName(std::string_view name);

}  // namespace animation
