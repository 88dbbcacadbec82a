#include "ui/custom_animation_store.h"

#include "animation/custom_animation_file.h"
#include "platform/file_io.h"

namespace ui {

std::filesystem::path CustomAnimationPath(const toolkit::Application& app, std::string_view name) {
  return app.ProgramFile(animation::CustomAnimationFileName(name));
}

std::optional<std::vector<std::string>> ReadCustomAnimation(const toolkit::Application& app, std::string_view name) {
  const std::optional<std::string> bytes =
      platform::ReadFileBytes(CustomAnimationPath(app, name), kMaxCustomAnimationFileBytes);
  if (!bytes || bytes->find('\0') != std::string::npos) return std::nullopt;
  return animation::DecodeCustomAnimation(*bytes);
}

bool WriteCustomAnimation(const toolkit::Application& app, std::string_view name,
                          const std::vector<std::string>& frames) {
  return platform::WriteFileReplacing(CustomAnimationPath(app, name), animation::EncodeCustomAnimation(frames));
}

}  // namespace ui
