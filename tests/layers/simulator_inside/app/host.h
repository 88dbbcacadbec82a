#pragma once
#include "sim/win32/messenger_sim.h"
