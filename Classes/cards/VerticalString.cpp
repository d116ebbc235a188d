#include "cards/VerticalString.h"

namespace {

// The length of the character a lead byte starts; 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
    if (lead >= 0x01 && lead <= 0x7F) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

int getVerticalString(const std::string& text, std::string& out) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const int n = sequenceLength(static_cast<unsigned char>(text[i]));
        if (n == 0) {
            ++i;
            continue;
        }
        out.append(text, i, static_cast<std::size_t>(n));
        out.push_back('\n');
        ++count;
        i += static_cast<std::size_t>(n);
    }
    return count;
}
