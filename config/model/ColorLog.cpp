/*
 * Builds the wrapped line as a new string, which Log writes at debug level, so even Red lines are
 * not logged as errors.
 */
#include "config/model/ColorLog.h"

#include "engine/core/Log.h"

namespace Halvoran::Config {

std::string ColorLog::SetLogColor(std::string_view content, std::string_view htmlCol) {
    std::string line = "<color=#";
    line.append(htmlCol).append(">").append(content).append("</color>");
    return line;
}

void ColorLog::Log(std::string_view content, std::string_view htmlCol) {
    engine::Log::Debug(SetLogColor(content, htmlCol));
}

}  // namespace Halvoran::Config
