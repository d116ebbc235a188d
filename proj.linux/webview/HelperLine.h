#ifndef VELKOR_PLATFORM_WEBVIEW_HELPERLINE_H
#define VELKOR_PLATFORM_WEBVIEW_HELPERLINE_H

// The parts of one line between the client and its web-view helper: tabs
// separate parts, a line break ends the line, so both (and "%") are
// percent-escaped inside a part.

#include <cstdlib>
#include <string>

namespace helperline {

inline std::string escapePart(const std::string& part) {
    std::string out;
    for (char c : part) {
        if (c == '%') out += "%25";
        else if (c == '\t') out += "%09";
        else if (c == '\n') out += "%0A";
        else if (c == '\r') out += "%0D";
        else out += c;
    }
    return out;
}

inline std::string unescapePart(const std::string& part) {
    std::string out;
    for (size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '%' && i + 2 < part.size()) {
            const std::string hex = part.substr(i + 1, 2);
            if (hex == "25" || hex == "09" || hex == "0A" || hex == "0D") {
                out += static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
                i += 2;
                continue;
            }
        }
        out += part[i];
    }
    return out;
}

}  // namespace helperline

#endif
