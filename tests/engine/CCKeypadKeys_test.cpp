/*
 * Checks that releasing Escape or the AC back key calls a keypad layer's back handler, and that
 * Menu or F1 calls its menu handler, only while the layer is on stage and keypad-enabled; other
 * keys call neither.
 */
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

using namespace cocos2d;

namespace {

class KeyLayer : public CCLayer {
public:
    std::string keys;
    // Each handler appends a word, so the string records both the order and the count of calls.
    void keyBackClicked() override { keys += "back "; }
    void keyMenuClicked() override { keys += "menu "; }
};

class CCKeypadKeysTest : public WidgetTest {
protected:
    // Pushes a key-up, not a key-down, and polls at once, so each key is delivered before the next
    // check.
    static void release(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        CCEGLView::sharedOpenGLView()->pollEvents();
    }
};

// The desktop's keys stand for the phone's back and menu keys.
TEST_F(CCKeypadKeysTest, EscapeIsBackAndMenuOrF1IsMenuForKeypadLayersOnStage) {
    KeyLayer* layer = new KeyLayer();
    layer->init();
    layer->autorelease();
    layer->setKeypadEnabled(true);
    release(SDLK_ESCAPE);
    EXPECT_EQ("", layer->keys) << "not on stage yet";
    scene()->addChild(layer);
    release(SDLK_ESCAPE);
    release(SDLK_AC_BACK);
    release(SDLK_MENU);
    release(SDLK_F1);
    release(SDLK_a);
    EXPECT_EQ("back back menu menu ", layer->keys);
    layer->setKeypadEnabled(false);
    release(SDLK_ESCAPE);
    EXPECT_EQ("back back menu menu ", layer->keys);
}

} // namespace
