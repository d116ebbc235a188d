/*
 * Tests of the bind-status reader. onGetPage parses a reply and returns whether it took it; a
 * reply it takes leads to one call on the running ReplyScene, either the account switch or bind
 * info 0. The fixture runs that scene so the calls can be recorded. path builds the query with the
 * openid encoded.
 */
#include "SignInTestSupport.h"

#include "login/CheckBindInfo.h"

namespace {

class CheckBindInfoTest : public FrameworkTest {
protected:
    // The scene runs before any reader reports to it, and frames are stepped so the director has
    // it in place.
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = new ReplyScene();
        scene->autorelease();
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        frames();
    }
    ReplyScene* scene = nullptr;
};

// Only a status that is text reading as one picks the switch, as "01" shows. A number 1, other
// text or a missing status gives bind info 0. A reply that is not a JSON object is not taken and
// calls nothing.
TEST_F(CheckBindInfoTest, StatusOneOffersTheAccountSwitchAnyOtherAnswerTheWebAccountsPanel) {
    struct Case {
        const char* reply;  // null: no reply at all
        bool taken;
        const char* call;  // null: nothing asked of the scene
    };
    const Case kCases[] = {
        {R"({"status":"1"})", true, "switch account"},
        {R"({"status":"0"})", true, "bind info 0"},
        {R"({"status":"2"})", true, "bind info 0"},
        {R"({"status":"bound"})", true, "bind info 0"},
        {R"({"status":"01"})", true, "switch account"},
        {R"({"status":1})", true, "bind info 0"},  // a number where text belongs counts as unbound
        {R"({})", true, "bind info 0"},
        {R"(["status", "1"])", false, nullptr},
        {"", false, nullptr},
        {"not json", false, nullptr},
        {nullptr, false, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.reply ? c.reply : "(no reply)");
        // Clearing before each case keeps the expected calls to those of that one reply.
        scene->calls.clear();
        CCheckBindInfo reader;
        const std::string page = c.reply ? c.reply : "";
        // A missing reply passes a null pointer rather than an empty page, so both the empty-text
        // path and the no-reply path get checked.
        EXPECT_EQ(reader.onGetPage(c.reply ? &page : nullptr, 0), c.taken);
        EXPECT_EQ(scene->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST(CheckBindInfo, TheOpenIdIsPercentEncodedInTheQuery) {
    // Space, ampersand and equals sign are percent-encoded so the openid cannot break the query;
    // letters, digits and the hyphen pass unchanged.
    EXPECT_EQ(CCheckBindInfo::path(1, "a b&c=d"), "/install/checkUserBindStatus?snskind=1&openid=a%20b%26c%3Dd");
    EXPECT_EQ(CCheckBindInfo::path(104, "OPENID-5"), "/install/checkUserBindStatus?snskind=104&openid=OPENID-5");
}

}  // namespace
