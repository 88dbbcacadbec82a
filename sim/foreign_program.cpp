/*
 * Puts another program's windows on the simulated desktop under one process registered by name,
 * and counts what they were sent. AddWindow records each top-level window and then its children in
 * windows_, and MessagesReceived sums the desktop's per-window logs over that list.
 */
#include "sim/foreign_program.h"

namespace sim {

ForeignProgram::ForeignProgram(SimDesktop& desktop, std::string name)
    : desktop_(desktop), name_(std::move(name)), process_(desktop.AddProcess(name_)) {}

ForeignWindow ForeignProgram::AddWindow(std::string className, std::string title,
                                        const std::vector<ChildParams>& children, bool topmost) {
  // Names like "otherWindow2" and "otherWindow2.Button1" keep logs readable.
  const std::string base = name_ + "Window" + std::to_string(++topLevelCount_);
  ForeignWindow made;
  made.window = desktop_.AddWindow({.owner = process_,
                                    .className = std::move(className),
                                    .text = std::move(title),
                                    .name = base,
                                    .topmost = topmost});
  windows_.push_back(made.window);
  // Children are made in the order given, each parented to the new window. Their suffix counts
  // positions from 1 across all classes, so a Button in second place is ".Button2".
  for (std::size_t i = 0; i < children.size(); ++i) {
    const wsys::Hwnd child = desktop_.AddWindow({.owner = process_,
                                                 .parent = made.window,
                                                 .className = children[i].className,
                                                 .text = children[i].text,
                                                 .name = base + "." + children[i].className + std::to_string(i + 1)});
    made.children.push_back(child);
    windows_.push_back(child);
  }
  return made;
}

std::size_t ForeignProgram::MessagesReceived() const {
  std::size_t count = 0;
  // Only windows made through this object count; windows the desktop holds for others do not.
  for (const wsys::Hwnd window : windows_) count += desktop_.MessagesOf(window).size();
  return count;
}

}  // namespace sim
