#ifndef VELKOR_MAIN_SERVERERRORS_H
#define VELKOR_MAIN_SERVERERRORS_H

// What an in-game scene shows for a server error id. Ids 9003 to 9127 have
// fixed texts, taken from the client text table or held here, except eleven
// ids without an entry and 9006, which opens the not-enough-gold dialog
// instead of a notice. Every other id, and the eleven, is looked up in the
// error script ("globalerrorconfigbll.lua" getErrorIDdescription); when the
// script has no text the notice reads kUnknownError.

#include <string>

namespace velkor {

constexpr const char* kUnknownError = "未知错误";
constexpr int kFirstFixedError = 9003;
constexpr int kLastFixedError = 9127;
constexpr int kErrorNotEnoughGold = 9006;

struct ServerErrorAnswer {
    enum Kind { Script, Text, GoldDialog };
    Kind kind = Script;
    const char* text = nullptr;  // Text only
};

ServerErrorAnswer serverErrorAnswer(int errorId);

// The error script's text for the id, cut to 511 bytes on a character
// boundary; kUnknownError when the script has none.
std::string scriptErrorText(int errorId);

}  // namespace velkor

#endif
