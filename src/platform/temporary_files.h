// The temporary files that a save writes before moving them into place:
// "~save-<digits>.tmp" in the target's folder, a name that no listing of the
// program's files ("*.faf", "*.url") shows. Only names of exactly this form
// are ever removed as leftovers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::string TemporaryFileName(unsigned long long number);

// A name of that form with a number no earlier call gave in this run.
std::string NewTemporaryFileName();

bool IsTemporaryFileName(std::string_view name);

// Where the numbers of those names start: different in every run and in
// every process, so that two saving at once seldom try the same name.
std::uint64_t TemporaryNameSeed();

}  // namespace platform
