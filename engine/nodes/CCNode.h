/*
 * Declares the scene-graph node, the rgba cascade helpers and the RGBA mixin template. CCNode
 * keeps its transform inputs as plain fields with dirty flags, and rebuilds the cached affine
 * transform, its inverse and the model-view from them on demand. Children live in a retained array
 * sorted by z and arrival, and life-cycle calls run down that tree. CCRGBANode adds real and
 * displayed colour and opacity to any node class, and when cascading is on it pushes displayed
 * values to RGBA children through the rgba functions.
 */
#ifndef VELKOR_ENGINE_CCNODE_H
#define VELKOR_ENGINE_CCNODE_H

#include "CCAffineTransform.h"
#include "CCArray.h"
#include "CCGLProgram.h"
#include "CCProtocols.h"
#include "SlabAllocator.h"
#include "ccTypes.h"
#include "kmGL.h"

namespace cocos2d {

class CCCamera;
class CCAction;
class CCActionManager;
class CCScheduler;
class CCTouch;

// Value for untagged nodes; tag lookups assert that it is not passed.
enum { kCCNodeTagInvalid = -1 };
enum { kCCNodeOnEnter, kCCNodeOnExit, kCCNodeOnEnterTransitionDidFinish, kCCNodeOnExitTransitionDidStart,
       kCCNodeOnCleanup };

// The scene-graph node. Children are kept by z-order, then by the order they
// arrived in; those below zero are drawn before the node itself.
class CCNode : public CCObject {
public:
    CC_SLAB_ALLOCATED
    CCNode();
    virtual ~CCNode();

    CREATE_FUNC(CCNode);
    virtual bool init() { return true; }

    // Also re-sorts the node within its parent.
    virtual void setZOrder(int zOrder);
    // Sets the field alone with no re-sort; insertion uses it to avoid recursing back into
    // reorderChild.
    virtual void _setZOrder(int z) { m_nZOrder = z; }
    virtual int getZOrder() { return m_nZOrder; }
    // Only the model-view uses vertex z, so the affine transform stays valid.
    virtual void setVertexZ(float vertexZ) { m_fVertexZ = vertexZ; m_bModelViewDirty = true; }
    virtual float getVertexZ() { return m_fVertexZ; }

    virtual void setScaleX(float fScaleX);
    virtual float getScaleX() { return m_fScaleX; }
    virtual void setScaleY(float fScaleY);
    virtual float getScaleY() { return m_fScaleY; }
    virtual void setScale(float scale);
    virtual float getScale();

    virtual void setPosition(const CCPoint& position);
    virtual const CCPoint& getPosition() { return m_obPosition; }
    virtual void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
    virtual void getPosition(float* x, float* y) { *x = m_obPosition.x; *y = m_obPosition.y; }
    virtual void setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
    virtual float getPositionX() { return m_obPosition.x; }
    virtual void setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
    virtual float getPositionY() { return m_obPosition.y; }

    virtual void setSkewX(float fSkewX);
    virtual float getSkewX() { return m_fSkewX; }
    virtual void setSkewY(float fSkewY);
    virtual float getSkewY() { return m_fSkewY; }

    // The anchor is a fraction of the content size, (0.5, 0.5) being the centre; the points
    // version is kept in step by this setter and setContentSize.
    virtual void setAnchorPoint(const CCPoint& anchorPoint);
    virtual const CCPoint& getAnchorPoint() { return m_obAnchorPoint; }
    virtual const CCPoint& getAnchorPointInPoints() { return m_obAnchorPointInPoints; }
    virtual void setContentSize(const CCSize& contentSize);
    virtual const CCSize& getContentSize() const { return m_obContentSize; }

    // Visibility gates drawing only; actions and schedules keep running.
    virtual void setVisible(bool visible) { m_bVisible = visible; }
    virtual bool isVisible() { return m_bVisible; }

    virtual void setRotation(float fRotation);
    virtual float getRotation();
    virtual void setRotationX(float fRotaionX);
    virtual float getRotationX() { return m_fRotationX; }
    virtual void setRotationY(float fRotationY);
    virtual float getRotationY() { return m_fRotationY; }

    // Overwritten whenever the node is inserted or reordered in a parent.
    virtual void setOrderOfArrival(unsigned int uOrderOfArrival) { m_uOrderOfArrival = uOrderOfArrival; }
    virtual unsigned int getOrderOfArrival() { return m_uOrderOfArrival; }
    virtual void setGLServerState(ccGLServerState glServerState) { m_eGLServerState = glServerState; }
    virtual ccGLServerState getGLServerState() { return m_eGLServerState; }

    // When true, position places the lower-left corner instead of the anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() { return m_bIgnoreAnchorPointForPosition; }

