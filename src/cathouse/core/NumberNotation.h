#pragma once

namespace PUX_Cat {

// How big numbers are written: with the unit suffixes of the count table ("1.23K") or in
// scientific notation ("1.23e3"). The values are what "PUX_Notation" stores.
enum class NumberNotation { Units = 0, Scientific = 1 };

}  // namespace PUX_Cat
