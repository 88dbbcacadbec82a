#include "ui/custom_animation_store.h"

#include "animation/custom_animation_file.h"
#include "platform/ansi_path.h"

namespace ui {

platform::Path CustomAnimationPath(const toolkit::Application& app, std::string_view name) {
  return app.ProgramFile(animation::CustomAnimationFileName(name));
}

CustomAnimationRead ReadCustomAnimation(const toolkit::Application& app, std::string_view name) {
  // A name from the file list is held to the rule of a typed one: a name
  // that would leave the folder or open a device is not read.
  if (animation::CheckCustomAnimationName(name, platform::AnsiLeadBytes()) != animation::NameFault::None)
    return {ReadFault::Unreadable, {}};
  const std::optional<std::string> bytes =
      platform::ReadFileBytes(CustomAnimationPath(app, name), kMaxCustomAnimationFileBytes);
  if (!bytes || bytes->find('\0') != std::string::npos) return {ReadFault::Unreadable, {}};
  if (animation::CountCustomAnimationFrames(*bytes) > kMaxCustomAnimationFrames) return {ReadFault::TooManyFrames, {}};
  return {ReadFault::None, animation::DecodeCustomAnimation(*bytes)};
}

platform::WriteResult WriteCustomAnimation(const toolkit::Application& app, std::string_view name,
                                           const std::vector<std::string>& frames) {
  return platform::WriteFileReplacing(CustomAnimationPath(app, name), animation::EncodeCustomAnimation(frames));
}

}  // namespace ui
