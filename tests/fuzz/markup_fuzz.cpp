// Labels with inline markup, as server texts and scripts fill them: the
// markup label (@{ @( key value @) text @}) and the dollar-coloured label.
//
// Input: a byte for the wrap width (0: none), a byte choosing the label,
// then the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameLabel.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::vector<std::string> seeds() {
    const std::string wide = std::string(1, 120) + std::string(1, 0);
    const std::string plain = std::string(1, 0) + std::string(1, 0);
    const std::string dollars = std::string(1, 0) + std::string(1, 1);
    return {
        plain + "@{@(ftc255,0,0@)Red@}plain@{@(ftc0,0,255@)@(fID7@)Blue@}",
        plain + "mail@home\none@{@(ftc1,2,3@)a\nb@}@{@}",
        plain + "@{@(fts3000@)A@}@{@(siz1e30, 1e30@)A@}@{@(posnan, inf@)A@}@{@(typ2@)@(ftnx.fnt@)B@}",
        wide + "这是一段需要折行的中文文字，它比一行宽得多。",
        std::string(1, 4) + std::string(1, 0) + "宽A字",
        dollars + "a$FF0000red$b\\nnext\nline",
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    fuzz::openWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    if (data[1] & 1) {
        CMzdyLabel* label = CMzdyLabel::create();
        label->setString(text.c_str(), "Helvetica", 20);
    } else {
        CGameLabelCustom* label = CGameLabelCustom::create();
        label->setMaxWidth(data[0]);
        label->setString(text.c_str());
    }
    fuzz::drainPool();
    return 0;
}
