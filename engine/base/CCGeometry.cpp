#include "CCGeometry.h"

#include <cmath>

namespace cocos2d {

float CCPoint::getLength() const { return std::sqrt(x * x + y * y); }

// The 2.x rectangle test is inclusive on all four edges.
bool CCRect::containsPoint(const CCPoint& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
             getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

} // namespace cocos2d
