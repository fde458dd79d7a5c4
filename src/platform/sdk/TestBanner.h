#pragma once

#include "platform/core/Ref.h"
#include "platform/sdk/AdMediation.h"

namespace engine {

class Node;

// The test banner: a labelled strip across the top or the bottom of the screen, over the game.
class TestBanner {
public:
    static constexpr int kSortingOrder = 31000;
    static constexpr float kHeight = 150;

    // Builds the banner ("TestBanner", kept across scene loads), shown.
    static Node* Create(BannerPosition position);
};

}  // namespace engine
