// A path as the system names files: UTF-16 on Windows, bytes on POSIX. The
// program only ever joins a folder and a file name, and takes a file's
// folder back, so this is a string with those two operations rather than
// std::filesystem::path, whose library code would more than double the size
// of the Windows program.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Path {
 public:
#ifdef _WIN32
  using Char = wchar_t;
  static constexpr Char kSeparator = L'\\';
#else
  using Char = char;
  static constexpr Char kSeparator = '/';
#endif
  using String = std::basic_string<Char>;

  Path() = default;
  Path(String native) : native_(std::move(native)) {}
  Path(const Char* native) : native_(native) {}
  // Any path type that holds the same native string, std::filesystem::path
  // among them (tests build folders with it), without naming it here.
  template <typename Other>
    requires(!std::same_as<Other, Path> && requires(const Other& other) {
      { other.native() } -> std::convertible_to<const String&>;
    })
  Path(const Other& other) : native_(other.native()) {}

  // ".": the folder a relative name is looked up in.
  static Path Current() { return Path(String(1, Char('.'))); }

  const String& native() const { return native_; }
  const Char* c_str() const { return native_.c_str(); }
  bool empty() const { return native_.empty(); }

  // The folder and a name in it; no separator is doubled.
  friend Path operator/(const Path& folder, const Path& name) {
    if (folder.empty()) return name;
    String joined = folder.native_;
    if (!IsSeparator(joined.back())) joined += kSeparator;
    joined += name.native_;
    return Path(std::move(joined));
  }

  // The folder the path names a file in: empty for a bare name; a root keeps
  // its separator ("/", "C:\").
  Path Parent() const {
    const std::size_t last = LastSeparator();
    if (last == String::npos) return Path();
    std::size_t end = last;
    while (end > 0 && IsSeparator(native_[end - 1])) --end;
    if (end == 0) return Path(native_.substr(0, 1));
#ifdef _WIN32
    if (end == 2 && native_[1] == L':') return Path(native_.substr(0, 3));
#endif
    return Path(native_.substr(0, end));
  }

  friend bool operator==(const Path&, const Path&) = default;

 private:
  static bool IsSeparator(Char c) {
#ifdef _WIN32
    return c == L'\\' || c == L'/';
#else
    return c == '/';
#endif
  }
  std::size_t LastSeparator() const {
#ifdef _WIN32
    return native_.find_last_of(L"\\/");
#else
    return native_.rfind('/');
#endif
  }

  String native_;
};

}  // namespace platform
