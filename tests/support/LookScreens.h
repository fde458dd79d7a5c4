#pragma once

namespace testsupport {

// The screens every look test shows its views on: a phone and a tablet.
struct LookScreen {
    int width, height;
    const char* name;
};
inline constexpr LookScreen kLookScreens[] = {{540, 960, "phone"}, {768, 1024, "tablet"}};

}  // namespace testsupport
