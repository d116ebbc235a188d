// Every button of the card views that asks the server something, checked by
// the frame the loopback server receives, and the lock replies that come back
// through the decoders and open the card's dialog again.

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CardsTestSupport.h"
#include "cards/AddNodeDlg.h"
#include "cards/EquipCardDlg.h"
#include "cards/FormationCardDlg.h"
#include "cards/GeneralCardDlg.h"
#include "cards/OnLineReward.h"
#include "protocol/ProtocolTestSupport.h"

using namespace cocos2d;
using cards_test::LoopbackCardsTest;
using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::join;

namespace {

// Drives card dialogs against the loopback server and checks each request frame and the decoders'
// handling of lock replies.
class CardRequestsTest : public LoopbackCardsTest {
protected:
    // Presses the button of the tag on the host's newest dialog.
    void press(int tag) {
        // Card dialogs expose their buttons in a menu, so the real item is activated. The reward
        // and bag dialogs are instead handed a bare item carrying the tag, because their onMenu
        // picks its action from the sender's tag.
        auto* dialog = dynamic_cast<velkor::CCardDlgBase*>(dialogs().back());
        if (dialog) {
            ASSERT_NE(dialog->getButtonMenu(), nullptr);
            auto* item = static_cast<CCMenuItem*>(dialog->getButtonMenu()->getChildByTag(tag));
            ASSERT_NE(item, nullptr) << tag;
            item->activate();
            return;
        }
        CCMenuItem* item = CCMenuItem::create();
        item->setTag(tag);
        velkor::CGameDlgBase* last = dialogs().back();
        if (auto* reward = dynamic_cast<velkor::onLineReward*>(last)) reward->onMenu(item);
        if (auto* bag = dynamic_cast<velkor::addNodeDlg*>(last)) bag->onMenu(item);
    }
    // Each stored card gets a fixed gid (11, 21 or 31) and is added to the store, so the dialogs
    // find it and the expected frames can name that gid.
    velkor::GeneralCardEx storedGeneral(int16_t lock) {
        velkor::GeneralCardEx card = general(1001);
        card.gid = 11;
        card.isLock = lock;
        GameInfo::getInstance()->addGeneralCard(card);
        return card;
    }
    velkor::EquipCardEx storedEquipment(int tid, int16_t lock) {
        velkor::EquipCardEx card = equipment(tid);
        card.gid = 21;
        card.isLock = lock;
        GameInfo::getInstance()->addEquipCard(card);
        return card;
    }
    velkor::FormationCardEx storedFormation(int16_t lock) {
        velkor::FormationCardEx card = formation(3001);
        card.gid = 31;
        card.isLock = lock;
        GameInfo::getInstance()->addFormationCard(card);
        return card;
    }
};

// Each row opens one dialog, presses one button, and gives the command and fields the server must
// receive, plus whether the busy lock event is raised.
TEST_F(CardRequestsTest, EveryButtonThatAsksSendsItsFrame) {
    struct Case {
        const char* button;
        std::function<void()> open;
        int tag;
        int16_t command;
        Bytes fields;
        bool busy;
    };
    const Case cases[] = {
        {"advance", [&] { auto c = storedGeneral(0); host->showGeneralCardDlg(&c, 0x02); },
         velkor::CGeneralCardDlg::kTagAdvance, kCmdPrepareShengJie, join({i32(1001), i16(3), i32(11)}), true},
        {"lock a general", [&] { auto c = storedGeneral(0); host->showGeneralCardDlg(&c, 0x16); },
         velkor::CGeneralCardDlg::kTagLock, kCmdGetLockCard, join({i32(11), i16(1), i16(1)}), true},
        {"set as avatar", [&] { auto c = storedGeneral(0); host->showGeneralCardDlg(&c, 0x40); },
         velkor::CGeneralCardDlg::kTagAvatar, kCmdChangeHand, i32(1001), false},
        {"take a companion off", [&] {
             // The companion flag set here comes back as the first field of the take-off frame.
             GameInfo::getInstance()->setLittleFriendFlag(4);
             auto c = storedGeneral(0);
             host->showGeneralCardDlg(&c, 0x21);
         },
         velkor::CGeneralCardDlg::kTagTakeOff, kCmdGetChangeFriendInfoMsg, join({i16(4), i32(1), i16(2)}), true},
        {"inlay gems", [&] { auto c = storedEquipment(2001, 0); host->showEquipCardDlg(&c, 0x0F, nullptr); },
         velkor::CEquipCardDlgBase::kTagInlay, kCmdGetEquipGemInfo, i32(21), true},
        {"unlock a treasure", [&] { auto c = storedEquipment(2005, 1); host->showEquipCardDlg(&c, 0x10, nullptr); },
         velkor::CEquipCardDlgBase::kTagLock, kCmdGetLockCard, join({i32(21), i16(3), i16(0)}), true},
        {"lock a formation", [&] { auto c = storedFormation(0); host->showFormationCardDlg(&c, 0x15); },
         velkor::CFormationCardDlg::kTagLock, kCmdGetLockCard, join({i32(31), i16(4), i16(1)}), true},
        {"claim the online reward", [&] {
             GameInfo::getInstance()->setActiveTime(0, 0);
             host->showOnLineReward(0);
         },
         velkor::onLineReward::kTagClaim, kCmdGetCoinTreeReward, {}, true},
        {"buy treasure places", [&] {
             // The bag content set here comes back as the single field of the purchase frame.
             GameInfo::getInstance()->setBagContent(2);
             GameInfo::getInstance()->setBagFilter(8, 10);
             host->showAddNodeDlg();
         },
         velkor::addNodeDlg::kTagConfirm, kCmdGetAddBagMaxNum, i16(2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Closing all dialogs first makes the newest dialog the one this row opens, which is the
        // dialog press reaches.
        host->closeAllDlg();
        c.open();
        ASSERT_FALSE(dialogs().empty());
        // Clearing the log first means saw(kEventBusyLock) reflects only this press.
        EventLog::seen().clear();
        press(c.tag);
        // nextRequest counts on from the two handshake requests, so each row must send exactly one
        // frame or later rows read the wrong one.
        const GameTestServer::Request sent = nextRequest();
        EXPECT_EQ(sent.command, c.command);
        // After the handshake the session holds its key, so every frame arrives enciphered.
        EXPECT_TRUE(sent.enciphered);
        EXPECT_EQ(sent.fields, c.fields);
        // Only the avatar change sends its request without raising the busy lock.
        EXPECT_EQ(EventLog::saw(kEventBusyLock), c.busy);
        // Emptying the stores between rows keeps the fixed gids from piling up.
        GameInfo::getInstance()->clearGeneralCard();
        GameInfo::getInstance()->clearEquipCard();
        GameInfo::getInstance()->clearFormationCard();
    }
}

// A lock reply must close the open card dialog and reopen it with the changed lock state and its
// own set of buttons.
TEST_F(CardRequestsTest, TheLockReplyClosesTheDialogAndOpensItAgainLocked) {
    struct Case {
        const char* card;
        std::function<void()> open;
        int tag;
        Bytes reply;
        const char* lockedText;
        std::vector<int> reopenedTags;
    };
    // Each reply carries the stored card's gid (11, 21 or 31) in its third field.
    const Case cases[] = {
        {"general", [&] { auto c = storedGeneral(0); host->showGeneralCardDlg(&c, 0x01); },
         0, join({i16(0), i16(1), i32(11), i16(1)}), "武将解锁", {2, 3, 4}},
        {"equipment", [&] { auto c = storedEquipment(2001, 0); host->showEquipCardDlg(&c, 0x07, nullptr); },
         0, join({i16(0), i16(1), i32(21), i16(2)}), "装备解锁", {5}},
        {"formation", [&] { auto c = storedFormation(0); host->showFormationCardDlg(&c, 0x05); },
         0, join({i16(0), i16(1), i32(31), i16(4)}), "阵型解锁", {2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        host->closeAllDlg();
        c.open();
        // The reply goes through the real dispatch and decoder when the scene scans its queue, so
        // the closing and reopening happen inside this call.
        reply(kCmdGetLockCard, c.reply);
        const auto open = dialogs();
        ASSERT_EQ(open.size(), 1u) << "the old dialog is closed";
        auto* reopened = dynamic_cast<velkor::CCardDlgBase*>(open[0]);
        ASSERT_NE(reopened, nullptr);
        std::vector<int> tags;
        // The reopened dialog's button tags are gathered in menu child order, since the expected
        // order matters.
        for (unsigned i = 0; i < reopened->getButtonMenu()->getChildrenCount(); ++i)
            tags.push_back(static_cast<CCNode*>(reopened->getButtonMenu()->getChildren()->objectAtIndex(i))->getTag());
        EXPECT_EQ(tags, c.reopenedTags);
        EXPECT_TRUE(cards_test::hasText(reopened, c.lockedText));
    }
}

}  // namespace
