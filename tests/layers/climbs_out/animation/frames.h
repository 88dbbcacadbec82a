#pragma once
#include "../ui/main/main_form.h"
