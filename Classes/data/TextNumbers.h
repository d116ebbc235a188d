#ifndef VELKOR_DATA_TEXTNUMBERS_H
#define VELKOR_DATA_TEXTNUMBERS_H

// Numbers read off the separated lists that replies and scripts carry as
// text (the activity hall's prizes, the flipped cards).

#include <string>

// Takes the first number off a list of numbers: returns the decimal value of
// the text before the first separator and leaves what follows that separator.
// Without a separator the whole text is converted and left as it is (so a
// caller taking more numbers than the list holds gets the last one again);
// an empty text gives 0.
int cutIntFromString(std::string& text, char separator);

#endif
