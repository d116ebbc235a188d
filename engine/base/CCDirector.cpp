/*
 * Implements the process-wide director, which is created on first use. The constructor builds the
 * scene stack, the scheduler, the action manager, the touch and keypad dispatchers and the first
 * autorelease pool. runWithScene, pushScene, replaceScene and popScene only edit the stack and set
 * m_pNextScene; drawScene applies the change through setNextScene during the next frame. mainLoop
 * either purges the director after end() or draws a frame and then pops the pool. The projection
 * and coordinate helpers all derive from m_obWinSizeInPoints, which comes from the view's design
 * resolution.
 */
#include "CCDirector.h"

#include <SDL2/SDL.h>

#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCKeypadDispatcher.h"
#include "CCLabelBMFont.h"
#include "CCRenderer.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTextureCache.h"
#include "CCTouchDispatcher.h"
#include "kmGL.h"

namespace cocos2d {

// Created by the first sharedDirector call, and every later call returns this same instance.
static CCDirector* s_sharedDirector = 0;

CCDirector* CCDirector::sharedDirector() {
    if (!s_sharedDirector) s_sharedDirector = new CCDirector();
    return s_sharedDirector;
}

CCDirector::CCDirector() {
    m_pobScenesStack = new CCArray();
    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    // The action manager is now driven by the scheduler, so actions advance inside
    // m_pScheduler->update in drawScene.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pKeypadDispatcher = new CCKeypadDispatcher();
    // A pool is pushed before any frame runs, so objects autoreleased during setup have a pool to
    // join.
    CCPoolManager::sharedPoolManager()->push();
}

CCDirector::~CCDirector() {
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNotificationNode);
    CC_SAFE_RELEASE(m_pobScenesStack);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    CC_SAFE_RELEASE(m_pKeypadDispatcher);
}

// Setting both values means a resume() after a later pause() returns to this interval.
void CCDirector::setAnimationInterval(double dValue) {
    m_dAnimationInterval = dValue;
    m_dOldAnimationInterval = dValue;
}

void CCDirector::setOpenGLView(CCEGLView* pobOpenGLView) {
    // Passing the current view again returns here and leaves the GL state and touch delegate
    // untouched.
    if (m_pobOpenGLView == pobOpenGLView) return;
    m_pobOpenGLView = pobOpenGLView;
    // The size has to be set before setGLDefaultValues, because the projection and viewport are
    // built from it.
    m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();
    setGLDefaultValues();
    m_pobOpenGLView->setTouchDelegate(m_pTouchDispatcher);
}

void CCDirector::setGLDefaultValues() {
    setAlphaBlending(true);
    setDepthTest(false);
    // Reapplies whatever projection is current, now using the new window size.
    setProjection(m_eProjection);
    glClearColor(0, 0, 0, 1);
}

void CCDirector::setAlphaBlending(bool bOn) {
    // When blending is off, GL_ONE, GL_ZERO makes each source pixel replace the destination pixel.
    if (bOn) ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    else ccGLBlendFunc(GL_ONE, GL_ZERO);
}

