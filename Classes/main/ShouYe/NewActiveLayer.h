#ifndef VELKOR_MAIN_SHOUYE_NEWACTIVELAYER_H
#define VELKOR_MAIN_SHOUYE_NEWACTIVELAYER_H

// The activity hall's text routines.

#include <string>

// Takes the first number off a list of numbers: returns the decimal value of
// the text before the first separator and leaves what follows that separator.
// Without a separator the whole text is converted and left as it is (so a
// caller taking more numbers than the list holds gets the last one again);
// an empty text gives 0.
int cutIntFromString(std::string& text, char separator);

#endif
