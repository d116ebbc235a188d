/*
 * Turns broadcast markup into plain text in one left-to-right pass, then hands it to the ticker.
 * resolveBroadMessage sends each byte into whichever buffer is open (id, number or GBK part) and
 * closes a buffer on its marker. scriptCardName is the lookup that showBroadMessage passes in, and
 * it reads the scripts through the data store. The number from a '#' pair stays in force as the
 * kind for every later '@' lookup in the same text.
 */
#include "main/BroadMessage.h"

#include <cstdio>

#include "data/GameInfo.h"
#include "data/TextField.h"
#include "framework/GameMoveStringLayerPlus.h"
#include "main/MainBackLayer.h"
#include "tcpengine/CodeConvert.h"

namespace velkor {

namespace {

constexpr const char* kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// The name the lookup gives is held to 31 bytes and its terminator.
constexpr std::size_t kNameRoom = 32;
// Asked with room to spare, so that the cut sees where a character ends.
constexpr std::size_t kScriptAnswerRoom = 1024;

// A decimal number at the start of the text, as "%d" reads it.
bool readNumber(const std::string& text, int& value) { return std::sscanf(text.c_str(), "%d", &value) == 1; }

}  // namespace

std::string resolveBroadMessage(const std::string& text, const CardNameLookup& cardName) {
    std::string out, number, gbkPart, id;
    bool numberOpen = false, gbkOpen = false, idOpen = false;
    int remembered = 0;
    // With '4' as the second byte, an '@' never opens an id, so the id's digits stay in the
    // output: "x4@12@" becomes "x412".
    const bool lookups = !(text.size() > 1 && text[1] == '4');
    for (const char c : text) {
        switch (c) {
            case '#':
                if (numberOpen) {
                    // When the number cannot be read, remembered keeps its earlier value, so later
                    // lookups keep the old kind.
                    readNumber(number, remembered);
                    if (remembered >= 0 && remembered <= 9) out += kNumerals[remembered];
                    number.clear();
                }
                numberOpen = !numberOpen;
                continue;
            case '%':
                if (gbkOpen) {
                    out += gbkToUtf8(gbkPart.c_str());
                    gbkPart.clear();
                }
                gbkOpen = !gbkOpen;
                continue;
            case '@':
                if (idOpen) {
                    int value = 0;
                    readNumber(id, value);
                    // The casts cut the id to 16 bits and the kind to 8. For example, "#3#@12@"
                    // writes "三" and then the name of card 12 of kind 3.
                    out += cardName(static_cast<int16_t>(value), static_cast<int8_t>(remembered));
                    id.clear();
                    idOpen = false;
                } else if (lookups) {
                    idOpen = true;
                }
                continue;
            default: break;
        }
        // When markers nest, an open id takes the byte before an open number, and an open number
        // before an open GBK part.
        if (idOpen)
            id += c;
        else if (numberOpen)
            number += c;
        else if (gbkOpen)
            gbkPart += c;
        else
            out += c;
    }
    return out;
}

std::string scriptCardName(int16_t id, int8_t kind) {
    int32_t value = 0;
    std::string first(kScriptAnswerRoom, '\0'), last(kScriptAnswerRoom, '\0');
    if (GameInfo::getInstance()->getCardDisplayInfo(id, &value, first.data(), first.size(), last.data(), last.size(),
                                                    kind) != 0)
        return {};
    // A call that succeeds but leaves the second answer empty also gives no name.
    if (last[0] == '\0') return {};
    char name[kNameRoom];
    copyText(name, first.c_str(), "broadcast card name");
    return name;
}

void showBroadMessage(const char* text) {
    if (!g_broadTicker || !text) return;
    g_broadTicker->addString(resolveBroadMessage(text, scriptCardName).c_str());
}

}  // namespace velkor
