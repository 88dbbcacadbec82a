// The temporary files that a save writes before moving them into place:
// "~save-<digits>.tmp" in the target's folder, a name that no listing of the
// program's files ("*.faf", "*.url") shows. Only names of exactly this form
// are ever removed as leftovers.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string TemporaryFileName(unsigned long long number);

// A name of that form with a number no earlier call gave in this run.
std::string NewTemporaryFileName();

bool IsTemporaryFileName(std::string_view name);

}  // namespace platform
