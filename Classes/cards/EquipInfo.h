#ifndef VELKOR_CARDS_EQUIPINFO_H
#define VELKOR_CARDS_EQUIPINFO_H

// The left-hand information columns of the equipment and formation dialogs:
// the card's name, its level against its cap and its introduction over fixed
// headings. A setter replaces its label, so calling it again never leaves two.

#include "CCNode.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

// What differs between the two columns.
struct InfoColumnLook;

class CInfoColumn : public cocos2d::CCNode {
public:
    void setName(const char* name);
    void setIntroduce(const char* text);
    void setLevel(int level, int cap);

    cocos2d::CCLabelTTF* getNameLabel() const { return m_name; }
    cocos2d::CCLabelTTF* getIntroduceLabel() const { return m_introduce; }
    cocos2d::CCLabelTTF* getLevelLabel() const { return m_level; }

protected:
    bool initWithLook(const InfoColumnLook& look);

private:
    const InfoColumnLook* m_look = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCLabelTTF* m_introduce = nullptr;
    cocos2d::CCLabelTTF* m_level = nullptr;
};

class CEquipInfo : public CInfoColumn {
public:
    static CEquipInfo* create();
    bool init() override;
};

class CFormationInfo : public CInfoColumn {
public:
    static CFormationInfo* create();
    bool init() override;
};

}  // namespace velkor

#endif
