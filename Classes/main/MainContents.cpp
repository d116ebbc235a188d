/*
 * Holds process-wide creator slots, one per ContentClass and one for the payment tip, each a
 * function-local static that starts empty. create and createPaymentTip call the installed creator,
 * or return an empty CContent when the slot is empty.
 */
#include "main/MainContents.h"

#include <array>
#include <cstddef>

namespace velkor {

namespace {

std::array<ContentCreator, static_cast<std::size_t>(ContentClass::Count)>& creators() {
    static std::array<ContentCreator, static_cast<std::size_t>(ContentClass::Count)> table{};
    return table;
}

PaymentTipCreator& paymentTipCreator() {
    static PaymentTipCreator creator = nullptr;
    return creator;
}

}  // namespace

CContent CContentCreators::create(ContentClass which, int arg) {
    // The enum value indexes the array directly, so which must be below Count.
    ContentCreator creator = creators()[static_cast<std::size_t>(which)];
    return creator ? creator(arg) : CContent{};
}

void CContentCreators::install(ContentClass which, ContentCreator creator) {
    creators()[static_cast<std::size_t>(which)] = creator;
}

CContent CContentCreators::createPaymentTip(int code, const char* text, gameScene* owner) {
    PaymentTipCreator creator = paymentTipCreator();
    return creator ? creator(code, text, owner) : CContent{};
}

void CContentCreators::installPaymentTip(PaymentTipCreator creator) { paymentTipCreator() = creator; }

}  // namespace velkor
