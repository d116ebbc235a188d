/*
 * Wraps int, float, double and bool values in reference-counted objects so CCObject containers can
 * hold them. Each concrete class inherits its constructor, create() and copyWithZone() from one
 * template that takes the concrete class as its second parameter.
 */
#ifndef VELKOR_ENGINE_CCNUMBER_H
#define VELKOR_ENGINE_CCNUMBER_H

#include "CCObject.h"

namespace cocos2d {

// Boxed numbers: CCInteger, CCFloat, CCDouble and CCBool.
template <class T, class Self>
class CCBoxedValue : public CCObject {
public:
    explicit CCBoxedValue(T v) : m_value(v) {}
    static Self* create(T v) {
        Self* p = new Self(v);
        p->autorelease();
        return p;
    }
    T getValue() const { return m_value; }
    // The copy is a new Self holding the same value and is not autoreleased, so the caller owns
    // its single reference.
    CCObject* copyWithZone(CCZone*) override { return new Self(m_value); }

protected:
    T m_value;
};

class CCInteger : public CCBoxedValue<int, CCInteger> {
public:
    using CCBoxedValue::CCBoxedValue;
};
class CCFloat : public CCBoxedValue<float, CCFloat> {
public:
    using CCBoxedValue::CCBoxedValue;
};
class CCDouble : public CCBoxedValue<double, CCDouble> {
public:
    using CCBoxedValue::CCBoxedValue;
};
class CCBool : public CCBoxedValue<bool, CCBool> {
public:
    using CCBoxedValue::CCBoxedValue;
};

} // namespace cocos2d

#endif
