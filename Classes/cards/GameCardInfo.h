#ifndef VELKOR_CARDS_GAMECARDINFO_H
#define VELKOR_CARDS_GAMECARDINFO_H

// The attribute sheet of the general card dialog: the general's name and
// advancement over two blocks of values, base (attack, defense, HP, speed)
// and advanced (critical, dodge, hit, toughness; hundredths of a percent).
// Built once with placeholders; the setters change only label texts.

#include <vector>

#include "CCNode.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

// Holds the value labels of a sheet in creation order.
class CCardInfoBase : public cocos2d::CCNode {
protected:
    std::vector<cocos2d::CCLabelTTF*> m_values;
};

class CGameCardInfo : public CCardInfoBase {
public:
    // The value entries, in creation order.
    enum Entry { kLevel, kAttack, kDefense, kHealth, kSpeed, kCritical, kDodge, kHit, kTough, kEntries };

    static CGameCardInfo* create();
    bool init() override;

    void setName(const char* name);
    void setUpclass(int upclass);
    void setLevel(int level, int cap);
    void setAttack(int value) { setNumber(kAttack, value); }
    void setDefense(int value) { setNumber(kDefense, value); }
    void setHealthpower(int value) { setNumber(kHealth, value); }
    void setQuickattack(int value) { setNumber(kSpeed, value); }
    void setCriticalattack(int value) { setRate(kCritical, value); }
    void setDodge(int value) { setRate(kDodge, value); }
    void setHitRate(int value) { setRate(kHit, value); }
    void setTough(int value) { setRate(kTough, value); }

    cocos2d::CCLabelTTF* getValueLabel(Entry entry) const { return m_values[entry]; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    cocos2d::CCLabelTTF* getUpclassLabel() const { return m_upclass; }

private:
    void setText(Entry entry, const char* text);
    void setNumber(Entry entry, int value);
    void setRate(Entry entry, int hundredths);

    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCLabelTTF* m_upclass = nullptr;
};

}  // namespace velkor

#endif
