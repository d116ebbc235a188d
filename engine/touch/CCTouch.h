#ifndef VELKOR_ENGINE_CCTOUCH_H
#define VELKOR_ENGINE_CCTOUCH_H

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

// One finger. The view keeps points in view space (design points, y down);
// the getters without "InView" return GL points (y up).
class CCTouch : public CCObject {
public:
    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    CCPoint getStartLocation() const;
    CCPoint getDelta() const { return getLocation() - getPreviousLocation(); }
    CCPoint getLocationInView() const { return m_point; }
    CCPoint getPreviousLocationInView() const { return m_prevPoint; }
    CCPoint getStartLocationInView() const { return m_startPoint; }

    void setTouchInfo(int id, float x, float y);
    int getID() const { return m_nId; }

private:
    int m_nId = 0;
    bool m_startPointCaptured = false;
    CCPoint m_startPoint;
    CCPoint m_point;
    CCPoint m_prevPoint;
};

class CCEvent : public CCObject {};

} // namespace cocos2d

#endif
