/*
 * Builds CCString objects from text, printf-style formats, raw bytes or file contents, and
 * converts text to numbers and booleans. Formatting measures the output with one vsnprintf call
 * and writes it with a second. Parsing uses atoi and atof, with empty text read as zero or false.
 */
#include "CCString.h"

#include <cstdarg>
#include <cstdio>
#include <strings.h>

#include "CCFileUtils.h"

namespace cocos2d {

static std::string vformat(const char* format, va_list args) {
    va_list copy;
    // The sizing call consumes its va_list, so it runs on a copy and leaves args for the writing
    // call.
    va_copy(copy, args);
    const int n = std::vsnprintf(0, 0, format, copy);
    va_end(copy);
    // A formatting error (a negative result) and empty output both give an empty string.
    if (n <= 0) return std::string();
    std::string out((size_t)n, '\0');
    // n + 1 lets vsnprintf put its terminator in the std::string's own terminator slot. For "%d"
    // with 42, n is 2 and three bytes are written.
    std::vsnprintf(&out[0], (size_t)n + 1, format, args);
    return out;
}

CCString* CCString::create(const std::string& str) {
    CCString* s = new CCString(str);
    s->autorelease();
    return s;
}

CCString* CCString::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CCString* s = create(vformat(format, args));
    va_end(args);
    return s;
}

bool CCString::initWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_sString = vformat(format, args);
    va_end(args);
    return true;
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen) {
    // Null data gives an empty string; otherwise exactly nLen bytes are kept, embedded zero bytes
    // included.
    return create(pData ? std::string((const char*)pData, nLen) : std::string());
}

CCString* CCString::createWithContentsOfFile(const char* pszFileName) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(pszFileName, "rb", &size);
    CCString* s = createWithData(data, size);
    // The string already holds its own copy, so the file buffer can be freed here.
    delete[] data;
    return s;
}

int CCString::intValue() const { return m_sString.empty() ? 0 : std::atoi(m_sString.c_str()); }
// Negative text wraps: "-1" becomes UINT_MAX.
unsigned int CCString::uintValue() const { return (unsigned int)intValue(); }
float CCString::floatValue() const { return m_sString.empty() ? 0.f : (float)std::atof(m_sString.c_str()); }
double CCString::doubleValue() const { return m_sString.empty() ? 0.0 : std::atof(m_sString.c_str()); }

bool CCString::boolValue() const {
    if (m_sString.empty()) return false;
    const char* s = m_sString.c_str();
    if (strcasecmp(s, "true") == 0 || strcasecmp(s, "yes") == 0) return true;
    if (strcasecmp(s, "false") == 0 || strcasecmp(s, "no") == 0) return false;
    // Any other text goes through atof: "2.5" is true and "abc" is false.
    return std::atof(s) != 0;
}

bool CCString::isEqual(const CCObject* pObject) {
    const CCString* other = dynamic_cast<const CCString*>(pObject);
    // An object of another class never compares equal.
    return other && other->m_sString == m_sString;
}

CCObject* CCString::copyWithZone(CCZone*) { return new CCString(m_sString); }

} // namespace cocos2d
