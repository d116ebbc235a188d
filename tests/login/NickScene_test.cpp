/*
 * Tests the nickname scene against scripts written into a temporary folder. nickname.lua gives the
 * random name and refuses "taken". choosefirstgeneral.lua fills three generals: the second has an
 * empty picture name and the third has profession 12. SetUp resets the session and the first-edit
 * state, loads the scripts into the Lua bridge, opens the scene and puts a NoticeHost under it to
 * record notices. Tests type names into the layer's box, tap generals by tag and feed server
 * answers to the scene, then compare notices, the chosen general and the logged events. The last
 * test checks filterAlphaNumeric on its own.
 */
#include <filesystem>
#include <fstream>

#include "../framework/FrameworkTestSupport.h"
#include "CCLabelTTF.h"
#include "data/SceneIds.h"
#include "data/bindings/Bindings.h"
#include "NodeReaders.h"
#include "framework/TouchHelper.h"
#include "login/NickScene.h"
#include "support/TempDir.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/session.h"

namespace {

// The nickname scene with its screen built (no movie player is installed,
// so the movie ends at once) and scripts of its own.
class NickSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Session::getInstance()->snClear();
        // Called on the class rather than on a layer, so the first-edit state would otherwise
        // carry from one test into the next.
        setNickLayer::forgetFirstEdit();
        write("nickname.lua",
              "function createanickname() return 'Random' end\n"
              "function checknickname(name) return name == 'taken' and 0 or 1 end\n");
        write("choosefirstgeneral.lua",
              "local names = { 'A', 'B', 'C' }\n"
              "function getGeneralNew(i)\n"
              "  local g = g_GeneralSelectInfo[0]\n"
              "  g.name, g.tid, g.img = names[i], 1000 + i, i == 2 and '' or '#g.png'\n"
              "  g.general_profession = i == 3 and 12 or i\n"
              "  g.introduce, g.introduce2 = 'intro ' .. i, 'trait ' .. i\n"
              "  return 1\n"
              "end\n");
        CToLua* bridge = CToLua::getInstance();
        bridge->setScriptFolders({scripts.path().string()});
        // The bridge searches only the temporary folder. openBindings runs on the state that init
        // created, before openScene runs the scripts.
        bridge->init(scripts.path().string().c_str());
        velkor::openBindings(bridge->getLuaState());
        openScene();
    }
    void TearDown() override {
        // Closing the state and emptying the folder list keeps these scripts out of later tests.
        CToLua::getInstance()->closeLuaState();
        CToLua::getInstance()->setScriptFolders({});
        FrameworkTest::TearDown();
    }

    void write(const char* name, const std::string& text) { std::ofstream(scripts.path() / name) << text; }

    void openScene() {
        setNickScene::show();
        frames();
        scene = dynamic_cast<setNickScene*>(gameScene::getCurrentScene());
        ASSERT_TRUE(scene);
        layer = scene->firstChildOf<setNickLayer>();
        ASSERT_TRUE(layer && layer->getNickBox());
        // The recording host goes before the screen, where notices look first.
        host = NoticeHost::create();
        scene->addChild(host, -1);
        frames();
    }

    // What confirm does with the name typed.
    std::string confirm(const std::string& name) {
        // Cleared first so the last notice is this call's own. "?" means neither sent nor noticed,
        // which no case expects.
        host->notices.clear();
        layer->getNickBox()->setText(name.c_str());
        const bool sent = layer->checkNick();
        return sent ? "sent" : (host->notices.empty() ? "?" : host->notices.back());
    }

    TempDir scripts;
    setNickScene* scene = nullptr;
    setNickLayer* layer = nullptr;
    NoticeHost* host = nullptr;
};

