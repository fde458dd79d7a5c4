#pragma once

// The app tests name the log capture in their own namespace.
#include "support/LogCapture.h"

namespace apptest {
using testsupport::LogCapture;
}  // namespace apptest