    // Children.
    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    // Asserts on null or an already-parented child and enters the child at once if this node is
    // running.
    virtual void addChild(CCNode* child, int zOrder, int tag);
    CCNode* getChildByTag(int tag);
    // Null until the first child is added.
    virtual CCArray* getChildren() { return m_pChildren; }
    unsigned int getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }
    // Only stores the pointer; it does not touch the parent's child list.
    virtual void setParent(CCNode* parent) { m_pParent = parent; }
    virtual CCNode* getParent() { return m_pParent; }
    // The overloads without a flag pass true, so they also stop the removed node's actions and
    // schedules.
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child) { removeChild(child, true); }
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag) { removeChildByTag(tag, true); }
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Does nothing if the child is not one of this node's children.
    virtual void reorderChild(CCNode* child, int zOrder);
    // A stable sort by z alone that also clears the reorder flag.
    virtual void sortAllChildren();

    virtual int getTag() const { return m_nTag; }
    virtual void setTag(int nTag) { m_nTag = nTag; }
    virtual void* getUserData() { return m_pUserData; }
    virtual void setUserData(void* pUserData) { m_pUserData = pUserData; }
    virtual CCObject* getUserObject() { return m_pUserObject; }
    virtual void setUserObject(CCObject* pUserObject);

    virtual CCGLProgram* getShaderProgram() { return m_pShaderProgram; }
    virtual void setShaderProgram(CCGLProgram* pShaderProgram);
    // Created on first use; having a camera changes how visit places this node.
    virtual CCCamera* getCamera();

    // Life cycle on the stage.
    virtual bool isRunning() { return m_bRunning; }
    // onEnter enters the children before resuming this node, while onExit pauses this node before
    // its children exit.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    virtual void cleanup();

    // Drawing.
    virtual void draw() {}
    // Draws negative-z children, then draw, then the rest, all under this node's model-view.
    virtual void visit();
    // Given in the parent's space.
    CCRect boundingBox();

    // Actions.
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCActionManager* getActionManager() { return m_pActionManager; }
    // Starts paused on a node that is not running; returns the same action.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions();

    // Scheduling.
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler() { return m_pScheduler; }
    bool isScheduled(SEL_SCHEDULE selector);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // The interval must be non-negative; the selector stays paused until the node runs.
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void schedule(SEL_SCHEDULE selector, float interval);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void resumeSchedulerAndActions();
    void pauseSchedulerAndActions();
    // Empty by default; scheduleUpdate makes the scheduler call it.
    void update(float delta) override { CC_UNUSED_PARAM(delta); }

    // Transforms.
    void transform();
    void transformAncestors();
    virtual CCAffineTransform nodeToParentTransform();
    virtual CCAffineTransform parentToNodeTransform();
    // Not cached: each call walks every ancestor.
    virtual CCAffineTransform nodeToWorldTransform();
    virtual CCAffineTransform worldToNodeTransform();
    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    // The AR variants measure from the anchor in points instead of the lower-left corner.
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);
    // Combined after the node's own transform in the cached result.
    void setAdditionalTransform(const CCAffineTransform& additionalTransform);

protected:
    void childrenAlloc();
    void insertChild(CCNode* child, int z);
    void detachChild(CCNode* child, bool doCleanup);
    // The additional transform keeps its own flag, which this leaves alone.
    void setDirty() { m_bTransformDirty = m_bInverseDirty = m_bModelViewDirty = true; }
    // A node's model-view: the parent's times its transform at vertex z.
    static void multiplyAffine(kmMat4* __restrict out, const kmMat4& __restrict parent, const CCAffineTransform& t,
                               float z);
    // Pushes this node's model-view (the parent's times this node's transform),
    // computed again only when this node's transform or the parent's matrix
    // changed since the last visit.
    void pushModelView();

    // What an action changes every frame (position, rotation, scale, the
    // dirty flags) and what every visit checks first share the node's first
    // cache line with the reference count; the rest of what a visit reads
    // fills the second.
    bool m_bVisible = true;
    bool m_bTransformDirty = true;
    bool m_bInverseDirty = true;
    // Separate from m_bTransformDirty, which any transform query clears: this
    // one is only cleared once the model-view has been computed again.
    bool m_bModelViewDirty = true;
    // Set only by setAdditionalTransform; it tells nodeToParentTransform to append the additional
    // transform.
    bool m_bAdditionalTransformDirty = false;
    bool m_bIgnoreAnchorPointForPosition = false;
    // When set, the next visit sorts the children before drawing.
    bool m_bReorderChildDirty = false;
    // True between onEnter and onExit; decides whether added children enter and whether new
    // actions and schedules start paused.
    bool m_bRunning = false;
    int m_nZOrder = 0;
    float m_fRotationX = 0, m_fRotationY = 0;
    float m_fScaleX = 1, m_fScaleY = 1;
    // Where the anchor sits in the parent, or the lower-left corner when the anchor is ignored for
    // position.
    CCPoint m_obPosition;
    float m_fVertexZ = 0;
    // A retained array created with the first child.
    CCArray* m_pChildren = 0;
    // Owned; null until getCamera is called.
    CCCamera* m_pCamera = 0;
    CCGLProgram* m_pShaderProgram = 0;
    float m_fSkewX = 0, m_fSkewY = 0;
    CCPoint m_obAnchorPointInPoints;
    CCAffineTransform m_sTransform;
    // Stamp of the last computed model-view, compared by the children.
    kmGLStamp m_uModelViewStamp = 0;
    // The parent's stamp when m_sModelView was last computed; a mismatch forces a recompute.
    kmGLStamp m_uParentStamp = 0;
    kmMat4 m_sModelView;
    CCPoint m_obAnchorPoint;
    CCSize m_obContentSize;
    CCAffineTransform m_sAdditionalTransform;
    CCAffineTransform m_sInverse;
    // Not retained; the parent clears it on detach and in its destructor.
    CCNode* m_pParent = 0;
    int m_nTag = kCCNodeTagInvalid;
    // The node neither retains nor frees this, unlike m_pUserObject.
    void* m_pUserData = 0;
    CCObject* m_pUserObject = 0;
    ccGLServerState m_eGLServerState = 0;
    // Taken from a global counter on each insertion.
    unsigned int m_uOrderOfArrival = 0;
    // Both are retained from the director at construction and released in the destructor.
    CCScheduler* m_pScheduler = 0;
    CCActionManager* m_pActionManager = 0;
};

