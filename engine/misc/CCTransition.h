#ifndef VELKOR_ENGINE_CCTRANSITION_H
#define VELKOR_ENGINE_CCTRANSITION_H

#include "CCScene.h"

namespace cocos2d {

// A scene that plays for a duration between the running (out) scene and
// the incoming (in) scene, then makes the director run the in scene.
//
// Enter and exit order: when the transition starts, the out scene gets
// onExitTransitionDidStart and the in scene onEnter (before the out scene
// has left); when it ends, the out scene gets onExit (and cleanup when the
// director sends it) and the in scene onEnterTransitionDidFinish. Touches
// are not dispatched while it plays.
class CCTransitionScene : public CCScene {
public:
    CCTransitionScene();
    ~CCTransitionScene() override;
    static CCTransitionScene* create(float duration, CCScene* scene);
    virtual bool initWithDuration(float duration, CCScene* scene);
    bool isTransition() const override { return true; }

    void draw() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    // Called when the effect has run: shows the in scene and hands it to the director.
    void finish();
    void hideOutShowIn();

protected:
    // Which scene is drawn on top; the in scene by default.
    virtual void sceneOrder();
    void setNewScene(float dt);

    CCScene* m_pInScene = nullptr;
    CCScene* m_pOutScene = nullptr;
    float m_fDuration = 0;
    bool m_bIsInSceneOnTop = true;
    bool m_bIsSendCleanupToScene = false;
};

// The out scene splits into columns that slide up and down alternately off
// the window in the first half; the in scene's columns slide back in the second.
class CCTransitionSplitCols : public CCTransitionScene {
public:
    static CCTransitionSplitCols* create(float duration, CCScene* scene);
    void onEnter() override;
    void visit() override;
    void update(float dt) override;

protected:
    virtual int strips() const { return 3; }
    virtual bool rows() const { return false; }

    float m_fElapsed = 0;
};

// The same with rows that slide left and right.
class CCTransitionSplitRows : public CCTransitionSplitCols {
public:
    static CCTransitionSplitRows* create(float duration, CCScene* scene);

protected:
    bool rows() const override { return true; }
};

} // namespace cocos2d

#endif
