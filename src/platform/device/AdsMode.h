#pragma once

namespace engine {

// When the test ads have something to show: always, never, or every other time.
enum class AdsMode { Always, Never, Flaky };

}  // namespace engine
