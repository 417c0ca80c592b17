#pragma once

#include <stdexcept>
#include <string>

namespace tarak {

/// A failure that ends the step that raised it and reaches the application's
/// general error box: a record file that cannot be written, a CD drive that
/// cannot be opened, a joke number too large to convert. The text is
/// Windows-1250, as shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& cp1250Text) : std::runtime_error(cp1250Text) {}
};

}  // namespace tarak
