#ifndef VELKOR_CARDS_TOOLINFO_H
#define VELKOR_CARDS_TOOLINFO_H

// One reward or goods entry as a row hanging below its origin: the icon in
// its quality frame, the name in its star's colour and, by layout, the
// description and the count.
//   layout 0: a bag row (description, owned count, tap area);
//   layout 1: a gift row (count, tap area);
//   layout 2: the information box of a gift (description, no tap area).
// A tap opens the entry's card or item dialog through the running scene,
// unless the owner takes the taps itself. A soul is drawn as the card it
// makes, marked as a soul; an entry of kind 0 makes no row.

#include "CCNode.h"
#include "data/BattleRecords.h"

class CTouchHelper;

namespace cocos2d {
class CCSprite;
}

namespace velkor {

class CToolInfo : public cocos2d::CCNode {
public:
    static CToolInfo* create(const BATTLE_LOST* entry, bool ownCount, int layout);
    virtual bool initWithLost(const BATTLE_LOST* entry);

    void setTouchCallback(cocos2d::CCObject* target, cocos2d::SEL_CallFuncN selector, const cocos2d::CCRect& rect);
    void onIconTouched(cocos2d::CCNode* sender);

    const BATTLE_LOST& getEntry() const { return m_entry; }
    int getSoulMark() const { return m_soulMark; }
    CTouchHelper* getTouchArea() const { return m_touch; }
    cocos2d::CCNode* getContent() const { return m_content; }

private:
    struct Look;
    void show(const Look& look);
    void showCount(const cocos2d::CCPoint& captionAt, const cocos2d::CCPoint& countAt, bool bagRow);

    CTouchHelper* m_touch = nullptr;
    cocos2d::CCSprite* m_icon = nullptr;
    BATTLE_LOST m_entry;
    cocos2d::CCNode* m_content = nullptr;
    bool m_ownCount = false;
    int m_layout = 0;
    int m_soulMark = 0;
};

}  // namespace velkor

#endif
