#pragma once

#include <stdexcept>

namespace engine {

// A request that cannot be carried out; its text goes back to the script as the error.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
