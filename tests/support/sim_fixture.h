// The simulated desktop wired to the program, as tests use it.
#pragma once

#include "sim/sim_session.h"

namespace test_support {

using SimFixture = sim::Session;

}  // namespace test_support