void CCDirector::setDepthTest(bool bOn) {
    // Remembered so that drawScene clears the depth buffer only while the test is on.
    m_bDepthTest = bOn;
    if (bOn) {
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        // With LEQUAL, a fragment at the same depth as an earlier one still passes.
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void CCDirector::setViewport() {
    // Does nothing without a view; the viewport covers the whole window in points.
    if (m_pobOpenGLView)
        m_pobOpenGLView->setViewPortInPoints(0, 0, m_obWinSizeInPoints.width, m_obWinSizeInPoints.height);
}

// Example: a height of 640 gives a zeye of about 553.3, and setProjection puts the 3D far plane at
// twice that, about 1106.6.
float CCDirector::getZEye() { return m_obWinSizeInPoints.height / 1.1566f; }

// The 3D projection puts the plane z = 0 exactly on the window, one point per
// design point, so 2D drawing is unchanged and perspective effects (the orbit
// camera) look right.
void CCDirector::setProjection(ccDirectorProjection kProjection) {
    const CCSize size = m_obWinSizeInPoints;
    setViewport();
    kmMat4 m;
    switch (kProjection) {
        case kCCDirectorProjection2D:
            kmGLMatrixMode(KM_GL_PROJECTION);
            // Maps x 0..width and y 0..height onto the screen and keeps z between -1024 and 1024.
            kmGLLoadMatrix(kmMat4OrthographicProjection(&m, 0, size.width, 0, size.height, -1024, 1024));
            kmGLMatrixMode(KM_GL_MODELVIEW);
            kmGLLoadIdentity();
            break;
        case kCCDirectorProjection3D: {
            const float zeye = getZEye();
            kmGLMatrixMode(KM_GL_PROJECTION);
            // 60-degree field of view with the window's aspect ratio. Because the far plane is at
            // 2*zeye, content down to about zeye behind the z = 0 plane stays visible.
            kmGLLoadMatrix(kmMat4PerspectiveProjection(&m, 60, size.width / size.height, 0.1f, zeye * 2));
            kmGLMatrixMode(KM_GL_MODELVIEW);
            // The eye sits over the window centre at height zeye and looks straight down the -z
            // axis, with +y as up.
            const kmVec3 eye = {size.width / 2, size.height / 2, zeye}, center = {size.width / 2, size.height / 2, 0},
                         up = {0, 1, 0};
            kmGLLoadMatrix(kmMat4LookAt(&m, &eye, &center, &up));
            break;
        }
        case kCCDirectorProjectionCustom:
            // A custom projection leaves all matrix work to the delegate; without a delegate the
            // matrices are left as they were.
            if (m_pProjectionDelegate) m_pProjectionDelegate->updateProjection();
            break;
    }
    // Stored last, so a later setGLDefaultValues reapplies this same mode.
    m_eProjection = kProjection;
}

// Example: 480x320 points at a scale factor of 2 gives 960x640 pixels.
CCSize CCDirector::getWinSizeInPixels() { return m_obWinSizeInPoints * m_fContentScaleFactor; }

CCSize CCDirector::getVisibleSize() {
    // Without a view, the whole window counts as visible and getVisibleOrigin returns zero.
    return m_pobOpenGLView ? m_pobOpenGLView->getVisibleSize() : m_obWinSizeInPoints;
}

CCPoint CCDirector::getVisibleOrigin() {
    return m_pobOpenGLView ? m_pobOpenGLView->getVisibleOrigin() : CCPointZero;
}

// Flips y against the window height. With a height of 320, (10, 300) becomes (10, 20). convertToUI
// uses the same formula, because flipping twice gives back the original point.
CCPoint CCDirector::convertToGL(const CCPoint& p) { return CCPoint(p.x, m_obWinSizeInPoints.height - p.y); }
CCPoint CCDirector::convertToUI(const CCPoint& p) { return CCPoint(p.x, m_obWinSizeInPoints.height - p.y); }

void CCDirector::setContentScaleFactor(float scaleFactor) {
    if (scaleFactor == m_fContentScaleFactor) return;
    m_fContentScaleFactor = scaleFactor;
}

void CCDirector::setNotificationNode(CCNode* node) { ccAssignRetained(m_pNotificationNode, node); }

void CCDirector::setScheduler(CCScheduler* value) { ccAssignRetained(m_pScheduler, value); }
void CCDirector::setActionManager(CCActionManager* value) { ccAssignRetained(m_pActionManager, value); }
void CCDirector::setTouchDispatcher(CCTouchDispatcher* value) { ccAssignRetained(m_pTouchDispatcher, value); }
void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* value) { ccAssignRetained(m_pKeypadDispatcher, value); }

// ---- scenes --------------------------------------------------------------------

void CCDirector::runWithScene(CCScene* pScene) {
    CCAssert(pScene, "This command can only be used to start the CCDirector. There is already a scene present.");
    CCAssert(!m_pRunningScene, "m_pRunningScene should be null");
    // pushScene only records the next scene; the scene is actually entered in the first drawScene
    // after startAnimation.
    pushScene(pScene);
    // A director ended earlier in the process starts again with its view.
    m_bEnded = false;
    // reopen happens only when a view is set; without one the director still runs and drawScene
    // skips the GL calls.
    if (m_pobOpenGLView) m_pobOpenGLView->reopen();
    startAnimation();
}

void CCDirector::replaceScene(CCScene* pScene) {
    CCAssert(pScene, "the scene should not be null");
    // The count is taken before anything changes; the new scene overwrites the top slot at index -
    // 1.
    const unsigned int index = m_pobScenesStack->count();
    if (index == 0) {
        // Nothing to replace yet: the scene becomes the first one.
        pushScene(pScene);
        return;
    }
    // Tells setNextScene to clean up the replaced scene, since it leaves the stack for good.
    m_bSendCleanupToScene = true;
    m_pobScenesStack->replaceObjectAtIndex(index - 1, pScene);
    m_pNextScene = pScene;
}

void CCDirector::pushScene(CCScene* pScene) {
    CCAssert(pScene, "the scene should not null");
    // A pushed-over scene stays on the stack, so it exits but is not cleaned up and can come back
    // through popScene.
    m_bSendCleanupToScene = false;
    m_pobScenesStack->addObject(pScene);
    m_pNextScene = pScene;
}

void CCDirector::popScene() {
    CCAssert(m_pRunningScene, "running scene should not null");
    // Taking away the last scene ends the director at the next mainLoop; otherwise the new top
    // becomes next and the popped scene is cleaned up.
    m_pobScenesStack->removeLastObject();
    const unsigned int c = m_pobScenesStack->count();
    if (c == 0) {
        end();
    } else {
        m_bSendCleanupToScene = true;
        m_pNextScene = static_cast<CCScene*>(m_pobScenesStack->objectAtIndex(c - 1));
    }
}

void CCDirector::popToSceneStackLevel(int level) {
    CCAssert(m_pRunningScene, "A running Scene is needed");
    int c = (int)m_pobScenesStack->count();
    // Level 0 ends the director, and a level at or above the current depth changes nothing.
    if (level == 0) {
        end();
        return;
    }
    if (level >= c) return;
    // Scenes above the kept level leave the stage and are cleaned up now.
    while (c > level) {
        CCScene* current = static_cast<CCScene*>(m_pobScenesStack->lastObject());
        // Only a scene that is running gets the exit calls; every removed scene is cleaned up.
        if (current->isRunning()) {
            current->onExitTransitionDidStart();
            current->onExit();
        }
        current->cleanup();
        m_pobScenesStack->removeLastObject();
        --c;
    }
    m_pNextScene = static_cast<CCScene*>(m_pobScenesStack->lastObject());
    // Cleanup stays off because the former top scene was already cleaned up in the loop above.
    m_bSendCleanupToScene = false;
}

// Without a transition the old scene's onExit runs before the new scene's
// onEnter; a transition scene drives those calls itself.
void CCDirector::setNextScene() {
    // Both flags are read before the swap, because m_pRunningScene and m_pNextScene change below.
    const bool runningIsTransition = m_pRunningScene && m_pRunningScene->isTransition();
    const bool newIsTransition = m_pNextScene && m_pNextScene->isTransition();
    if (!newIsTransition && m_pRunningScene) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        // The cleanup flag is set only for replaceScene and popScene, so a scene that was pushed
        // over keeps its state.
        if (m_bSendCleanupToScene) m_pRunningScene->cleanup();
    }
    // The director holds one reference to the running scene: the old one is released and the new
    // one retained.
    CC_SAFE_RELEASE(m_pRunningScene);
    m_pRunningScene = m_pNextScene;
    // Relies on drawScene calling this only when m_pNextScene is non-null.
    m_pNextScene->retain();
    m_pNextScene = 0;
    // When the old scene was a transition, it has already entered the new scene itself.
    if (!runningIsTransition && m_pRunningScene) {
        m_pRunningScene->onEnter();
        m_pRunningScene->onEnterTransitionDidFinish();
    }
}

