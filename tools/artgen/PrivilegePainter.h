#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The store's privilege pictures: the earnings track (a coin stack rising) and the discount
// track (a price tag), each a soft tile with a band at the foot for the effect's percentage.
class PrivilegePainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
