#ifndef VELKOR_FRAMEWORK_SHENGJIINFOBOX_H
#define VELKOR_FRAMEWORK_SHENGJIINFOBOX_H

// The level-up box: the old and new level, the stamina gained and the two
// level values of the level-up record. It lowers the music while it is open
// and gives it back on OK.

#include "framework/GameDlgBase.h"

class CShengJiInfoBox : public velkor::CGameDlgBase {
public:
    // Reads the level-up record the player script wrote for this level.
    static CShengJiInfoBox* create(short level);
    void onExit() override;
    virtual bool init(short level, short value, int value1, int value2, int plusA, int plusB);
    void onButton(cocos2d::CCObject* sender);

private:
    using CGameDlgBase::init;
};

// The network-wait box of the sign-in and scene-loading scenes. OK retries
// the chapter information on the chapter scene and ends the program on the
// sign-in scene.
class CNetLoadingInfo : public velkor::CGameDlgBase {
public:
    static CNetLoadingInfo* create(int sceneId);
    virtual bool init(int sceneId);
    void onButton(cocos2d::CCObject* sender);
    int getSceneId() const { return m_iSceneId; }

private:
    using CGameDlgBase::init;
    int m_iSceneId = 0;
};

#endif
