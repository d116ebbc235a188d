/*
 * Runs a scene change as a transition scene that holds the outgoing and incoming scenes and draws
 * both. initWithDuration retains both; the outgoing one is the running scene, or a fresh empty
 * scene when none runs. onEnter turns touch dispatch off and starts both scenes' lifecycle, and
 * subclasses animate until they call finish. finish resets both scenes and schedules setNewScene,
 * which hands the incoming scene to the director. The split transitions slide strips of one scene
 * through scissor bands and swap to the other scene halfway through.
 */
#include "CCTransition.h"

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCRenderer.h"
#include "CCTouchDispatcher.h"
#include "kmGL.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace cocos2d {

namespace {
template <class T>
T* makeTransition(float duration, CCScene* scene) {
    // Shared by the create functions: a failed init deletes the object and returns null, and a
    // successful one is autoreleased.
    T* t = new T();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}
} // namespace

CCTransitionScene::CCTransitionScene() = default;

CCTransitionScene::~CCTransitionScene() {
    CC_SAFE_RELEASE(m_pInScene);
    CC_SAFE_RELEASE(m_pOutScene);
}

CCTransitionScene* CCTransitionScene::create(float duration, CCScene* scene) {
    return makeTransition<CCTransitionScene>(duration, scene);
}

bool CCTransitionScene::initWithDuration(float duration, CCScene* scene) {
    if (!scene || !CCScene::init()) return false;
    m_fDuration = duration;
    m_pInScene = scene;
    m_pInScene->retain();
    // The outgoing scene is whatever the director runs now; without one, an empty scene is used,
    // so draw and the lifecycle calls always have two scenes.
    m_pOutScene = CCDirector::sharedDirector()->getRunningScene();
    if (!m_pOutScene) {
        m_pOutScene = CCScene::create();
    }
    m_pOutScene->retain();
    // The same scene on both sides is refused; both references were already retained, and the
    // destructor releases them.
    if (m_pInScene == m_pOutScene) {
        CCLog("CCTransitionScene: the incoming scene is the running scene");
        return false;
    }
    sceneOrder();
    return true;
}

void CCTransitionScene::sceneOrder() { m_bIsInSceneOnTop = true; }

void CCTransitionScene::draw() {
    CCScene::draw();
    // The scene visited last is drawn on top; the base class puts the incoming scene there.
    if (m_bIsInSceneOnTop) {
        m_pOutScene->visit();
        m_pInScene->visit();
    } else {
        m_pInScene->visit();
        m_pOutScene->visit();
    }
}

void CCTransitionScene::finish() {
    m_pInScene->setVisible(true);
    m_pInScene->setPosition(ccp(0, 0));
    m_pInScene->setScale(1);
    m_pInScene->setRotation(0);
    m_pOutScene->setVisible(false);
    m_pOutScene->setPosition(ccp(0, 0));
    m_pOutScene->setScale(1);
    m_pOutScene->setRotation(0);
    // The scene swap is deferred to a zero-interval schedule, so it runs on a later scheduler pass
    // rather than inside finish's caller.
    schedule(schedule_selector(CCTransitionScene::setNewScene), 0);
}

void CCTransitionScene::setNewScene(float) {
    unschedule(schedule_selector(CCTransitionScene::setNewScene));
    CCDirector* director = CCDirector::sharedDirector();
    // Stored so that cleanup can decide whether the outgoing scene is cleaned up too.
    m_bIsSendCleanupToScene = director->isSendCleanupToScene();
    director->replaceScene(m_pInScene);
    // finish hid the outgoing scene; it is made visible again after the replacement.
    m_pOutScene->setVisible(true);
}

void CCTransitionScene::hideOutShowIn() {
    m_pInScene->setVisible(true);
    m_pOutScene->setVisible(false);
}

void CCTransitionScene::onEnter() {
    CCScene::onEnter();
    // Touches stay off for the whole transition and are turned back on in onExit.
    CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(false);
    m_pOutScene->onExitTransitionDidStart();
    m_pInScene->onEnter();
}

void CCTransitionScene::onExit() {
    CCScene::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
    m_pOutScene->onExit();
    m_pInScene->onEnterTransitionDidFinish();
}

void CCTransitionScene::cleanup() {
    CCScene::cleanup();
    if (m_bIsSendCleanupToScene) m_pOutScene->cleanup();
}

// ---- split transitions

CCTransitionSplitCols* CCTransitionSplitCols::create(float duration, CCScene* scene) {
    return makeTransition<CCTransitionSplitCols>(duration, scene);
}

CCTransitionSplitRows* CCTransitionSplitRows::create(float duration, CCScene* scene) {
    return makeTransition<CCTransitionSplitRows>(duration, scene);
}

void CCTransitionSplitCols::onEnter() {
    CCTransitionScene::onEnter();
    // The incoming scene starts hidden, so the first half shows only the outgoing scene.
    m_pInScene->setVisible(false);
    m_fElapsed = 0;
    scheduleUpdate();
}

void CCTransitionSplitCols::update(float dt) {
    bool firstHalf = m_fElapsed < m_fDuration / 2;
    m_fElapsed += dt;
    // firstHalf is taken before dt is added, so the swap to the incoming scene happens once, on
    // the frame that crosses the half.
    if (firstHalf && m_fElapsed >= m_fDuration / 2) hideOutShowIn();
    if (m_fElapsed >= m_fDuration) {
        unscheduleUpdate();
        finish();
    }
}

// Each strip of the shown scene is drawn through its own scissor band,
// shifted along the strip by a distance that eases out to a full window
// length at the half and back to nothing at the end; neighbouring strips
// move in opposite directions.
void CCTransitionSplitCols::visit() {
    // With no duration, or once the transition is over, both scenes are drawn normally.
    if (m_fDuration <= 0 || m_fElapsed >= m_fDuration) {
        CCTransitionScene::visit();
        return;
    }
    float half = m_fDuration / 2;
    // t rises from 0 to 1 over the first half and falls back over the second, with a quadratic
    // ease in and out. Example: at an eighth of the duration t is 0.25 and eased is 0.125; at a
    // quarter both are 0.5.
    float t = m_fElapsed < half ? m_fElapsed / half : (m_fDuration - m_fElapsed) / half;
    float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    CCScene* shown = m_fElapsed < half ? m_pOutScene : m_pInScene;
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCRenderer* renderer = CCRenderer::sharedRenderer();
    // Batched geometry is flushed before the scissor is enabled and after each strip, so each
    // strip's draws are clipped to its own band.
    renderer->flush();
    glEnable(GL_SCISSOR_TEST);
    int n = strips();
    for (int i = 0; i < n; ++i) {
        // Even strips move one way and odd strips the other.
        float dir = (i % 2 == 0) ? 1.0f : -1.0f;
        kmGLPushMatrix();
        // When rows() is true the bands are horizontal and shift along x by up to the window
        // width; otherwise vertical bands shift along y by up to the window height.
        if (rows()) {
            float h = win.height / n;
            view->setScissorInPoints(0, h * i, win.width, h);
            kmGLTranslatef(dir * eased * win.width, 0, 0);
        } else {
            float w = win.width / n;
            view->setScissorInPoints(w * i, 0, w, win.height);
            kmGLTranslatef(0, dir * eased * win.height, 0);
        }
        shown->visit();
        renderer->flush();
        kmGLPopMatrix();
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace cocos2d
