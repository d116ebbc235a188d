/*
 * Declares float-based point, size and rectangle value types with arithmetic operators, and free
 * 2.x helper functions that forward to the members. A rectangle's origin is its minimum corner and
 * its size extends toward +x and +y. Points and sizes convert into each other only by explicit
 * constructors, and the string parsers are declared at the end.
 */
#ifndef VELKOR_ENGINE_CCGEOMETRY_H
#define VELKOR_ENGINE_CCGEOMETRY_H

#include <cmath>

namespace cocos2d {

// The forward declaration lets CCPoint declare a constructor from CCSize, which is defined at the
// first line after CCSize.
class CCSize;

class CCPoint {
public:
    float x = 0, y = 0;
    constexpr CCPoint() = default;
    constexpr CCPoint(float px, float py) : x(px), y(py) {}
    explicit CCPoint(const CCSize& s);
    void setPoint(float px, float py) { x = px; y = py; }
    bool equals(const CCPoint& o) const { return x == o.x && y == o.y; }
    // Inclusive box test. Example: for x = 1 and var = 0.1, o.x passes anywhere from 0.9 to 1.1,
    // and y is tested the same way.
    bool fuzzyEquals(const CCPoint& o, float var) const {
        return x - var <= o.x && o.x <= x + var && y - var <= o.y && o.y <= y + var;
    }
    CCPoint operator+(const CCPoint& o) const { return {x + o.x, y + o.y}; }
    CCPoint operator-(const CCPoint& o) const { return {x - o.x, y - o.y}; }
    CCPoint operator-() const { return {-x, -y}; }
    CCPoint operator*(float a) const { return {x * a, y * a}; }
    CCPoint operator/(float a) const { return {x / a, y / a}; }
    float getLength() const;
    float getLengthSq() const { return x * x + y * y; }
    float getDistance(const CCPoint& o) const { return (*this - o).getLength(); }
    float getDistanceSq(const CCPoint& o) const { return (*this - o).getLengthSq(); }
    // atan2 gives radians in -pi..pi; (0,1) gives pi/2.
    float getAngle() const { return std::atan2(y, x); }
    float dot(const CCPoint& o) const { return x * o.x + y * o.y; }
    // The z part of the 3D cross product: positive when o lies counterclockwise of this vector.
    float cross(const CCPoint& o) const { return x * o.y - y * o.x; }
    CCPoint normalize() const;
    // Complex multiplication: a unit o rotates by o's angle, and any other length also scales.
    // Example: (1,0) rotated by (0,1) gives (0,1).
    CCPoint rotate(const CCPoint& o) const { return {x * o.x - y * o.y, x * o.y + y * o.x}; }
    CCPoint rotateByAngle(const CCPoint& pivot, float angle) const;
    // Alpha 0 gives this point, 1 gives o and 0.5 the midpoint; values outside 0..1 extrapolate.
    CCPoint lerp(const CCPoint& o, float alpha) const { return *this * (1.f - alpha) + o * alpha; }
    // Unit vector at angle a in radians.
    static CCPoint forAngle(float a) { return {std::cos(a), std::sin(a)}; }
};

class CCSize {
public:
    float width = 0, height = 0;
    constexpr CCSize() = default;
    constexpr CCSize(float w, float h) : width(w), height(h) {}
    explicit CCSize(const CCPoint& p) : width(p.x), height(p.y) {}
    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const CCSize& o) const { return width == o.width && height == o.height; }
    CCSize operator+(const CCSize& o) const { return {width + o.width, height + o.height}; }
    CCSize operator-(const CCSize& o) const { return {width - o.width, height - o.height}; }
    CCSize operator*(float a) const { return {width * a, height * a}; }
    CCSize operator/(float a) const { return {width / a, height / a}; }
};

inline CCPoint::CCPoint(const CCSize& s) : x(s.width), y(s.height) {}