// ---- frames --------------------------------------------------------------------

void CCDirector::pause() {
    if (m_bPaused) return;
    // Example: an interval of 1/60 becomes 0.25 while paused, and resume restores 1/60.
    m_dOldAnimationInterval = m_dAnimationInterval;
    // Paused, the loop only needs to wake a few times a second.
    m_dAnimationInterval = 1 / 4.0;
    m_bPaused = true;
}

void CCDirector::resume() {
    if (!m_bPaused) return;
    m_dAnimationInterval = m_dOldAnimationInterval;
    m_bPaused = false;
    // The first frame after a resume counts zero time, so the time spent paused is not applied as
    // one big step.
    m_fDeltaTime = 0;
    m_bNextDeltaTimeZero = true;
}

void CCDirector::startAnimation() {
    m_bInvalid = false;
    // A negative m_lastUpdate makes the first frame's delta zero.
    m_lastUpdate = -1;
}

void CCDirector::calculateDeltaTime() {
    // Seconds taken from SDL's high-resolution counter.
    const double now = SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency();
    // A fixed delta wins even over a pending zero-delta request.
    if (m_fFixedDeltaTime > 0) {
        m_fDeltaTime = m_fFixedDeltaTime;
    } else if (m_bNextDeltaTimeZero || m_lastUpdate < 0) {
        m_fDeltaTime = 0;
    } else {
        // A long stall (a breakpoint, a suspended window) counts as one frame.
        m_fDeltaTime = std::max(0.0f, (float)(now - m_lastUpdate));
        // Example: a 0.5 s gap is counted as 1/60 s (about 0.0167), while a 0.15 s gap is kept as
        // is.
        if (m_fDeltaTime > 0.2f) m_fDeltaTime = 1 / 60.0f;
    }
    // The zero-delta request applies to a single frame only.
    m_bNextDeltaTimeZero = false;
    m_lastUpdate = now;
}

