/*
 * Defines the zero constants, the point and rectangle math that is not inline, and parsers for the
 * brace text forms. The parsers use sscanf with spaces in the format, so any whitespace around the
 * braces and commas is accepted.
 */
#include "CCGeometry.h"

#include <cstdio>

namespace cocos2d {

const CCPoint CCPointZero(0, 0);
const CCSize CCSizeZero(0, 0);
const CCRect CCRectZero(0, 0, 0, 0);

float CCPoint::getLength() const { return std::sqrt(x * x + y * y); }

CCPoint CCPoint::normalize() const {
    const float len = getLength();
    // A zero-length vector gives (1, 0) rather than dividing by zero.
    return len == 0 ? CCPoint(1, 0) : *this / len;
}

CCPoint CCPoint::rotateByAngle(const CCPoint& pivot, float angle) const {
    // Moves the point to the pivot's frame, rotates it by a unit vector and moves it back.
    // Example: (2,0) around (1,0) by pi/2 gives (1,1).
    return pivot + (*this - pivot).rotate(forAngle(angle));
}

// The 2.x rectangle test is inclusive on all four edges.
bool CCRect::containsPoint(const CCPoint& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool CCRect::intersectsRect(const CCRect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
             getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

// Malformed text yields zeros, as the 2.x parsers do.
CCPoint CCPointFromString(const char* text) {
    float x = 0, y = 0;
    // Example: "{3, 4}" gives (3,4), while "{3}" matches only one value and gives zero.
    if (text && std::sscanf(text, " { %f , %f }", &x, &y) == 2) return CCPoint(x, y);
    return CCPointZero;
}

CCSize CCSizeFromString(const char* text) {
    const CCPoint p = CCPointFromString(text);
    return CCSize(p.x, p.y);
}

CCRect CCRectFromString(const char* text) {
    float x = 0, y = 0, w = 0, h = 0;
    if (text && std::sscanf(text, " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) == 4)
        return CCRect(x, y, w, h);
    return CCRectZero;
}

} // namespace cocos2d
