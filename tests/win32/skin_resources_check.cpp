// The program's resources as Windows sees them (run under Wine in CI): this
// check links the same resource object as the program, then loads the six
// skin pictures by name as the program does, the icon by number and by name
// at each of its sizes, and reads the version resource and the manifest.
// The pictures are packed; each must unpack into exactly the bitmap that
// Windows makes of the skin tool's plain BMP file, linked in beside them.
#include <windows.h>
#include <winver.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "check.h"
#include "toolkit/win32/packed_bitmap.h"

namespace {

using check::Check;

struct Expected {
  const char* name;
  int width;
  int height;
  bool titleStrip;
};

constexpr Expected kPictures[] = {
    {"MAIN_TITLE", 307, 35, true},    {"MAIN_BODY", 307, 193, false},  {"FORMAT_TITLE", 253, 35, true},
    {"FORMAT_BODY", 253, 150, false}, {"EDITOR_TITLE", 329, 35, true}, {"EDITOR_BODY", 329, 289, false},
};

// A pixel of a 24-bit DIB section, counted from the picture's top.
RGBTRIPLE PixelAt(const DIBSECTION& dib, int x, int yFromTop) {
  const BITMAP& bm = dib.dsBm;
  const bool bottomUp = dib.dsBmih.biHeight > 0;
  const int row = bottomUp ? bm.bmHeight - 1 - yFromTop : yFromTop;
  const auto* bits = static_cast<const BYTE*>(bm.bmBits) + row * bm.bmWidthBytes + x * 3;
  RGBTRIPLE p;
  std::memcpy(&p, bits, sizeof p);
  return p;
}

int Brightness(RGBTRIPLE p) { return p.rgbtRed + p.rgbtGreen + p.rgbtBlue; }

// Every pixel byte of the two 24-bit DIB sections, padding left out.
bool SamePixels(const DIBSECTION& a, const DIBSECTION& b) {
  if (a.dsBm.bmWidth != b.dsBm.bmWidth || a.dsBm.bmHeight != b.dsBm.bmHeight || a.dsBm.bmBitsPixel != 24 ||
      b.dsBm.bmBitsPixel != 24 || a.dsBm.bmBits == nullptr || b.dsBm.bmBits == nullptr)
    return false;
  for (int y = 0; y < a.dsBm.bmHeight; ++y)
    for (int x = 0; x < a.dsBm.bmWidth; ++x) {
      const RGBTRIPLE p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      if (std::memcmp(&p, &q, sizeof p) != 0) return false;
    }
  return true;
}

void CheckSameAsDrawn(HINSTANCE module, const std::string& name, const DIBSECTION& unpacked) {
  const std::string reference = "REFERENCE_" + name;
  HANDLE drawn = LoadImageA(module, reference.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  Check(drawn != nullptr, reference + " loads");
  if (drawn == nullptr) return;
  DIBSECTION dib{};
  Check(GetObjectA(drawn, sizeof dib, &dib) == sizeof dib && SamePixels(unpacked, dib) &&
            (unpacked.dsBmih.biHeight > 0) == (dib.dsBmih.biHeight > 0),
        name + " unpacks into the picture the skin tool drew, pixel for pixel");
  DeleteObject(drawn);
}

void CheckPicture(HINSTANCE module, const Expected& expected) {
  const std::string name = expected.name;
  // Only packed: a plain bitmap of the name would be the size the packing saves.
  Check(FindResourceA(module, expected.name, MAKEINTRESOURCEA(2)) == nullptr, name + " is not a plain bitmap");
  HBITMAP image = toolkit::win32::LoadPackedBitmap(module, expected.name);
  Check(image != nullptr, name + " loads");
  if (image == nullptr) return;
  DIBSECTION dib{};
  const bool isDib = GetObjectA(image, sizeof dib, &dib) == sizeof dib;
  Check(isDib, name + " is a DIB section");
  if (isDib) {
    const BITMAP& bm = dib.dsBm;
    Check(bm.bmWidth == expected.width && bm.bmHeight == expected.height,
          name + " is " + std::to_string(expected.width) + " x " + std::to_string(expected.height) + " (got " +
              std::to_string(bm.bmWidth) + " x " + std::to_string(bm.bmHeight) + ")");
    Check(bm.bmBitsPixel == 24, name + " has 24 bits per pixel");
    if (bm.bmBitsPixel == 24 && bm.bmBits != nullptr && bm.bmWidth == expected.width &&
        bm.bmHeight == expected.height) {
      if (expected.titleStrip) {
        // The light highlight line runs along the top, the bar deepens towards the bottom.
        const RGBTRIPLE highlight = PixelAt(dib, expected.width / 2, 1);
        const RGBTRIPLE bottom = PixelAt(dib, expected.width / 2, expected.height - 2);
        Check(Brightness(highlight) > Brightness(bottom) && bottom.rgbtBlue > bottom.rgbtRed,
              name + " is blue, light side up");
      } else {
        const RGBTRIPLE inside = PixelAt(dib, expected.width / 2, expected.height / 2);
        const RGBTRIPLE frame = PixelAt(dib, 12, expected.height / 2);
        Check(Brightness(inside) == 0 && Brightness(frame) > 3 * 0x80, name + " is black inside its light frame");
      }
    }
    CheckSameAsDrawn(module, name, dib);
  }
  DeleteObject(image);
}

// The size of the icon image the group holds for the requested size, read
// from the RT_ICON resource itself (so a scaled stand-in does not count).
int StoredIconSize(HINSTANCE module, LPCSTR group, int size) {
  HRSRC groupInfo = FindResourceA(module, group, MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  if (groupInfo == nullptr) return -1;
  auto* directory = static_cast<BYTE*>(LockResource(LoadResource(module, groupInfo)));
  const int id = LookupIconIdFromDirectoryEx(directory, TRUE, size, size, LR_DEFAULTCOLOR);
  HRSRC iconInfo = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(3));  // RT_ICON
  if (iconInfo == nullptr) return -1;
  const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, iconInfo)));
  if (header->biSize != sizeof(BITMAPINFOHEADER) || header->biHeight != 2 * header->biWidth) return -1;
  return header->biWidth;
}

