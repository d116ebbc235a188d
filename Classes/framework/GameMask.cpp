#include "framework/GameMask.h"

#include "CCRenderer.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"

using namespace cocos2d;

CGameMask* CGameMask::create(int width, int height) {
    return velkor::createNodeWith<CGameMask>(&CGameMask::initWithSize, width, height);
}

bool CGameMask::initWithSize(int width, int height) {
    if (!CCNode::init()) return false;
    m_width = width;
    m_height = height;
    return true;
}

void CGameMask::visit() {
    if (m_width < 1 || m_height < 1 || !getParent()) {
        CCNode::visit();
        return;
    }
    const CCPoint anchor = getAnchorPoint();
    const CCPoint origin(getPositionX() - anchor.x * m_width, getPositionY() - anchor.y * m_height);
    const CCPoint world = getParent()->convertToWorldSpace(origin);
    const float s = velkor::CGameAdapt::getInstance()->getScale();
    // Drawing is batched: what was queued before must not be clipped, and what
    // the children queue must be drawn before the test goes off.
    CCRenderer::sharedRenderer()->flush();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(world.x * s), static_cast<GLint>(world.y * s), static_cast<GLsizei>(m_width * s),
              static_cast<GLsizei>(m_height * s));
    CCNode::visit();
    CCRenderer::sharedRenderer()->flush();
    glDisable(GL_SCISSOR_TEST);
}
