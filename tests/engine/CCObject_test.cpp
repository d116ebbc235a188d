/*
 * Tests of the object model: autorelease pool timing, CCArray retention and removal during a walk,
 * CCDictionary order and key rules, CCString conversions, and parsing geometry from property-list
 * text.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

class ObjectModel : public EngineTest {};

// Counts live instances so tests can see when the pool really frees them.
struct Counted : CCObject {
    // Shared by every test in the file, so each test must end with all its instances freed or
    // later counts go wrong.
    static int live;
    Counted() { ++live; }
    ~Counted() { --live; }
};
int Counted::live = 0;

TEST_F(ObjectModel, AutoreleasedObjectsLiveUntilTheFrameEnds) {
    runScene();
    Counted* kept = new Counted();
    kept->autorelease();
    kept->retain();
    (new Counted())->autorelease();
    EXPECT_EQ(Counted::live, 2);
    EXPECT_EQ(kept->retainCount(), 2u);
    // The frame end drains the pool. The object nobody retained is freed, and kept falls from 2 to
    // 1.
    frames();
    EXPECT_EQ(Counted::live, 1);
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(ObjectModel, ArrayRetainsWhatItHoldsAndSurvivesRemovalDuringAWalk) {
    CCArray* a = CCArray::create();
    Counted* c = new Counted();
    a->addObject(c);
    a->addObject(CCString::create("x"));
    // The array's reference is now the only one, so the object stays alive.
    c->release();
    EXPECT_EQ(Counted::live, 1);
    int seen = 0;
    CCObject* o = 0;
    CCARRAY_FOREACH(a, o) {
        ++seen;
        // Emptying the array inside the walk ends the loop after one pass and frees the Counted
        // instance.
        a->removeAllObjects();
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Counted::live, 0);
    EXPECT_EQ(a->count(), 0u);
}

TEST_F(ObjectModel, DictionaryKeepsInsertionOrderAndAnswersMissingKeysWithEmptyText) {
    CCDictionary* d = CCDictionary::create();
    d->setObject(CCString::create("3"), "c");
    d->setObject(CCString::create("1"), "a");
    d->setObject(CCString::create("2"), "b");
    // Replacing "a" keeps its first slot, so the walk still gives "cab".
    d->setObject(CCString::create("9"), "a");
    std::string order;
    CCDictElement* e = 0;
    CCDICT_FOREACH(d, e) order += e->getStrKey();
    EXPECT_EQ(order, "cab");
    EXPECT_EQ(d->valueForKey("a")->intValue(), 9);
    // valueForKey answers a missing key with an empty string. objectForKey, below, gives null.
    EXPECT_STREQ(d->valueForKey("missing")->getCString(), "");
    EXPECT_EQ(d->objectForKey(std::string("missing")), nullptr);
    d->removeObjectForKey("c");
    EXPECT_EQ(d->count(), 2u);

    CCDictionary* ints = CCDictionary::create();
    ints->setObject(CCString::create("x"), 7);
    EXPECT_STREQ(ints->valueForKey(7)->getCString(), "x");
    // This dictionary was first keyed by integer, so the text key is refused and the count stays
    // 1.
    ints->setObject(CCString::create("y"), "text keys refused");
    EXPECT_EQ(ints->count(), 1u);
}

TEST_F(ObjectModel, StringConversions) {
    struct Case { const char* text; int i; float f; bool b; };
    // -3.5 truncates to -3 as an integer. "true" is true as a bool yet 0 as a number, while "0",
    // "no" and "" are false.
    const Case cases[] = {
        {"42", 42, 42.f, true}, {"-3.5", -3, -3.5f, true}, {"0", 0, 0.f, false},
        {"true", 0, 0.f, true}, {"no", 0, 0.f, false}, {"", 0, 0.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CCString* s = CCString::create(c.text);
        EXPECT_EQ(s->intValue(), c.i);
        EXPECT_FLOAT_EQ(s->floatValue(), c.f);
        EXPECT_EQ(s->boolValue(), c.b);
    }
    EXPECT_STREQ(CCString::createWithFormat("%s-%03d", "card", 7)->getCString(), "card-007");
}

TEST_F(ObjectModel, GeometryParsesPropertyListText) {
    EXPECT_TRUE(CCRectFromString("{{1,2},{30,40}}").equals(CCRect(1, 2, 30, 40)));
    EXPECT_TRUE(CCPointFromString("{ 5.5, -2 }").equals(ccp(5.5f, -2)));
    EXPECT_TRUE(CCSizeFromString("{64,32}").equals(CCSize(64, 32)));
    // Text that does not parse yields the zero rect.
    EXPECT_TRUE(CCRectFromString("garbage").equals(CCRectZero));
}
