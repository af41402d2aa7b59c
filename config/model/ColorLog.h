#pragma once
// Coloured debug lines: the rich-text colour wrap of the log, used for the red line of a lookup whose
// missing row its caller cannot do without. The game manager forwards its own helpers here.
#include <string>
#include <string_view>

namespace Halvoran::Config {

class ColorLog {
public:
    // "<color=#" + htmlCol + ">" + content + "</color>"; htmlCol is six hex digits without "#".
    static std::string SetLogColor(std::string_view content, std::string_view htmlCol);
    // Writes the wrapped content to the debug log.
    static void Log(std::string_view content, std::string_view htmlCol);
    static void Red(std::string_view content) { Log(content, "FF0000"); }
};

}  // namespace Halvoran::Config
