#pragma once

#include <string>
#include <string_view>

namespace tarak::engine {

/// How a sent line is echoed into the transcript: a line longer than 74
/// characters without any space shows only its first 70 characters and "...".
std::string echoText(std::string_view raw);

}  // namespace tarak::engine
