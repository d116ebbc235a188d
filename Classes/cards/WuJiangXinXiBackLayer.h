#ifndef VELKOR_CARDS_WUJIANGXINXIBACKLAYER_H
#define VELKOR_CARDS_WUJIANGXINXIBACKLAYER_H

// The general information screen's content: the first selected general's
// large portrait, its star number and star row, and ten lines naming its gid,
// the template ids and gids of the weapon, armour and mount it wears, its
// life, attack and defence. The picture follows the general selected when the
// layer was made; the lines are read again each time the layer enters, so a
// change of equipment shows on return. The button layer beside it is empty.

#include "CCNode.h"
#include "framework/SpriteManage.h"
#include "main/MainInterfaces.h"

namespace cocos2d {
class CCLabelTTF;
}

class CWuJiangXinXiBackLayer : public cocos2d::CCNode, public velkor::CGeneralInfoInterface {
public:
    static constexpr int kLines = 10;

    static CWuJiangXinXiBackLayer* create();
    bool init() override;
    void onEnter() override;

    cocos2d::CCNode* toNode() override { return this; }
    // The ten lines from the stored general (its stored values, not recomputed).
    virtual void refreshInfo();
    // The general screen's layer asks through its interface.
    void showGeneralInfo() override { refreshInfo(); }

    cocos2d::CCLabelTTF* getLine(int i) const { return m_lines[i]; }

private:
    // Holds no sheet: the screen's frames come with the scene.
    velkor::CSpriteFramesHelper m_frames;
    cocos2d::CCLabelTTF* m_lines[kLines] = {};
};

class CWuJiangXinXiButtonLayer : public cocos2d::CCNode {
public:
    static CWuJiangXinXiButtonLayer* create();
};

#endif
