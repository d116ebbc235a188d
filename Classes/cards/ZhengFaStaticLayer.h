#ifndef VELKOR_CARDS_ZHENGFASTATICLAYER_H
#define VELKOR_CARDS_ZHENGFASTATICLAYER_H

// The formation screen: the team standing on the nine positions of the
// formation card in use (three rows, front to rear, of three), the bonus the
// formation gives each row, the formation card itself, the team count
// against the limit and the team's power.
//
// A drag moves a general from one position to another by asking the server
// for the new lineup (request 10176); the screen never moves a general on
// its own, it redraws when the scene hands it the new team. A tap on a
// general opens its card dialog, a tap on an open empty position the bag of
// generals, a tap on the formation card its dialog.
//
// Positions are p = 3 row + column (0 to 8); the team stores a general's place
// as the position number p + 1, and the formation card its open flags by
// position number.

#include <vector>

#include "CCLayer.h"
#include "cards/LineupInterfaces.h"
#include "tcpengine/session.h"

namespace cocos2d {
class CCMenu;
}

namespace velkor {
class CTeamInfoTittleSimple;
}

class CzhengFaStaticLayer : public cocos2d::CCLayer, public velkor::CFromationSetInfoInterface {
public:
    static constexpr int kPositions = 9;
    static constexpr int kTagClose = 1;
    static constexpr int kTagFormation = 4;
    // How far a touch goes before it is a drag.
    static constexpr int kDragDistance = 20;

    static CzhengFaStaticLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchCancelled(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    cocos2d::CCNode* toNode() override { return this; }
    void reflushFomation(int*) override { reflushGeneral(); }
    void reflushGeneral() override;

    void menuCallback(cocos2d::CCObject* sender);

    // The position whose hit area holds a point of the screen (taken as on a
    // 960-point screen), or -1.
    static int positionAt(const cocos2d::CCPoint& point);

    const velkor::GENERAL_POS* getLineup() const { return m_lineup; }
    int getSlotAt(int position) const { return m_slotAt[position]; }
    bool isOpen(int position) const { return m_open[position] != 0; }
    cocos2d::CCNode* getGeneralNode(int slot) const;
    cocos2d::CCLayer* getCardsLayer() const { return m_cards; }
    velkor::CTeamInfoTittleSimple* getTitleBar() const { return m_title; }

private:
    void buildGrid();
    void buildGenerals();
    void buildCounts();
    void buildRowBonuses();
    void buildFormation();
    void fillLineup();
    // The point of a touch in the grid's space: node space less the tall-screen shift.
    cocos2d::CCPoint gridPoint(cocos2d::CCTouch* touch);
    void tapPosition(int position);
    void dropOn(int position);
    void putBack();

    cocos2d::CCLayer* m_cards = nullptr;
    cocos2d::CCMenu* m_menu = nullptr;
    std::vector<cocos2d::CCNode*> m_generals;
    cocos2d::CCNode* m_addMarks[kPositions] = {};
    int32_t m_dragSlot = -1;
    int32_t m_dragPosition = -1;
    bool m_moved = false;
    int32_t m_open[kPositions] = {};
    int32_t m_slotAt[kPositions] = {};
    velkor::GENERAL_POS m_lineup[kPositions] = {};
    velkor::CTeamInfoTittleSimple* m_title = nullptr;
    float m_shift = 0;
};

// The formation screen's button layer: a node that holds nothing.
class CzhengFaButtonLayer : public cocos2d::CCNode {
public:
    static CzhengFaButtonLayer* create();
};

#endif
