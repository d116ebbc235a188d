#ifndef VELKOR_TESTS_CARDS_CARDSTESTSUPPORT_H
#define VELKOR_TESTS_CARDS_CARDSTESTSUPPORT_H

// The card views' tests: a running scene with a dialog host that writes its
// notices down, the card fixture scripts (tests/fixtures/scripts/cards, and
// the special-card rule written at run time) for the card templates, the card
// dialogs installed for the host, and a folder of placeholder pictures for the
// card images the scripts name.

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CCLabelBMFont.h"
#include "CCImage.h"
#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "cards/CardDialogLinks.h"
#include "data/GameInfo.h"
#include "framework/FrameworkTestSupport.h"
#include "framework/GameAdapt.h"
#include "framework/GameDlgBase.h"
#include "framework/HostScreenLinks.h"
#include "framework/LoadInfo.h"
#include "framework/ShowResult.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"
#include "servers/GameTestServer.h"
#include "support/NetTestKit.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/Commands.h"

namespace cards_test {

// Every label text under a node, depth first.
inline void collectTexts(cocos2d::CCNode* node, std::vector<std::string>& out) {
    if (auto* ttf = dynamic_cast<cocos2d::CCLabelTTF*>(node)) out.push_back(ttf->getString());
    if (auto* bm = dynamic_cast<cocos2d::CCLabelBMFont*>(node)) out.push_back(bm->getString());
    cocos2d::CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        collectTexts(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)), out);
}
inline std::vector<std::string> texts(cocos2d::CCNode* node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}
inline bool hasText(cocos2d::CCNode* node, const std::string& text) {
    for (const std::string& t : texts(node))
        if (t == text) return true;
    return false;
}

// The first node under `root` (depth first) of type T that passes the test.
template <class T, class Test>
T* findNode(cocos2d::CCNode* root, Test test) {
    if (auto* node = dynamic_cast<T*>(root); node && test(node)) return node;
    cocos2d::CCArray* children = root ? root->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (T* found = findNode<T>(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)), test)) return found;
    return nullptr;
}
template <class T>
std::vector<T*> allNodes(cocos2d::CCNode* root) {
    std::vector<T*> out;
    findNode<T>(root, [&](T* node) {
        out.push_back(node);
        return false;
    });
    return out;
}
// A label showing the text, or null.
inline cocos2d::CCNode* labelWith(cocos2d::CCNode* root, const std::string& text) {
    return findNode<cocos2d::CCNode>(root, [&](cocos2d::CCNode* n) {
        if (auto* ttf = dynamic_cast<cocos2d::CCLabelTTF*>(n)) return text == ttf->getString();
        if (auto* bm = dynamic_cast<cocos2d::CCLabelBMFont*>(n)) return text == bm->getString();
        return false;
    });
}

// A bitmap font file with a glyph (8 x 10) for each printable ASCII
// character; other characters have none and take no room.
inline void writeFont(const TempFolder& folder, const std::string& file) {
    const std::string page = file + ".png";
    folder.solidPng(page, 8 * 95, 10, cocos2d::ccc4(255, 255, 255, 255));
    std::string fnt = "info face=\"f\" size=10\ncommon lineHeight=12 base=10 scaleW=760 scaleH=10 pages=1\n"
                      "page id=0 file=\"" + page + "\"\n";
    for (int c = 32; c < 127; ++c)
        fnt += "char id=" + std::to_string(c) + " x=" + std::to_string(8 * (c - 32)) +
               " y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n";
    folder.write(file, fnt);
}

// A finger on the window at a point of the design (origin bottom left), on
// a window of any height whose design is its frame.
struct Touch {
    static void down(const cocos2d::CCPoint& p) { at(&cocos2d::CCEGLView::handleTouchesBegin, p); }
    static void move(const cocos2d::CCPoint& p) { at(&cocos2d::CCEGLView::handleTouchesMove, p); }
    static void up(const cocos2d::CCPoint& p) { at(&cocos2d::CCEGLView::handleTouchesEnd, p); }
    static void cancel(const cocos2d::CCPoint& p) { at(&cocos2d::CCEGLView::handleTouchesCancel, p); }
    // Down at `from`, through the points, up at the last.
    static void drag(const cocos2d::CCPoint& from, const std::vector<cocos2d::CCPoint>& through) {
        down(from);
        cocos2d::CCPoint last = from;
        for (const cocos2d::CCPoint& p : through) move(last = p);
        up(last);
    }

private:
    static void at(void (cocos2d::CCEGLView::*phase)(int, int[], float[], float[]), const cocos2d::CCPoint& p) {
        cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
        int id = 0;
        float x = p.x;
        float windowY = view->getFrameSize().height - p.y;
        (view->*phase)(1, &id, &x, &windowY);
    }
};

