#ifndef VELKOR_ENGINE_CCDIRECTOR_H
#define VELKOR_ENGINE_CCDIRECTOR_H

#include "CCArray.h"
#include "CCGeometry.h"
#include "CCProtocols.h"
#include "ccTypes.h"

namespace cocos2d {

class CCScene;
class CCNode;
class CCEGLView;
class CCScheduler;
class CCActionManager;
class CCTouchDispatcher;
class CCKeypadDispatcher;

enum ccDirectorProjection {
    kCCDirectorProjection2D,
    kCCDirectorProjection3D,
    kCCDirectorProjectionCustom,
    kCCDirectorProjectionDefault = kCCDirectorProjection3D,
};

// Runs the scene stack and the frame: each frame the scheduler advances,
// then a pending scene change takes effect, then the running scene is drawn,
// then the autorelease pool is drained.
class CCDirector : public CCObject {
public:
    static CCDirector* sharedDirector();

    CCScene* getRunningScene() { return m_pRunningScene; }
    double getAnimationInterval() { return m_dAnimationInterval; }
    void setAnimationInterval(double dValue);
    bool isDisplayStats() { return m_bDisplayStats; }
    void setDisplayStats(bool bDisplayStats) { m_bDisplayStats = bDisplayStats; }
    float getSecondsPerFrame() { return m_fSecondsPerFrame; }
    CCEGLView* getOpenGLView() { return m_pobOpenGLView; }
    void setOpenGLView(CCEGLView* pobOpenGLView);
    bool isNextDeltaTimeZero() { return m_bNextDeltaTimeZero; }
    void setNextDeltaTimeZero(bool bNextDeltaTimeZero) { m_bNextDeltaTimeZero = bNextDeltaTimeZero; }
    bool isPaused() { return m_bPaused; }
    unsigned int getTotalFrames() { return m_uTotalFrames; }
    ccDirectorProjection getProjection() { return m_eProjection; }
    void setProjection(ccDirectorProjection kProjection);
    void setViewport();
    bool isSendCleanupToScene() { return m_bSendCleanupToScene; }
    CCNode* getNotificationNode() { return m_pNotificationNode; }
    void setNotificationNode(CCNode* node);
    CCDirectorDelegate* getDelegate() const { return m_pProjectionDelegate; }
    void setDelegate(CCDirectorDelegate* pDelegate) { m_pProjectionDelegate = pDelegate; }

    // Tests and tools: when positive, every frame advances the clock by this
    // many seconds instead of the measured time.
    void setFixedDeltaTime(float seconds) { m_fFixedDeltaTime = seconds; }
    float getDeltaTime() const { return m_fDeltaTime; }

    CCSize getWinSize() { return m_obWinSizeInPoints; }
    CCSize getWinSizeInPixels();
    CCSize getVisibleSize();
    CCPoint getVisibleOrigin();
    CCPoint convertToGL(const CCPoint& obPoint);
    CCPoint convertToUI(const CCPoint& obPoint);
    float getZEye();

    // Scene management; changes take effect at the start of the next frame's drawing.
    void runWithScene(CCScene* pScene);
    void pushScene(CCScene* pScene);
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    void popToSceneStackLevel(int level);
    void replaceScene(CCScene* pScene);
    unsigned int getSceneCount() { return m_pobScenesStack->count(); }

    // Ends the director at the next frame: the running scene exits and the view closes.
    void end() { m_bPurgeDirecotorInNextLoop = true; }
    // Drops what can be loaded again: bitmap-font configurations, textures
    // nothing uses, the file-name lookup cache. Called on low memory.
    void purgeCachedData();
    bool isEnded() const { return m_bEnded; }
    void pause();
    void resume();
    void stopAnimation() { m_bInvalid = true; }
    void startAnimation();
    bool isAnimating() const { return !m_bInvalid; }

    // One frame: drawScene() and the autorelease pool, or the purge after end().
    void mainLoop();
    void drawScene();
    void setGLDefaultValues();
    void setAlphaBlending(bool bOn);
    void setDepthTest(bool bOn);
    float getContentScaleFactor() { return m_fContentScaleFactor; }
    void setContentScaleFactor(float scaleFactor);

    CCScheduler* getScheduler() { return m_pScheduler; }
    void setScheduler(CCScheduler* pScheduler);
    CCActionManager* getActionManager() { return m_pActionManager; }
    void setActionManager(CCActionManager* pActionManager);
    CCTouchDispatcher* getTouchDispatcher() { return m_pTouchDispatcher; }
    void setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher);
    CCKeypadDispatcher* getKeypadDispatcher() { return m_pKeypadDispatcher; }
    void setKeypadDispatcher(CCKeypadDispatcher* pKeypadDispatcher);

    // Called by the view when the design resolution changes.
    void setWinSizeInPoints(const CCSize& size) { m_obWinSizeInPoints = size; }

private:
    CCDirector();
    ~CCDirector();
    void setNextScene();
    void purgeDirector();
    void calculateDeltaTime();

    CCEGLView* m_pobOpenGLView = 0;
    CCScheduler* m_pScheduler = 0;
    CCActionManager* m_pActionManager = 0;
    CCTouchDispatcher* m_pTouchDispatcher = 0;
    CCKeypadDispatcher* m_pKeypadDispatcher = 0;
    double m_dAnimationInterval = 1.0 / 60;
    double m_dOldAnimationInterval = 1.0 / 60;
    bool m_bDisplayStats = false;
    bool m_bPurgeDirecotorInNextLoop = false;
    bool m_bEnded = false;
    bool m_bInvalid = true;
    bool m_bPaused = false;
    bool m_bNextDeltaTimeZero = false;
    bool m_bSendCleanupToScene = false;
    bool m_bDepthTest = false;
    unsigned int m_uTotalFrames = 0;
    float m_fSecondsPerFrame = 0;
    float m_fDeltaTime = 0;
    float m_fFixedDeltaTime = 0;
    double m_lastUpdate = -1;
    CCScene* m_pRunningScene = 0;
    CCScene* m_pNextScene = 0;
    CCArray* m_pobScenesStack = 0;
    ccDirectorProjection m_eProjection = kCCDirectorProjectionDefault;
    CCSize m_obWinSizeInPoints;
    float m_fContentScaleFactor = 1;
    CCNode* m_pNotificationNode = 0;
    CCDirectorDelegate* m_pProjectionDelegate = 0;
};

} // namespace cocos2d

#endif
