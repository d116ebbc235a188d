/*
 * Builds a modal layer that dims the whole window and centres a panel on it with a title, a
 * wrapped body text and one row of caption buttons; every press is reported through one callback
 * by the button's index. The layer registers as a swallowing targeted delegate at the given
 * priority, so touches at that priority go no further down. The buttons' menu is handed the next
 * stronger priority. `press` fires the same callback by caption, so code can act as the player
 * would.
 */
#include "login/SystemPanel.h"

#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace {

constexpr ccColor4B kDim = {0, 0, 0, 130};
constexpr ccColor4B kPanelColour = {36, 38, 48, 245};
constexpr CCSize kPanelSize = {460, 240};
constexpr velkor::NodeRow kTitle = velkor::textLabel(26).at(230, 205);
constexpr CCSize kTextBox = {420, 100};
constexpr CCPoint kTextAt = {230, 130};
constexpr float kButtonY = 45, kCaptionSize = 26;

}  // namespace

CSystemPanel* CSystemPanel::create(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& captions, int priority, Pressed pressed) {
    return velkor::createNode<CSystemPanel>(title, text, captions, priority, std::move(pressed));
}

bool CSystemPanel::init(const std::string& title, const std::string& text, const std::vector<std::string>& captions,
                        int priority, Pressed pressed) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // Dims the full window; a failure here makes `create` yield null.
    if (!initWithColor(kDim, win.width, win.height)) return false;
    m_priority = priority;
    m_captions = captions;
    m_pressed = std::move(pressed);
    setTouchEnabled(true);
    CCLayerColor* panel = CCLayerColor::create(kPanelColour, kPanelSize.width, kPanelSize.height);
    // Centres the panel; for a 640x960 window its origin is (90, 360).
    panel->setPosition(ccp((win.width - kPanelSize.width) / 2, (win.height - kPanelSize.height) / 2));
    addChild(panel);
    velkor::placeNode(panel, kTitle, {}, title.c_str());
    CCLabelTTF* body = CCLabelTTF::create(text.c_str(), kDefaultFont, 20, kTextBox, kCCTextAlignmentCenter);
    body->setPosition(kTextAt);
    panel->addChild(body);
    // The buttons share the panel's width evenly; the menu sits just above the panel's own touches.
    CCMenu* menu = CCMenu::create();
    menu->setTouchPriority(priority - 1);
    menu->setPosition(ccp(0, 0));
    for (size_t i = 0; i < m_captions.size(); ++i) {
        CCMenuItemLabel* item = CCMenuItemLabel::create(
            CCLabelTTF::create(m_captions[i].c_str(), kDefaultFont, kCaptionSize), this,
            menu_selector(CSystemPanel::onButton));
        // The tag carries the caption's index, which `onButton` reads back for the callback.
        item->setTag(static_cast<int>(i));
        // Buttons are spaced at width*(i+1)/(n+1): two captions sit near x 153 and 307, three at
        // 115, 230 and 345.
        item->setPosition(ccp(kPanelSize.width * (i + 1) / (m_captions.size() + 1), kButtonY));
        menu->addChild(item);
    }
    panel->addChild(menu);
    return true;
}

void CSystemPanel::registerWithTouchDispatcher() {
    // Swallowing, together with ccTouchBegan answering true, claims every touch that reaches this
    // priority.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true);
}

void CSystemPanel::onButton(CCObject* sender) {
    // The copy keeps the callback alive even if it removes or replaces this panel while it runs.
    const Pressed pressed = m_pressed;
    if (pressed) pressed(static_cast<CCNode*>(sender)->getTag());
}

bool CSystemPanel::press(const std::string& caption) {
    for (size_t i = 0; i < m_captions.size(); ++i) {
        // With duplicate captions the first one wins. A match answers true even when no callback
        // is set.
        if (m_captions[i] != caption) continue;
        const Pressed pressed = m_pressed;
        if (pressed) pressed(static_cast<int>(i));
        return true;
    }
    return false;
}
