// What the fuzz targets share: a property check that stops the run with a
// readable report, and byte strings shown with their control characters
// escaped.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fuzz {

inline std::string Shown(std::string_view bytes, std::size_t limit = 200) {
  std::string out = "\"";
  for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
    const auto u = static_cast<unsigned char>(bytes[i]);
    if (u == '\r') {
      out += "\\r";
    } else if (u == '\n') {
      out += "\\n";
    } else if (u == '"' || u == '\\') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u < 0x20 || u >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    } else {
      out += static_cast<char>(u);
    }
  }
  if (bytes.size() > limit) out += "...";
  return out + "\" (" + std::to_string(bytes.size()) + " bytes)";
}

inline std::string Shown(const std::vector<std::string>& lines) {
  std::string out = "[" + std::to_string(lines.size()) + " lines]";
  for (std::size_t i = 0; i < lines.size() && i < 20; ++i) out += "\n    " + Shown(lines[i], 80);
  if (lines.size() > 20) out += "\n    ...";
  return out;
}

// A broken property: the report, then an abort that libFuzzer records as a
// finding with the input that caused it.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n==== property failed: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// `what` is the report: a string, or a function that makes it, so that a
// costly report is made only when the property is broken.
template <typename What>
std::string Report(What&& what) {
  if constexpr (std::is_invocable_v<What>) {
    return what();
  } else {
    return std::string(what);
  }
}

template <typename What>
void Check(bool holds, What&& what) {
  if (!holds) Fail(Report(what));
}

template <typename T, typename What>
void CheckEqual(const T& actual, const T& expected, What&& what) {
  if (!(actual == expected)) Fail(Report(what) + "\n  actual:   " + Shown(actual) + "\n  expected: " + Shown(expected));
}

// The lines of a text whose lines end with CR LF, in order and without their
// line ends; a last line without CR LF counts too. Written character by
// character, independently of the program's own splitting.
inline std::vector<std::string> CrLfLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      ++i;
    } else {
      line += text[i];
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> NonEmpty(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& line : lines)
    if (!line.empty()) kept.push_back(line);
  return kept;
}

}  // namespace fuzz
