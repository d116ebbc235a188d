#ifndef VELKOR_ENGINE_CCSTRING_H
#define VELKOR_ENGINE_CCSTRING_H

#include <string>

#include "CCObject.h"

namespace cocos2d {

// A text held as an object, as property lists and dictionaries hold values.
class CCString : public CCObject {
public:
    CCString() = default;
    CCString(const char* str) : m_sString(str ? str : "") {}
    CCString(const std::string& str) : m_sString(str) {}

    static CCString* create(const std::string& str);
    static CCString* createWithFormat(const char* format, ...) CC_FORMAT_PRINTF(1, 2);
    static CCString* createWithData(const unsigned char* pData, unsigned long nLen);
    static CCString* createWithContentsOfFile(const char* pszFileName);

    bool initWithFormat(const char* format, ...) CC_FORMAT_PRINTF(2, 3);

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "true", "yes" and any number other than zero are true; "0", "false", "no" and empty are false.
    bool boolValue() const;
    const char* getCString() const { return m_sString.c_str(); }
    unsigned int length() const { return (unsigned int)m_sString.length(); }
    int compare(const char* other) const { return m_sString.compare(other ? other : ""); }

    bool isEqual(const CCObject* pObject) override;
    CCObject* copyWithZone(CCZone* pZone) override;

    std::string m_sString;
};

#define CCStringMake(str) cocos2d::CCString::create(str)
#define ccs CCStringMake

} // namespace cocos2d

#endif
