// Exchange shop replies (10139 the offers, 10140 one exchange) and the goods
// a gift code gave (10137).

#include <cstdio>

#include "data/GameInfo.h"
#include "data/GoodsKinds.h"
#include "data/SceneIds.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::askScene;
using velkor::tellScene;

namespace {

// An offer costs gold until its script row says otherwise.
constexpr int32_t kDefaultPriceKind = 3;

// The currencies an exchange offer can cost go up to prestige (price kind 5).
const char* currencyName(int priceKind) { return priceKind <= 5 ? velkor::priceName(priceKind) : ""; }

}  // namespace

void msgQueue::onGetCovertStoreInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    COVERT_STORE_INFO blank;
    blank.priceKind = kDefaultPriceKind;
    int16_t type;
    if (!velkor::readCovertStoreList(r, blank, &velkor::CLocalInfo::getSecretObjectClient, type)) return;
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    if (scene->getSceneId() == kSceneSecretStore)
        scene->onGetCovertStoreInfo(type);
    else
        scene->goToSecretStoreScene(type);
}

// Only the first offer with the id is marked bought out; an id the list
// does not hold announces nothing.
void msgQueue::onGetCovertStoreReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret, tid;
    int32_t silver, gold, prestige, warsoul, qisoul;
    if (!(r.i16("ret", ret) && r.i32("sliver", silver) && r.i32("gold", gold) && r.i32("prestige", prestige) &&
          r.i32("warsoul", warsoul) && r.i32("qisoul", qisoul) && r.i16("tid", tid)))
        return;
    if (ret != 0) {
        ScreenLinks::get().showMessageBox("兑换失败！");
        return;
    }
    velkor::storePurse(gold, silver, prestige, warsoul, qisoul);
    GameInfo* info = GameInfo::getInstance();
    for (unsigned i = 0; i < info->getCovertStoreInfoCount(); ++i) {
        COVERT_STORE_INFO& offer = info->getCovertStoreInfoByIndex(i);
        if (offer.tid != tid) continue;
        offer.isbuy = 1;
        velkor::announceExchange(offer, currencyName(offer.priceKind));
        tellScene(&gameScene::onGetCovertStoreInfo, askScene(&gameScene::onGetCovertStoreReward, 0));
        return;
    }
}

void msgQueue::onGetGiftCodeReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver, prestige, warsoul;
    int16_t rownum;
    if (!(r.i32("gold", gold) && r.i32("sliver", silver) && r.i32("prestige", prestige) &&
          r.i32("warsoul", warsoul) && r.i16("rownum", rownum)))
        return;
    BATTLE_RESULT result;
    for (int i = 0; i < rownum; ++i) {
        velkor::BATTLE_LOST goods;
        if (!velkor::readGoods(r, goods)) return;
        result.lost.push_back(goods);
    }
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.silver = silver;
    p.gold = gold;
    p.prestige = prestige;
    p.warsoul = warsoul;
    tellScene(&gameScene::showGetGiftDlgWithResult, static_cast<const char*>(nullptr), &result);
}