TEST_F(NickSceneTest, NamesAreCheckedBeforeTheyAreSent) {
    struct Case {
        const char* name;
        std::string nick;
        std::string outcome;
    };
    // By these cases the width limit is 12 with a Chinese character counting two. Six Chinese
    // characters make 12 and pass, seven make 14 and fail. Twelve letters pass and thirteen fail.
    // Five Chinese characters and three letters make 13 and fail.
    const Case cases[] = {
        {"six Chinese characters", "一二三四五六", "sent"},
        {"seven Chinese characters", "一二三四五六七", "输入的昵称过长"},
        {"twelve letters", "abcdefghijkl", "sent"},
        {"thirteen letters", "abcdefghijklm", "输入的昵称过长"},
        {"five characters and three letters", "一二三四五abc", "输入的昵称过长"},
        {"empty", "", "昵称不能为空"},
        {"an ASCII space", "a b", "昵称不能含有空格"},
        {"a full-width space reaches the script", "甲　乙", "sent"},
        {"refused by the script", "taken", "昵称不合法"},
        // Not GBK: the name cannot be sent as the server reads it.
        {"a character GBK lacks", "ab\xF0\x9F\x98\x80", "昵称不合法"},
        // Stray continuation bytes count 0, so the width lets 200 of them
        // by; cut to the record on a character boundary nothing is left.
        {"bytes past the record's room", "a" + std::string(200, '\x80'), "昵称不合法"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(confirm(c.nick), c.outcome);
    }
    // What passed is what the request carries, in GBK, and the record keeps it.
    ASSERT_EQ(confirm("甲　乙"), "sent");
    EXPECT_EQ(layer->getGbkNick(), utf8ToGbk("甲　乙"));
    EXPECT_STREQ(GameInfo::getInstance()->getPlayerInfo().nick, "甲　乙");
}

TEST_F(NickSceneTest, TheFirstEditOnlyTakesTheRandomNameAway) {
    auto* box = layer->getNickBox();
    EXPECT_STREQ(box->getText(), "Random");
    // The first edit clears the random name. The random-name button fills it again, and a second
    // edit leaves it in place because only the first edit clears.
    layer->editBoxEditingDidBegin(box);
    EXPECT_STREQ(box->getText(), "");
    cocos2d::CCNode random;
    random.setTag(setNickLayer::kTagRandomName);
    layer->menuCallback(&random);
    EXPECT_STREQ(box->getText(), "Random");
    layer->editBoxEditingDidBegin(box);
    EXPECT_STREQ(box->getText(), "Random");
}

TEST_F(NickSceneTest, ChoosingAGeneralShowsItAndTheRoleFollowsTheChoice) {
    // onActiveSucceed returns the zero-based choice while tags count from 1. Tag 3 gives index 2,
    // and tid 1003 comes from the script's 1000 + i.
    EXPECT_EQ(scene->onActiveSucceed(), 0);
    EXPECT_STREQ(layer->getNameLabel()->getString(), "A");
    cocos2d::CCNode tap;
    tap.setTag(1);  // the one already chosen
    // Tapping the general already chosen keeps index 0.
    layer->onSelectGeneral(&tap);
    EXPECT_EQ(layer->getSelectedIndex(), 0);
    tap.setTag(3);
    layer->onSelectGeneral(&tap);
    EXPECT_EQ(scene->onActiveSucceed(), 2);
    EXPECT_STREQ(layer->getNameLabel()->getString(), "C");
    // A profession outside 1 to 9 has no name.
    EXPECT_STREQ(layer->getProfessionLabel()->getString(), "");
    EXPECT_EQ(GameInfo::getInstance()->getPlayerInfo().firstgeneraltid, 1003);
    tap.setTag(2);  // a general whose picture is not named
    layer->onSelectGeneral(&tap);
    // The second general's profession 2 shows the hunter label, and its empty picture name does
    // not stop the choice.
    EXPECT_STREQ(layer->getProfessionLabel()->getString(), "猎人");
}

// The scripts name no picture for the second general: a placeholder stands
// in for it, and it can be tapped like the others.
TEST_F(NickSceneTest, AGeneralWithoutAPictureNameStillShowsAndCanBeTapped) {
    std::vector<int> tappable;
    // One CTouchHelper per general, tagged 1 to 3, the second included although it has no picture.
    forEachNode(layer, [&](cocos2d::CCNode* n) {
        if (auto* tap = dynamic_cast<CTouchHelper*>(n)) tappable.push_back(tap->getTag());
    });
    EXPECT_EQ(tappable, (std::vector<int>{1, 2, 3}));
}

TEST_F(NickSceneTest, ServerAnswersToTheName) {
    // A name is sent once. The cases then run in the order listed, ending with acceptance and the
    // arrival of the player's data.
    ASSERT_EQ(confirm("新名"), "sent");
    struct Case {
        const char* name;
        std::function<void()> answer;
        std::vector<int> events;
        std::vector<std::string> notices;
    };
    // A refusal with the flag true notices the account name. A zero answer with false only logs
    // the wait for the server.
    const Case cases[] = {
        {"not yet in the game", [&] { scene->onSetNickResult(0, false); }, {kEventLoginAwaitServer}, {}},
        {"taken by another", [&] { scene->onSetNickResult(1, true); }, {},
         {std::string("该昵称已经被使用！") + velkor::CLocalInfo::getLoginAccountName()}},
        {"the same name exists", [&] { scene->onError(9004); }, {kEventReplySeen}, {"相同昵称已经有了"}},
        {"accepted", [&] { scene->onSetNickResult(0, true); }, {kEventLoginNicknameDone}, {}},
        {"the player's data arrived", [&] { scene->onGetPlayerPower(); }, {kEventLoginReady}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLog::seen().clear();
        host->notices.clear();
        c.answer();
        EXPECT_EQ(EventLog::seen(), c.events);
        EXPECT_EQ(host->notices, c.notices);
    }
}

TEST(FilterAlphaNumeric, KeepsEightLettersAndDigitsAndSaysWhetherOthersWereDropped) {
    struct Case {
        const char* in;
        const char* kept;
        bool clean;
    };
    const Case cases[] = {
        {"a-b", "ab", false}, {"ab-", "ab", false}, {"abcdefghij", "abcdefgh", true},
        {"A1b2", "A1b2", true}, {"", "", true},   {"张3", "3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        char out[9] = {};
        // true only when nothing was dropped. out has room for eight kept characters and the
        // terminator, and the cut at eight does not count as a drop, as "abcdefghij" shows.
        EXPECT_EQ(filterAlphaNumeric(out, c.in), c.clean);
        EXPECT_STREQ(out, c.kept);
    }
    char inPlace[16] = "x-y-z";
    // Source and destination may be the same buffer.
    filterAlphaNumeric(inPlace, inPlace);
    EXPECT_STREQ(inPlace, "xyz");
}

}  // namespace