// Saves the window's last frame under the build folder (screenshots/cards),
// to look at after a run.
inline void saveScreenshot(const std::string& name) {
    const cocos2d::CCSize size = cocos2d::CCEGLView::sharedOpenGLView()->getFrameSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    std::vector<unsigned char> rows(static_cast<std::size_t>(w) * h * 4), image(rows.size());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The window's rows start at the bottom, a picture's at the top.
    for (int y = 0; y < h; ++y)
        std::memcpy(&image[static_cast<std::size_t>(y) * w * 4], &rows[static_cast<std::size_t>(h - 1 - y) * w * 4],
                    static_cast<std::size_t>(w) * 4);
    const std::filesystem::path dir = std::filesystem::path(VELKOR_SCREENSHOTS) / "cards";
    std::filesystem::create_directories(dir);
    cocos2d::CCImage picture;
    ASSERT_TRUE(picture.initWithImageData(image.data(), static_cast<int>(image.size()), cocos2d::CCImage::kFmtRawData, w, h));
    EXPECT_TRUE(picture.saveToFile((dir / (name + ".png")).string().c_str(), false));
}

// Request 10176's fields: the nine gids, then the nine slot indexes, by
// position.
inline protocol_test::Bytes lineupFrame(const std::vector<std::pair<int, int>>& entries) {
    using namespace protocol_test;
    Bytes gids, indexes;
    for (const auto& [gid, index] : entries) {
        gids = join({gids, i32(gid)});
        indexes = join({indexes, i16(index)});
    }
    return join({gids, indexes});
}

// A short lineup row of the lineup reply (10003): a star-3 general of
// template 1001 wearing nothing, on its place (position number) with its
// slot index.
inline protocol_test::Bytes lineupRow(int gid, int place, int slot) {
    using namespace protocol_test;
    const Bytes none = join({i32(0), i16(0)});
    return join({i32(gid), i32(7), i16(1001), i16(3), i16(10), i32(0), none, none, none, i16(0), i32(41), i16(3001),
                 i16(place), i16(slot), none, none, none});
}

// The power reply (10090): the total, then seven rows of ten values, the
// first the general's gid (0 for a row no general fills).
inline protocol_test::Bytes powerReply(int total, const std::vector<int>& gids) {
    using namespace protocol_test;
    Bytes power = i32(total);
    for (std::size_t i = 0; i < 7; ++i)
        power = join({power, i32(i < gids.size() ? gids[i] : 0), i32(1000), i32(1), i32(2), i32(3), i32(4), i32(5),
                      i32(6), i32(7), i32(8)});
    return power;
}

// Hears the taps of a bar's items in the place of a screen, and answers the
// grid's question for an icon's tag as the screens do (one more than asked).
class Taps : public cocos2d::CCObject {
public:
    void onTap(cocos2d::CCObject* sender) {
        auto* node = static_cast<cocos2d::CCNode*>(sender);
        if (node->getTag() == CShowResult::kTagFromOwner) {
            if (auto* answer = dynamic_cast<cocos2d::CCNode*>(node->getUserObject())) answer->setTag(answer->getTag() + 1);
            return;
        }
        tags.push_back(node->getTag());
    }
    std::vector<int> tags;
};

// The opening level a lineup slot shows while locked ("15级开启"), or "".
inline std::string lockOf(velkor::CLoadInfo* item) {
    if (!item || !item->getLockSprite() || !item->getLockSprite()->isVisible()) return "";
    for (const std::string& t : texts(item))
        if (t.find("级开启") != std::string::npos) return t;
    return "?";
}

// A node's centre in world points.
inline cocos2d::CCPoint centreOf(cocos2d::CCNode* node) {
    const cocos2d::CCSize size = node->getContentSize();
    return node->convertToWorldSpace(cocos2d::CCPoint(size.width / 2, size.height / 2));
}

