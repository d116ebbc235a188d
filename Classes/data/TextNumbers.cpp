#include "data/TextNumbers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// atoi's reading (leading blanks, a sign, digits up to the first other
// character), but a number beyond int is held at int's limit instead of
// being undefined.
int leadingInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int cutIntFromString(std::string& text, char separator) {
    if (text.empty()) return 0;
    const std::string::size_type at = text.find(separator);
    if (at == std::string::npos) return leadingInt(text);
    const int value = leadingInt(text.substr(0, at));
    text.erase(0, at + 1);
    return value;
}
