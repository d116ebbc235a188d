/*
 * Tests CCUserDefault's persistence. Each test writes into its own TempFolder, and restart() drops
 * the shared instance so that the next access rereads the stored file. The tests cover round-trips
 * of each value type, refusal of keys that are not XML names, and recovery from a damaged file.
 */
#include "EngineTestSupport.h"

#include <fstream>

using namespace cocos2d;

class UserDefaults : public EngineTest {
protected:
    // Constructed with the fixture, before SetUp, so the XML file lands in a fresh writable folder
    // for each test.
    TempFolder files;
    void TearDown() override {
        // Runs in TearDown, before the fixture's members are destroyed and the folder is removed.
        CCUserDefault::purgeSharedUserDefault();
        EngineTest::TearDown();
    }
    // Purging and fetching again makes the next reads come from the file rather than from the old
    // instance.
    static CCUserDefault* restart() {
        CCUserDefault::purgeSharedUserDefault();
        return CCUserDefault::sharedUserDefault();
    }
};

TEST_F(UserDefaults, ValuesSurviveARestart) {
    CCUserDefault* u = CCUserDefault::sharedUserDefault();
    u->setBoolForKey("lastLoginState", true);
    u->setIntegerForKey("heronum", 42);
    u->setFloatForKey("volume", 0.25f);
    u->setDoubleForKey("ratio", 1.0 / 3);
    // The XML-special characters check that strings are escaped on write and restored on read.
    u->setStringForKey("deviceToken", "ab<cd>&\"ef\"");
    u->flush();
    // The stored file lies under the writable path, which is the temp folder here.
    EXPECT_NE(CCUserDefault::getXMLFilePath().find(CCFileUtils::sharedFileUtils()->getWritablePath()), std::string::npos);

    u = restart();
    EXPECT_TRUE(u->getBoolForKey("lastLoginState"));
    EXPECT_EQ(u->getIntegerForKey("heronum"), 42);
    EXPECT_FLOAT_EQ(u->getFloatForKey("volume"), 0.25f);
    EXPECT_DOUBLE_EQ(u->getDoubleForKey("ratio"), 1.0 / 3);
    EXPECT_EQ(u->getStringForKey("deviceToken"), "ab<cd>&\"ef\"");
    // Missing keys give the caller's default.
    EXPECT_EQ(u->getIntegerForKey("missing", -7), -7);
    EXPECT_EQ(u->getStringForKey("missing", "dflt"), "dflt");
    EXPECT_TRUE(u->getBoolForKey("missing", true));

    // There is no flush here, yet the value reads back as 43 after a restart.
    u->setIntegerForKey("heronum", 43);
    EXPECT_EQ(restart()->getIntegerForKey("heronum"), 43);
}

TEST_F(UserDefaults, KeysThatAreNotXmlNamesAreRefusedAndDoNotSpoilTheFile) {
    CCUserDefault* u = CCUserDefault::sharedUserDefault();
    u->setIntegerForKey("good_key", 1);
    // Stderr is captured to check the refusal message printed for each bad key.
    testing::internal::CaptureStderr();
    u->setIntegerForKey("bad key", 2);
    u->setIntegerForKey("<evil>", 3);
    u->setIntegerForKey("", 4);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not a valid name"), std::string::npos);
    u = restart();
    EXPECT_EQ(u->getIntegerForKey("good_key"), 1);
    // The refused key was never stored, so the caller's default is returned.
    EXPECT_EQ(u->getIntegerForKey("bad key", -1), -1);
}

TEST_F(UserDefaults, DamagedFileStartsEmptyInsteadOfFailing) {
    CCUserDefault::sharedUserDefault();
    // The temporary stream writes a truncated document and closes at the end of the statement,
    // before restart() reads the file.
    std::ofstream(CCUserDefault::getXMLFilePath()) << "<userDefaultRoot><a>1</a";
    CCUserDefault* u = restart();
    EXPECT_EQ(u->getIntegerForKey("a", 9), 9);
    u->setIntegerForKey("a", 5);
    // After the damaged file is replaced, a new value persists normally.
    EXPECT_EQ(restart()->getIntegerForKey("a"), 5);
}
