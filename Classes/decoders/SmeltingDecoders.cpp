// Smelting and rebirth results (10155, 10178) and the answers to a head icon
// or name change the profile screen prepared (10191, 10192).

#include <climits>
#include <string>

#include "data/GameInfo.h"
#include "data/TextField.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {

// The client applies the price of a name change itself.
constexpr int kNameChangeGold = 100;

// The currencies are totals and replace the stored ones before the goods
// are read.
void readSmeltingResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    BATTLE_RESULT result;
    int16_t ret, num;
    int32_t gold, silver, warsoul, qisoul, prestige;
    if (!(r.i16("ret", ret) && r.i32("gold", gold) && r.i32("sliver", silver) && r.i32("warsoul", warsoul) &&
          r.i32("qisoul", qisoul) && r.i32("prestige", prestige) && r.i16("num", num)))
        return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    p.qisoul = qisoul;
    p.warsoul = warsoul;
    p.prestige = prestige;
    for (int i = 0; i < num; ++i) {
        velkor::BATTLE_LOST goods;
        if (!velkor::readGoods(r, goods)) return;
        result.lost.push_back(goods);
    }
    tellScene(&gameScene::onGetSmeltingCardInfo, &result, int{num});
}

bool accepted(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t flg;
    return r.i32("flg", flg) && flg == 0;
}

}  // namespace

void msgQueue::onGetSmeltingCardInfoBack(ac::BinaryReadStream& in) { readSmeltingResult(in); }

void msgQueue::ongetReBrithCard(ac::BinaryReadStream& in) { readSmeltingResult(in); }

void msgQueue::onChangeHand(ac::BinaryReadStream& in) {
    if (!accepted(in)) return;
    GameInfo::getInstance()->settmptotid();
    tellScene(&gameScene::onUpdateBag, 0);
    ScreenLinks::get().showMessageBox("更换头像成功");
}

// The client takes the price itself; the gold has no floor but int's.
void msgQueue::onChangeName(ac::BinaryReadStream& in) {
    if (!accepted(in)) return;
    GameInfo* info = GameInfo::getInstance();
    const std::string name = info->GetNameTemp();
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = p.gold < INT_MIN + kNameChangeGold ? INT_MIN : p.gold - kNameChangeGold;
    velkor::copyText(p.nick, name.c_str(), "nick");
    ScreenLinks::get().showMessageBox("更换名字成功");
    ScreenLinks::get().reLoadPlayerInfo();
}
