#pragma once

namespace PUX_Cat {

// Gift boxes given by the airdrops and the wheel: each gift first joins its waiting counter, then
// as many waiting boxes as find a free cell are put on the board. The rest wait for a cell.
class GiftBoxDrop {
public:
    // Ordinary boxes (AirOverFlow).
    static void Ordinary(int count);
    // High airdrop boxes (HighAirOverFlow); `grand` draws the higher level and opens by itself.
    static void High(int count, bool grand);
};

}  // namespace PUX_Cat