class CCRect {
public:
    CCPoint origin;
    CCSize size;
    CCRect() = default;
    CCRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    void setRect(float x, float y, float w, float h) { origin.setPoint(x, y); size.setSize(w, h); }
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    // A negative height puts max below min, so containsPoint fails for every y.
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const CCRect& o) const { return origin.equals(o.origin) && size.equals(o.size); }
    bool containsPoint(const CCPoint& p) const;
    bool intersectsRect(const CCRect& r) const;
};

extern const CCPoint CCPointZero;
extern const CCSize CCSizeZero;
extern const CCRect CCRectZero;

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
// The casts let integer arguments build float-based types.
#define CCSizeMake(w, h) cocos2d::CCSize((float)(w), (float)(h))
#define CCRectMake(x, y, w, h) cocos2d::CCRect((float)(x), (float)(y), (float)(w), (float)(h))
#define CCPointMake(x, y) cocos2d::CCPoint((float)(x), (float)(y))

inline bool CCPointEqualToPoint(const CCPoint& a, const CCPoint& b) { return a.equals(b); }
inline bool CCSizeEqualToSize(const CCSize& a, const CCSize& b) { return a.equals(b); }
inline bool CCRectEqualToRect(const CCRect& a, const CCRect& b) { return a.equals(b); }

// The 2.x point helpers.
inline CCPoint ccpNeg(const CCPoint& v) { return -v; }
inline CCPoint ccpAdd(const CCPoint& a, const CCPoint& b) { return a + b; }
inline CCPoint ccpSub(const CCPoint& a, const CCPoint& b) { return a - b; }
inline CCPoint ccpMult(const CCPoint& v, float s) { return v * s; }
inline CCPoint ccpMidpoint(const CCPoint& a, const CCPoint& b) { return (a + b) * 0.5f; }
inline float ccpDot(const CCPoint& a, const CCPoint& b) { return a.dot(b); }
inline float ccpCross(const CCPoint& a, const CCPoint& b) { return a.cross(b); }
// Turns 90 degrees counterclockwise, so (1,0) becomes (0,1); ccpRPerp turns clockwise, so (1,0)
// becomes (0,-1).
inline CCPoint ccpPerp(const CCPoint& v) { return {-v.y, v.x}; }
inline CCPoint ccpRPerp(const CCPoint& v) { return {v.y, -v.x}; }
inline float ccpLength(const CCPoint& v) { return v.getLength(); }
inline float ccpLengthSQ(const CCPoint& v) { return v.getLengthSq(); }
inline float ccpDistance(const CCPoint& a, const CCPoint& b) { return a.getDistance(b); }
inline float ccpDistanceSQ(const CCPoint& a, const CCPoint& b) { return a.getDistanceSq(b); }
inline CCPoint ccpNormalize(const CCPoint& v) { return v.normalize(); }
inline CCPoint ccpForAngle(float a) { return CCPoint::forAngle(a); }
inline float ccpToAngle(const CCPoint& v) { return v.getAngle(); }
inline CCPoint ccpRotate(const CCPoint& a, const CCPoint& b) { return a.rotate(b); }
inline CCPoint ccpRotateByAngle(const CCPoint& v, const CCPoint& pivot, float angle) {
    return v.rotateByAngle(pivot, angle);
}
inline CCPoint ccpLerp(const CCPoint& a, const CCPoint& b, float alpha) { return a.lerp(b, alpha); }
inline bool ccpFuzzyEqual(const CCPoint& a, const CCPoint& b, float var) { return a.fuzzyEquals(b, var); }
// Multiplies each component separately: (2,3) and (4,5) give (8,15).
inline CCPoint ccpCompMult(const CCPoint& a, const CCPoint& b) { return {a.x * b.x, a.y * b.y}; }
inline CCPoint ccpFromSize(const CCSize& s) { return CCPoint(s); }

// Text forms used by property lists: "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
CCPoint CCPointFromString(const char* text);
CCSize CCSizeFromString(const char* text);
CCRect CCRectFromString(const char* text);

} // namespace cocos2d

#endif
