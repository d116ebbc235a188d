#ifndef VELKOR_FRAMEWORK_GAMESTARHELP_H
#define VELKOR_FRAMEWORK_GAMESTARHELP_H

// A row of star slots with some of them lit, put into a parent node that
// the screen gives. Slot k has its centre at
//   x = (star width + x interval) * k + start x,  y = start y - y interval * k.
// It can play the lit stars dropping in one after another and a flash over
// each of the first three. The object is not a node: the sprites live in
// the parent, and destroying the helper leaves them there. The helper holds
// a reference to each star and flash as well, so its lists stay valid before
// a parent is set and after the parent has let them go.

#include <vector>

#include "CCGeometry.h"

namespace cocos2d {
class CCNode;
class CCSprite;
}

class CGameStarHelp {
public:
    static constexpr int kMaxLevel = 7;
    static constexpr int kFlashes = 3;

    CGameStarHelp() = default;
    ~CGameStarHelp();
    CGameStarHelp(const CGameStarHelp&) = delete;
    CGameStarHelp& operator=(const CGameStarHelp&) = delete;

    // litFrame is kept as a pointer: callers pass literals.
    void init(const char* backFrame, const char* litFrame, int count, float intervalX, float scale);
    void setInterval(float x, float y);
    void setAlign(int align) { m_nAlign = align; }
    void setPosition(float x, float y);
    void setParent(cocos2d::CCNode* parent);
    void setLevel(int level);
    void setStarCount(unsigned short level, unsigned short count);
    void setVisible(bool visible);
    void playStarEffect(cocos2d::CCNode* parent);
    void playStarAnimation(int count);

    const std::vector<cocos2d::CCNode*>& getBackStars() const { return m_backStars; }
    const std::vector<cocos2d::CCNode*>& getStars() const { return m_stars; }
    float getStarWidth() const { return m_fStarWidth; }

private:
    cocos2d::CCPoint slot(int k) const;
    cocos2d::CCNode* makeStar(const char* frame, int k) const;
    void resize(std::vector<cocos2d::CCNode*>& stars, const char* frame, int count);
    // Puts a star into the parent once: a star already there stays, a star
    // in another node moves.
    static void adopt(cocos2d::CCNode* parent, cocos2d::CCNode* star);

    const char* m_pszStarFrame = nullptr;
    cocos2d::CCNode* m_pParent = nullptr;
    std::vector<cocos2d::CCNode*> m_backStars;
    std::vector<cocos2d::CCNode*> m_stars;
    float m_fIntervalX = 0;
    float m_fIntervalY = 0;
    float m_fStartX = 0;
    float m_fStartY = 0;
    int m_nAlign = 1;
    char m_szBackFrame[256] = {};
    float m_fScale = 1;
    float m_fStarWidth = 0;
    cocos2d::CCSprite* m_effects[kFlashes] = {};
};

#endif
