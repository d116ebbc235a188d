#ifndef VELKOR_LOGIN_LOGINSELECT_H
#define VELKOR_LOGIN_LOGINSELECT_H

// The server choice of the sign-in screen: a fixed row for entry 0 of the
// server list at the top and a scrolling two-column grid of every entry. A
// tap (a touch that moved less than 20 points) on a row chooses its entry,
// tells the running scene (onServerListReady), shows the sign-in layer's
// account panel again and closes; the close button only does the last two.
// A tap that hits no row changes nothing.

#include <vector>

#include "CCLayer.h"
#include "CCScrollView.h"
#include "framework/GameDlgBase.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"

namespace cocos2d {
class CCSprite;
}

class CLoginSelect : public velkor::CGameDlgBase, public cocos2d::extension::CCScrollViewDelegate {
public:
    class scrollview : public CScrollView {
    public:
        static scrollview* create();
        void registerWithTouchDispatcher() override;
    };
    class modallayer : public cocos2d::CCLayer {
    public:
        static modallayer* create();
    };

    static constexpr int kTapDistance = 20;

    static CLoginSelect* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}
    void onClose(cocos2d::CCObject* sender);

    // The mark of a server status: new, recommended, full; none otherwise.
    static const char* statusMark(int status);

    const std::vector<cocos2d::CCSprite*>& rows() const { return m_rows; }
    modallayer* listLayer() const { return m_list; }

private:
    void choose(int index);
    cocos2d::CCSprite* addRow(cocos2d::CCNode* parent, const velkor::NodeRow& spec, int status);

    bool m_tap = false;
    modallayer* m_list = nullptr;
    std::vector<cocos2d::CCSprite*> m_rows;
};

#endif
