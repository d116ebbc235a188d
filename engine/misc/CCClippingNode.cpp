/*
 * A node whose children are drawn only inside (or, when inverted, only outside) the shape its
 * stencil node draws. visit draws the stencil into one stencil-buffer bit for each nesting level,
 * then draws the children with a test that requires this level's bit and all outer bits. The
 * stencil is not a child, so the enter and exit callbacks are passed to it by hand. The file-wide
 * depth counter is shared by all clipping nodes and must rise and fall in step with nested visit
 * calls.
 */
#include "CCClippingNode.h"

#include "CCArray.h"
#include "CCGLProgram.h"
#include "CCRenderer.h"
#include "kmGL.h"

#include <GLES2/gl2.h>

namespace cocos2d {

namespace {
// Nesting depth of clipping nodes being drawn; each level owns one stencil bit.
int s_layer = -1;

// The program is set on the node and on every descendant, since a stencil may be built from
// several drawn nodes.
void setProgramRecursive(CCNode* node, CCGLProgram* program) {
    node->setShaderProgram(program);
    if (CCArray* children = node->getChildren())
        for (unsigned i = 0; i < children->count(); ++i)
            setProgramRecursive(static_cast<CCNode*>(children->objectAtIndex(i)), program);
}
} // namespace

CCClippingNode::~CCClippingNode() { CC_SAFE_RELEASE(m_pStencil); }

CCClippingNode* CCClippingNode::create() { return create(nullptr); }

CCClippingNode* CCClippingNode::create(CCNode* stencil) {
    auto* node = new CCClippingNode();
    if (!node->init(stencil)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool CCClippingNode::init() { return init(nullptr); }

bool CCClippingNode::init(CCNode* stencil) {
    if (!CCNode::init()) return false;
    setStencil(stencil);
    m_fAlphaThreshold = 1;
    m_bInverted = false;
    return true;
}

void CCClippingNode::setStencil(CCNode* stencil) {
    CC_SAFE_RETAIN(stencil);
    CC_SAFE_RELEASE(m_pStencil);
    m_pStencil = stencil;
}

// The stencil enters after this node and exits before it, mirroring the order of the node's own
// children.
void CCClippingNode::onEnter() {
    CCNode::onEnter();
    if (m_pStencil) m_pStencil->onEnter();
}

void CCClippingNode::onEnterTransitionDidFinish() {
    CCNode::onEnterTransitionDidFinish();
    if (m_pStencil) m_pStencil->onEnterTransitionDidFinish();
}

void CCClippingNode::onExitTransitionDidStart() {
    if (m_pStencil) m_pStencil->onExitTransitionDidStart();
    CCNode::onExitTransitionDidStart();
}

void CCClippingNode::onExit() {
    if (m_pStencil) m_pStencil->onExit();
    CCNode::onExit();
}

void CCClippingNode::visit() {
    if (!isVisible()) return;
    // With no visible stencil there is no shape. A normal clip draws nothing, and an inverted clip
    // draws its children unclipped.
    if (!m_pStencil || !m_pStencil->isVisible()) {
        // Nothing to draw through: an inverted clip shows everything.
        if (m_bInverted) CCNode::visit();
        return;
    }
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    // With 8 stencil bits the first level uses bit 0 and the eighth uses bit 7. A ninth level
    // finds s_layer + 1 = 8, which is not below 8, so it draws unclipped.
    if (s_layer + 1 >= stencilBits) {
        CCLog("CCClippingNode: no stencil bit left, drawing unclipped");
        CCNode::visit();
        return;
    }
    CCRenderer* renderer = CCRenderer::sharedRenderer();
    // Flushing sends draws queued under the previous stencil state before that state changes.
    renderer->flush();
    ++s_layer;
    const GLuint maskLayer = 1u << s_layer;
    // For s_layer 2 the mask is 4, and the "less or equal" mask is 4|3 = 7, covering this bit and
    // all outer ones.
    const GLuint maskLayerLe = maskLayer | (maskLayer - 1);

    GLboolean wasEnabled = glIsEnabled(GL_STENCIL_TEST);
    GLint writeMask, func, ref, valueMask, fail, passDepthFail, passDepthPass, clearValue;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &writeMask);
    glGetIntegerv(GL_STENCIL_FUNC, &func);
    glGetIntegerv(GL_STENCIL_REF, &ref);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &valueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &fail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &passDepthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &passDepthPass);
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &clearValue);
    GLboolean depthWrite;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);

    // This level's bit: cleared (set when inverted) everywhere, then set
    // (cleared) where the stencil draws. No colour is written meanwhile.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(maskLayer);
    glDepthMask(GL_FALSE);
    glClearStencil(m_bInverted ? static_cast<GLint>(maskLayer) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // GL_NEVER makes every stencil fragment fail, so no colour is written. The fail operation then
    // sets this level's bit (REPLACE with ref) or clears it (ZERO when inverted).
    glStencilFunc(GL_NEVER, maskLayer, maskLayer);
    glStencilOp(m_bInverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    // With a threshold below 1, the stencil's nodes use the alpha-test program with the threshold
    // as its uniform. Fragments that program discards never reach the stencil test and leave the
    // bit unchanged.
    if (m_fAlphaThreshold < 1) {
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
        program->use();
        program->setUniformLocationWith1f(program->getUniformLocationForName(kCCUniformAlphaTestValue),
                                          m_fAlphaThreshold);
        setProgramRecursive(m_pStencil, program);
    }
    // The stencil is drawn under this node's transform, so it uses the children's coordinate
    // space.
    pushModelView();
    m_pStencil->visit();
    kmGLPopMatrix();
    renderer->flush();

    // Children draw where this level's bit and every outer level's bit are set.
    glDepthMask(depthWrite);
    // Inside level 2, pixels must hold all of bits 0 to 2 (the value 7) to pass.
    glStencilFunc(GL_EQUAL, maskLayerLe, maskLayerLe);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    CCNode::visit();
    renderer->flush();

    // The saved stencil state is restored and the depth counter is lowered, so an outer clipping
    // node continues with its own bit.
    glStencilFunc(func, ref, valueMask);
    glStencilOp(fail, passDepthFail, passDepthPass);
    glStencilMask(writeMask);
    glClearStencil(clearValue);
    if (!wasEnabled) glDisable(GL_STENCIL_TEST);
    --s_layer;
}

} // namespace cocos2d
