#pragma once

namespace dressup {

// Common base of the catalogue records that tables and save files hold.
struct JsonObjectBase {
    virtual ~JsonObjectBase() = default;
};

}  // namespace dressup
