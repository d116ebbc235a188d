#ifndef VELKOR_ENGINE_CCGEOMETRY_H
#define VELKOR_ENGINE_CCGEOMETRY_H

namespace cocos2d {

class CCPoint {
public:
    float x = 0, y = 0;
    CCPoint() = default;
    CCPoint(float px, float py) : x(px), y(py) {}
    void setPoint(float px, float py) { x = px; y = py; }
    bool equals(const CCPoint& o) const { return x == o.x && y == o.y; }
    CCPoint operator+(const CCPoint& o) const { return {x + o.x, y + o.y}; }
    CCPoint operator-(const CCPoint& o) const { return {x - o.x, y - o.y}; }
    CCPoint operator-() const { return {-x, -y}; }
    CCPoint operator*(float a) const { return {x * a, y * a}; }
    CCPoint operator/(float a) const { return {x / a, y / a}; }
    float getLength() const;
    float getDistance(const CCPoint& o) const { return (*this - o).getLength(); }
};

class CCSize {
public:
    float width = 0, height = 0;
    CCSize() = default;
    CCSize(float w, float h) : width(w), height(h) {}
    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const CCSize& o) const { return width == o.width && height == o.height; }
    CCSize operator*(float a) const { return {width * a, height * a}; }
    CCSize operator/(float a) const { return {width / a, height / a}; }
};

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
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const CCRect& o) const { return origin.equals(o.origin) && size.equals(o.size); }
    bool containsPoint(const CCPoint& p) const;
    bool intersectsRect(const CCRect& r) const;
};

inline CCPoint ccp(float x, float y) { return CCPoint(x, y); }
#define CCPointZero cocos2d::CCPoint(0, 0)
#define CCSizeZero cocos2d::CCSize(0, 0)
#define CCRectZero cocos2d::CCRect(0, 0, 0, 0)
#define CCSizeMake(w, h) cocos2d::CCSize((float)(w), (float)(h))
#define CCRectMake(x, y, w, h) cocos2d::CCRect((float)(x), (float)(y), (float)(w), (float)(h))
#define CCPointMake(x, y) cocos2d::CCPoint((float)(x), (float)(y))

} // namespace cocos2d

#endif