// A scene that keeps the nine-entry lineup record of the lineup scenes, as
// the lineup replies fill it, and writes down what the lineup screens ask.
class LineupScene : public TestScene {
public:
    explicit LineupScene(int16_t id) : TestScene(id) {}
    const velkor::GENERAL_POS* onChangeGeneralInBattle() override { return record; }
    int onChangeGeneralTouch(int p) override { return p >= 0 && p < 9 ? record[p].id : 0; }
    void onGetGeneralInbattle(int gid, int index, int cell) override {
        if (cell >= 0 && cell < 9) record[cell] = velkor::GENERAL_POS{gid, static_cast<int16_t>(index)};
    }
    void onGetGeneralInbattleDone() override {
        for (auto& e : record) e = velkor::GENERAL_POS{0, 0};
    }
    void onChangeGeneralDone() override { CTaskManage::sendEvent(kEventChangeGeneralDone); }
    void onGetPlayerPower() override {
        asked.push_back("power");
        if (onPower) onPower();
    }
    void onBagSelect(int content) override { asked.push_back("bag " + std::to_string(content)); }
    void goToTeamScene(bool) override { asked.push_back("team scene"); }
    void goToZhengFaSceneFromHome(bool) override { asked.push_back("formation scene"); }
    void setTeamFlag(unsigned int slot) override { asked.push_back("team flag " + std::to_string(slot)); }
    void playEffect(const char* file) override { asked.push_back(std::string("sound ") + file); }
    void onBackPage() override { asked.push_back("back"); }
    void setTeamSceneValue(int n) override { teamCount = n; }
    int getTeamSceneValue() override { return teamCount; }
    // The card dialogs asked for, by mode, then opened by the host as usual.
    void showGeneralCardDlg(velkor::GeneralCardEx* card, int mode) override {
        dialogsAsked.push_back("general " + std::to_string(mode) + " " + std::to_string(card ? card->gid : 0));
        TestScene::showGeneralCardDlg(card, mode);
    }
    void showEquipCardDlg(velkor::EquipCardEx* card, int mode, velkor::BattleCardInfo* team) override {
        dialogsAsked.push_back("equipment " + std::to_string(mode) + " " + std::to_string(card ? card->gid : 0));
        TestScene::showEquipCardDlg(card, mode, team);
    }

    velkor::GENERAL_POS record[9] = {};
    std::vector<std::string> asked;
    std::vector<std::string> dialogsAsked;
    std::function<void()> onPower;
    int teamCount = 7;
};

class CardsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        if (const float height = designHeight(); height != kScreenHeight) {
            cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
            view->setFrameSize(kScreenWidth, height);
            view->setDesignResolutionSize(kScreenWidth, height, cocos2d::kResolutionExactFit);
            velkor::CGameAdapt::getInstance()->init(cocos2d::CCSize(kScreenWidth, height));
        }
        // The special-card rule, under the game's own script name, beside the
        // art: fixture.special[t] marks template t.
        art.write("specialcardbll.lua", "fixture = fixture or {}\n"
                                        "function get3sInfobyCardTid(tid) return (fixture.special or {})[tid] or 0 end\n");
        scripts = std::make_unique<QueryScripts>("cards", art.path);
        ASSERT_TRUE(scripts->started);
        // The bitmap fonts of the card views: titles, star-coloured names,
        // powers, levels, counts.
        for (const char* font : {"word_16.fnt", "word_29.fnt", "word_35.fnt", "word_34.fnt", "word_27.fnt", "word_62.fnt",
                                 "word_70.fnt", "word_40.fnt"})
            writeFont(art, font);
        for (int star = 0; star <= 8; ++star) {
            writeFont(art, "word_19_" + std::to_string(star) + ".fnt");
            writeFont(art, "word_43_" + std::to_string(star) + ".fnt");
        }
        writeFont(art, "word_19.fnt");
        writeFont(art, "word_43.fnt");
        velkor::installCardDialogs();
        scene = makeScene(sceneId());
        scene->autorelease();
        host = NoticeHost::create();
        scene->addChild(host);
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        frames();
    }
    void TearDown() override {
        velkor::CCardDialogs::install(nullptr);
        FrameworkTest::TearDown();
        cocos2d::CCLabelBMFont::purgeCachedData();
        scripts.reset();
    }
    virtual int16_t sceneId() const { return 400; }
    // The window's and design's height: 960, or 1136 for a tall screen.
    virtual float designHeight() const { return kScreenHeight; }
    virtual TestScene* makeScene(int16_t id) { return new TestScene(id); }

    // Runs Lua in the fixture scripts' state (to steer `fixture`).
    void lua(const std::string& code) { scripts->run(("fixture = fixture or {} " + code).c_str()); }

    // A general of the fixture scripts, as the store fills it.
    static velkor::GeneralCardEx general(int tid, int star = 3, int level = 1) {
        velkor::GeneralCardEx card;
        GameInfo::getInstance()->getGeneralCardInfo(card, tid, star, level, 0);
        return card;
    }
    static velkor::EquipCardEx equipment(int tid, int star = 3) {
        velkor::EquipCardEx card;
        GameInfo::getInstance()->getEquipCardInfoByTid(card, tid, star);
        return card;
    }
    static velkor::FormationCardEx formation(int tid) {
        velkor::FormationCardEx card;
        GameInfo::getInstance()->getFormationCardInfoByTid(card, tid);
        return card;
    }

    // Puts a general of template tid on the player's lineup (slot order as
    // added) at place 0 to 8 (-1: no place), as the lineup replies do.
    static void placeGeneral(int gid, int tid, int star, int place, int posIndex) {
        GeneralInBattle g;
        g.gid = gid;
        g.tid = static_cast<int16_t>(tid);
        g.star = static_cast<int16_t>(star);
        g.level = 10;
        g.pos_formation = static_cast<int16_t>(place + 1);
        g.pos_index = static_cast<int16_t>(posIndex);
        GameInfo::getInstance()->addBattleCard(g);
        if (auto* lineup = dynamic_cast<LineupScene*>(gameScene::getCurrentScene()); lineup && place >= 0 && place < 9)
            lineup->record[place] = velkor::GENERAL_POS{gid, static_cast<int16_t>(posIndex)};
    }

    // The dialogs the host holds, in child order.
    std::vector<velkor::CGameDlgBase*> dialogs() const {
        std::vector<velkor::CGameDlgBase*> out;
        cocos2d::CCArray* children = host->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* d = dynamic_cast<velkor::CGameDlgBase*>(children->objectAtIndex(i))) out.push_back(d);
        return out;
    }
    template <class Dialog>
    Dialog* openDialog() const {
        for (velkor::CGameDlgBase* d : dialogs())
            if (auto* found = dynamic_cast<Dialog*>(d)) return found;
        return nullptr;
    }

    std::unique_ptr<QueryScripts> scripts;
    TestScene* scene = nullptr;
    NoticeHost* host = nullptr;
    TempFolder art;
};

