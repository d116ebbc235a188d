#ifndef VELKOR_CARDS_VERTICALSTRING_H
#define VELKOR_CARDS_VERTICALSTRING_H

// A caption written top to bottom: every UTF-8 character of the text followed
// by a line feed. Bytes that start no character (a stray continuation byte, a
// zero byte, 0xF8 to 0xFF) are skipped; a sequence cut short by the end of the
// text still counts as one last character.

#include <string>

// Appends to `out` (never cleared) and answers the number of characters
// appended.
int getVerticalString(const std::string& text, std::string& out);

#endif
