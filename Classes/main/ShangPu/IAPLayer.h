#ifndef VELKOR_MAIN_SHANGPU_IAPLAYER_H
#define VELKOR_MAIN_SHANGPU_IAPLAYER_H

// The purchase base of the layers that sell recharge goods. `buyGoods` is
// the purchase of one goods through the store's own path; the base has
// none and answers false, so a layer that buys goes on with the platform's
// payment.

#include <string>

#include "main/MainBaseLayer.h"

namespace velkor {

// One recharge goods.
struct _crechargeitem {
    int tid = 0;
    int num = 0;  // gold
    float price = 0;
    int giftNum = 0;
    std::string productId;
};

class IAP_Layer : public CMainBaseLayer {
public:
    virtual bool buyGoods(const _crechargeitem&) { return false; }
};

}  // namespace velkor

#endif
