#pragma once

namespace dressup {

// Which feature asked for the rewarded video that is playing.
enum class CurrentVideoFrom { coinDouble = 0, active = 1, None = 2 };

// Which kind of purchase is in progress.
enum class CurrentBuyType { DeleVideo = 0, Coin = 1, ActiveVideo = 2, None = 3 };

enum class CoinType { Gold = 0, Diamond = 1 };

}  // namespace dressup
