#pragma once
// The window faces moved to the platform layer; include platform/qt/appfont.h.
#include "platform/qt/appfont.h"