void CCDirector::drawScene() {
    calculateDeltaTime();
    // While paused, the scheduler and the actions it drives stand still, but the scene is still
    // drawn.
    if (!m_bPaused) m_pScheduler->update(m_fDeltaTime);
    // Depth only matters while the depth test is on, and each clipping node
    // clears its own stencil bit before use: clearing either buffer every
    // frame regardless is a full-window pass for nothing.
    if (m_pobOpenGLView) glClear(m_bDepthTest ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    // The scene change comes after the scheduler update and before visit, so the new scene is
    // drawn in this same frame.
    if (m_pNextScene) setNextScene();
    // The push and pop leave the modelview matrix the same for the next frame.
    kmGLPushMatrix();
    if (m_pRunningScene) m_pRunningScene->visit();
    if (m_pNotificationNode) m_pNotificationNode->visit();
    kmGLPopMatrix();
    // Batched draws are flushed before the buffer swap so they appear in this frame.
    CCRenderer::sharedRenderer()->flush();
    ++m_uTotalFrames;
    if (m_pobOpenGLView) m_pobOpenGLView->swapBuffers();
    m_fSecondsPerFrame = m_fDeltaTime;
}

void CCDirector::mainLoop() {
    // A pending purge takes the place of drawing for that frame.
    if (m_bPurgeDirecotorInNextLoop) {
        m_bPurgeDirecotorInNextLoop = false;
        purgeDirector();
    } else if (!m_bInvalid) {
        drawScene();
        // The pool is popped only after a frame is drawn; purgeDirector pops it on its own path.
        CCPoolManager::sharedPoolManager()->pop();
    }
}

void CCDirector::purgeCachedData() {
    CCLabelBMFont::purgeCachedData();
    if (m_pobOpenGLView) CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

void CCDirector::purgeDirector() {
    // Touch delegates are removed before the scene's exit calls run.
    m_pTouchDispatcher->removeAllDelegates();
    if (m_pRunningScene) {
        m_pRunningScene->onExitTransitionDidStart();
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        // Matches the retain taken in setNextScene.
        m_pRunningScene->release();
    }
    m_pRunningScene = 0;
    m_pNextScene = 0;
    m_pobScenesStack->removeAllObjects();
    stopAnimation();
    CCPoolManager::sharedPoolManager()->pop();
    // runWithScene clears this flag and reopens the view, so the director can be started again.
    m_bEnded = true;
    if (m_pobOpenGLView) m_pobOpenGLView->end();
}

} // namespace cocos2d