// The colour/opacity cascade shared by every RGBA node family: a node's
// displayed value is its own value scaled by its parent's displayed value.
namespace rgba {
// Returns 255 when the parent is not RGBA or does not cascade opacity.
GLubyte parentOpacity(CCNode* parent);
ccColor3B parentColor(CCNode* parent);
ccColor3B multiply(const ccColor3B& real, const ccColor3B& parent);
// Calls updateDisplayedOpacity on each RGBA child.
void cascadeOpacity(CCNode* node, GLubyte displayed);
void cascadeColor(CCNode* node, const ccColor3B& displayed);
} // namespace rgba

// Colour and opacity that can cascade to the children, on top of any node class.
template <class Base>
class CCRGBANode : public Base, public CCRGBAProtocol {
public:
    bool init() override {
        // Resets real and displayed values to opaque white with cascading off before the base init
        // runs.
        _displayedOpacity = _realOpacity = 255;
        _displayedColor = _realColor = ccWHITE;
        _cascadeOpacityEnabled = _cascadeColorEnabled = false;
        return Base::init();
    }

    GLubyte getOpacity() override { return _realOpacity; }
    GLubyte getDisplayedOpacity() override { return _displayedOpacity; }
    void setOpacity(GLubyte opacity) override {
        _displayedOpacity = _realOpacity = opacity;
        // With cascading off, displayed equals real and the children are not updated.
        if (_cascadeOpacityEnabled) updateDisplayedOpacity(rgba::parentOpacity(this->m_pParent));
    }
    void updateDisplayedOpacity(GLubyte parentOpacity) override {
        // Example: real 128 under parent 128 gives 128*128/255 = 64.25, stored as 64.
        _displayedOpacity = (GLubyte)(_realOpacity * parentOpacity / 255.0);
        // Only a cascading node passes its value on, so the chain stops at the first node with
        // cascading off.
        if (_cascadeOpacityEnabled) rgba::cascadeOpacity(this, _displayedOpacity);
    }
    bool isCascadeOpacityEnabled() override { return _cascadeOpacityEnabled; }
    // Changing the flag alone recomputes no displayed value.
    void setCascadeOpacityEnabled(bool enabled) override { _cascadeOpacityEnabled = enabled; }

    const ccColor3B& getColor() override { return _realColor; }
    const ccColor3B& getDisplayedColor() override { return _displayedColor; }
    void setColor(const ccColor3B& color) override {
        _displayedColor = _realColor = color;
        if (_cascadeColorEnabled) updateDisplayedColor(rgba::parentColor(this->m_pParent));
    }
    void updateDisplayedColor(const ccColor3B& parentColor) override {
        _displayedColor = rgba::multiply(_realColor, parentColor);
        if (_cascadeColorEnabled) rgba::cascadeColor(this, _displayedColor);
    }
    bool isCascadeColorEnabled() override { return _cascadeColorEnabled; }
    void setCascadeColorEnabled(bool enabled) override { _cascadeColorEnabled = enabled; }

    // Opacity never premultiplies the colour here, and the argument is ignored.
    void setOpacityModifyRGB(bool bValue) override { CC_UNUSED_PARAM(bValue); }
    bool isOpacityModifyRGB() override { return false; }

protected:
    GLubyte _displayedOpacity = 255, _realOpacity = 255;
    ccColor3B _displayedColor = ccWHITE, _realColor = ccWHITE;
    bool _cascadeColorEnabled = false, _cascadeOpacityEnabled = false;
};

class CCNodeRGBA : public CCRGBANode<CCNode> {
public:
    CREATE_FUNC(CCNodeRGBA);
};

} // namespace cocos2d

#endif
