#include "animation/custom_animation_file.h"

#include <array>
#include <fstream>
#include <random>
#include <system_error>

#include "text/ansi_text.h"

namespace animation {
namespace fs = std::filesystem;

std::string EncodeCustomAnimation(const std::vector<std::string>& frames) {
  std::string bytes;
  for (const std::string& frame : frames) {
    bytes += frame;
    bytes += "\r\n";
  }
  return bytes;
}

std::vector<std::string> DecodeCustomAnimation(std::string_view bytes) {
  std::vector<std::string> frames;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t lineFeed = bytes.find('\n', start);
    if (lineFeed == std::string_view::npos) {
      frames.emplace_back(bytes.substr(start));
      break;
    }
    std::size_t end = lineFeed;
    if (end > start && bytes[end - 1] == '\r') --end;
    frames.emplace_back(bytes.substr(start, end - start));
    start = lineFeed + 1;
  }
  return frames;
}

namespace {

bool IsForbiddenInFileName(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20) return true;
  constexpr std::string_view kForbidden = "\\/:*?\"<>|";
  return kForbidden.find(c) != std::string_view::npos;
}

// Windows opens a device instead of a file for these stems, whatever
// extension follows. The superscript digits are Windows-1252 B9, B2, B3.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string upper = text::Upper(stem);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  if (upper.size() != 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0)) return false;
  const char digit = upper[3];
  return (digit >= '1' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
}

// A name in the same folder that no file has yet and that the file list's
// "*.faf" never shows, even when a failed save leaves it behind.
fs::path UnusedTemporaryPath(const fs::path& folder) {
  static std::mt19937_64 generator{std::random_device{}()};
  for (int attempt = 0; attempt < 16; ++attempt) {
    const fs::path candidate = folder / ("~save-" + std::to_string(generator()) + ".tmp");
    std::error_code error;
    if (!fs::exists(candidate, error) && !error) return candidate;
  }
  return {};
}

}  // namespace

NameFault CheckCustomAnimationName(std::string_view name) {
  for (char c : name)
    if (IsForbiddenInFileName(c)) return NameFault::ForbiddenCharacter;
  if (!name.empty() && name.back() == '.') return NameFault::EndsWithDot;
  if (IsDeviceName(name)) return NameFault::DeviceName;
  if (name.size() > kMaxCustomAnimationNameLength) return NameFault::TooLong;
  return NameFault::None;
}

fs::path CustomAnimationPath(const toolkit::Application& app, std::string_view name) {
  std::string fileName(name);
  fileName += kCustomAnimationExtension;
  return app.ProgramFile(fileName);
}

std::optional<std::string> ReadFileBytes(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  std::array<char, 4096> buffer{};
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteFileReplacing(const fs::path& target, std::string_view bytes) {
  const fs::path temporary = UnusedTemporaryPath(target.parent_path());
  if (temporary.empty()) return false;
  bool complete = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out.flush();
      complete = out.good();
      out.close();
      complete = complete && !out.fail();
    }
  }
  std::error_code error;
  if (complete) {
    // Replaces an existing target in one step: rename(2) on POSIX, and
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING in libstdc++ on Windows.
    fs::rename(temporary, target, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

std::string UnreadableText(std::string_view name) {
  std::string message = "The custom animation \"";
  message += name;
  message +=
      "\" could not be read. Its file may have been deleted or moved, or it may not be readable. "
      "No frames have been loaded.";
  return message;
}

void LoadCustomAnimation(ui::MainForm& mainForm, std::string_view name) {
  mainForm.framesList.Clear();
  const std::optional<std::string> bytes = ReadFileBytes(CustomAnimationPath(mainForm.App(), name));
  if (!bytes) {
    mainForm.App().MsgBox(UnreadableText(name), toolkit::MsgBoxIcon::Critical, kUnreadableTitle);
    return;
  }
  for (std::string& frame : DecodeCustomAnimation(*bytes)) mainForm.framesList.AddItem(std::move(frame));
}

}  // namespace animation
