/*
 * Uses the same spaceless-length test as critiqueFamily; for example, 80 letters echo as 73
 * characters.
 */
#include "engine/send_cycle.h"

namespace tarak::engine {

std::string echoText(std::string_view raw)
{
    if (raw.size() > 74 && raw.find(' ') == std::string_view::npos)
        return std::string(raw.substr(0, 70)) + "...";
    return std::string(raw);
}

}  // namespace tarak::engine
