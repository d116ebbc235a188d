#ifndef VELKOR_LOGIN_SYSTEMPANEL_H
#define VELKOR_LOGIN_SYSTEMPANEL_H

// A panel the platform draws over the game, as the phone's system draws its
// alerts and the distribution platform its views: the screen dimmed, a
// title, a text and one row of caption buttons. While it shows it takes every
// touch at its priority (above the game's dialogs and the busy layer); a
// button reports its index, left to right.

#include <functional>
#include <string>
#include <vector>

#include "CCLayer.h"

class CSystemPanel : public cocos2d::CCLayerColor {
public:
    using Pressed = std::function<void(int index)>;

    static CSystemPanel* create(const std::string& title, const std::string& text,
                                const std::vector<std::string>& captions, int priority, Pressed pressed);
    bool init(const std::string& title, const std::string& text, const std::vector<std::string>& captions,
              int priority, Pressed pressed);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }

    // The button with this caption pressed; false without one.
    bool press(const std::string& caption);
    const std::vector<std::string>& captions() const { return m_captions; }

private:
    void onButton(cocos2d::CCObject* sender);

    int m_priority = 0;
    std::vector<std::string> m_captions;
    Pressed m_pressed;
};

#endif
