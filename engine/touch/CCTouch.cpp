/*
 * Stores a touch's current, previous and first positions in view space, and converts each to GL
 * space through the shared director when it is read.
 */
#include "CCTouch.h"

#include "CCDirector.h"

namespace cocos2d {

static CCPoint toGL(const CCPoint& p) { return CCDirector::sharedDirector()->convertToGL(p); }

CCPoint CCTouch::getLocation() const { return toGL(m_point); }
CCPoint CCTouch::getPreviousLocation() const { return toGL(m_prevPoint); }
CCPoint CCTouch::getStartLocation() const { return toGL(m_startPoint); }

void CCTouch::setTouchInfo(int id, float x, float y) {
    m_nId = id;
    // The old point becomes the previous one before the new point is stored.
    m_prevPoint = m_point;
    m_point = CCPoint(x, y);
    // On the first call all three points equal the new one, so the first delta is zero.
    if (!m_startPointCaptured) {
        m_startPoint = m_point;
        m_prevPoint = m_point;
        m_startPointCaptured = true;
    }
}

} // namespace cocos2d
