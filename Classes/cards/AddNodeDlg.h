#ifndef VELKOR_CARDS_ADDNODEDLG_H
#define VELKOR_CARDS_ADDNODEDLG_H

// Asks to buy five more places for the open bag (generals, treasures,
// equipment or props, as the bag content and its kind filter tell) for the
// price in gold that the player's purchases so far set. An open bag of
// another kind has nothing to buy: the confirmation sends nothing.

#include "framework/GameDlgBase.h"

namespace velkor {

// The bag a purchase is for: the kind the request names, and the purchase
// count that sets its price; kind 0 for a bag that cannot grow.
struct BagPurchase {
    int kind = 0;
    int bought = 0;
};
BagPurchase openBagPurchase();

class addNodeDlg : public CGameDlgBase {
public:
    enum Tag { kTagClose = 1, kTagConfirm = 2, kTagCancel = 3 };

    static addNodeDlg* create();
    bool init() override;
    void onMenu(cocos2d::CCObject* sender);

    int getBagKind() const { return m_bagKind; }

private:
    int32_t m_bagKind = 0;
};

}  // namespace velkor

#endif