// Card views on a scene that keeps the lineup record (the team scene unless
// a test says otherwise).
class LineupTest : public CardsTest {
protected:
    TestScene* makeScene(int16_t id) override { return lineup = new LineupScene(id); }
    int16_t sceneId() const override { return 1400; }

    LineupScene* lineup = nullptr;
};

// The card views against the loopback game server: the session has made its
// handshake, so every request the views send arrives there enciphered, and
// the server's replies come back through the real dispatch and decoders when
// the scene scans its queue. The framework's host links take the decoders'
// closing of dialogs.
class LoopbackCardsTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        startNetworkOnce();
        session()->snClear();
        msgQueue::getInstance()->emptyMsgQueue();
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        velkor::ScreenLinks::install(&screenLinks);
        ASSERT_TRUE(session()->snSetConnectInfo("127.0.0.1", server.port(), 1, 3, "device-1", 2, "acct-1", 70));
        auto first = builtRequest(kCmdGetPlayerPower);
        session()->snSend(first.data(), static_cast<int>(first.size()));
        ASSERT_TRUE(waitUntil([] { return msgQueue::getInstance()->size() >= 1; }));
        ASSERT_TRUE(session()->isKeyReady());
        scene->scanMsgQueue();
        ASSERT_EQ(session()->snResendLast(), 0);
        ASSERT_TRUE(server.waitForRequests(2));
        EventLog::seen().clear();
    }
    void TearDown() override {
        session()->snClose();
        waitNetworkTurns();
        session()->snClear();
        msgQueue::getInstance()->emptyMsgQueue();
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        velkor::ScreenLinks::install(nullptr);
        CardsTest::TearDown();
    }
    static Session* session() { return Session::getInstance(); }

    // The last request the server received, once `count` have come.
    GameTestServer::Request nextRequest() {
        const std::size_t want = ++received;
        EXPECT_TRUE(server.waitForRequests(want));
        auto all = server.requests();
        return all.size() >= want ? all[want - 1] : GameTestServer::Request{};
    }
    // A reply sent by the server and handed to the running scene.
    void reply(int16_t command, const std::vector<char>& fields) {
        const std::size_t queued = msgQueue::getInstance()->size();
        server.send(server.frameT(command, 0, fields));
        ASSERT_TRUE(waitUntil([queued] { return msgQueue::getInstance()->size() > queued; }));
        scene->scanMsgQueue();
    }

    GameTestServer server;
    velkor::CHostScreenLinks screenLinks;
    std::size_t received = 2;
};

}  // namespace cards_test

#endif