void CheckIcon(HINSTANCE module, LPCSTR group, const std::string& label) {
  for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    const std::string what = label + " at " + std::to_string(size);
    Check(StoredIconSize(module, group, size) == size, what + " is stored at that size");
    HICON icon = static_cast<HICON>(LoadImageA(module, group, IMAGE_ICON, size, size, 0));
    Check(icon != nullptr, what + " loads");
    if (icon == nullptr) continue;
    ICONINFO info{};
    if (GetIconInfo(icon, &info)) {
      BITMAP bm{};
      GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
      Check(bm.bmWidth == size, what + " has that width");
      if (info.hbmColor) DeleteObject(info.hbmColor);
      DeleteObject(info.hbmMask);
    } else {
      Check(false, what + " has icon info");
    }
    DestroyIcon(icon);
  }
}

std::string VersionString(const std::string& path, const char* key) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  std::string data(size, '\0');
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return {};
  if (std::strcmp(key, "\\") == 0) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) || fixed == nullptr) return {};
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
           "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
  }
  char* text = nullptr;
  UINT length = 0;
  const std::string query = std::string("\\StringFileInfo\\040904B0\\") + key;
  if (!VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&text), &length) || text == nullptr) return {};
  return text;
}

std::string Manifest(HINSTANCE module) {
  HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  if (info == nullptr) return {};
  const auto* text = static_cast<const char*>(LockResource(LoadResource(module, info)));
  return std::string(text, SizeofResource(module, info));
}

// Whether the process got common controls 6, which only the manifest brings:
// that comctl32 is loaded from its side-by-side assembly (Wine's reports 5.81
// from DllGetVersion even there), or says it is version 6.
bool HasCommonControls6() {
  struct DllVersion {
    DWORD cbSize, dwMajorVersion, dwMinorVersion, dwBuildNumber, dwPlatformID;
  };
  using GetVersion = HRESULT(CALLBACK*)(DllVersion*);
  HMODULE comctl = LoadLibraryA("comctl32.dll");
  if (comctl == nullptr) return false;
  char path[MAX_PATH] = {};
  GetModuleFileNameA(comctl, path, MAX_PATH);
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::printf("     comctl32: %s\n", path);
  if (lower.find("microsoft.windows.common-controls") != std::string::npos && lower.find("_6.0.") != std::string::npos) {
    return true;
  }
  auto get = reinterpret_cast<GetVersion>(reinterpret_cast<void*>(GetProcAddress(comctl, "DllGetVersion")));
  DllVersion version{sizeof(DllVersion), 0, 0, 0, 0};
  return get != nullptr && SUCCEEDED(get(&version)) && version.dwMajorVersion >= 6;
}

}  // namespace

int main() {
  HINSTANCE module = GetModuleHandleA(nullptr);
  for (const Expected& picture : kPictures) CheckPicture(module, picture);

  CheckIcon(module, MAKEINTRESOURCEA(1), "icon 1");
  Check(LoadIconA(module, MAKEINTRESOURCEA(1)) != nullptr, "LoadIcon finds icon 1");

  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  Check(VersionString(path, "\\") == "1.0.0.0", "file version 1.0.0.0");
  Check(VersionString(path, "ProductName") == "Vornel Screen Name Animator", "product name: the window's title");
  Check(VersionString(path, "CompanyName") == "Vornel", "company name");
  Check(VersionString(path, "FileDescription") == "Vornel Screen Name Animator", "a short file description");
  Check(VersionString(path, "LegalCopyright").starts_with("Copyright"), "legal copyright");
  Check(VersionString(path, "ProductVersion") == "1.0.0.0", "product version");
  Check(!VersionString(path, "FileDescription").empty(), "file description");

  const std::string manifest = Manifest(module);
  Check(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") != std::string::npos,
        "manifest asks for common controls 6");
  Check(manifest.find("level=\"asInvoker\"") != std::string::npos, "manifest runs as invoker");
  Check(manifest.find(">true/pm</dpiAware>") != std::string::npos &&
            manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>") != std::string::npos,
        "manifest declares the program DPI-aware, per monitor where the system offers it");
  Check(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos, "manifest lists Windows 10");
  Check(manifest.find("<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
                      "true</longPathAware>") != std::string::npos,
        "manifest declares the program long-path aware, in the settings' own namespace");
  Check(HasCommonControls6(), "the manifest brings common controls 6");

  return check::Summary();
}
