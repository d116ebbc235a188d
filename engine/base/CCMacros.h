/*
 * Supplies the macros and declarations 2.x game code expects: namespace wrappers, platform IDs
 * fixed to Linux, logging and assertion hooks, null-checked delete, free and reference-count
 * helpers, random and angle helpers, and pixel/point conversions that read the director's content
 * scale factor. It also supplies a create() factory for classes with init(), and accessor macros
 * that declare a member together with its getter and setter.
 */
#ifndef VELKOR_ENGINE_CCMACROS_H
#define VELKOR_ENGINE_CCMACROS_H

// The 2.x convenience macros game code is written with.
#include <cassert>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d
#define NS_CC_EXT_BEGIN namespace cocos2d { namespace extension {
#define NS_CC_EXT_END }}
#define USING_NS_CC_EXT using namespace cocos2d::extension

#define CC_DLL
#define CC_UNUSED_PARAM(x) (void)(x)
#define CC_UNUSED
#define CC_DEPRECATED_ATTRIBUTE
// Lets GCC and Clang check the arguments: a is the format's position and b the first variadic
// argument.
#define CC_FORMAT_PRINTF(a, b) __attribute__((format(printf, a, b)))

// Macros expand lazily, so referring to CC_PLATFORM_LINUX before its definition still yields 5.
#define CC_TARGET_PLATFORM CC_PLATFORM_LINUX
#define CC_PLATFORM_UNKNOWN 0
#define CC_PLATFORM_IOS 1
#define CC_PLATFORM_ANDROID 2
#define CC_PLATFORM_WIN32 3
#define CC_PLATFORM_LINUX 5

namespace cocos2d {
void CCLog(const char* format, ...) CC_FORMAT_PRINTF(1, 2);
void CCLuaLog(const char* message);
// Logs the failed condition; aborts in debug builds as the 2.x assertion does.
void ccAssertFailed(const char* condition, const char* message, const char* file, int line);
}

// Every level goes to CCLog unfiltered.
#define CCLOG(...) cocos2d::CCLog(__VA_ARGS__)
#define CCLOGINFO(...) cocos2d::CCLog(__VA_ARGS__)
#define CCLOGWARN(...) cocos2d::CCLog(__VA_ARGS__)
#define CCLOGERROR(...) cocos2d::CCLog(__VA_ARGS__)

// The do/while(0) makes the macro act as one statement inside if/else, and #cond passes the
// condition's source text.
#define CCAssert(cond, msg)                                                          \
    do {                                                                             \
        if (!(cond)) cocos2d::ccAssertFailed(#cond, (msg), __FILE__, __LINE__);      \
    } while (0)
#define CC_ASSERT(cond) CCAssert(cond, "")

// Only meaningful inside a loop or switch, where break applies.
#define CC_BREAK_IF(cond) if (cond) break
// Deleting null is allowed in C++; the pointer is left at 0 so a second use is harmless.
#define CC_SAFE_DELETE(p) do { delete (p); (p) = 0; } while (0)
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = 0; } while (0)
#define CC_SAFE_FREE(p) do { if (p) { free(p); (p) = 0; } } while (0)
// This leaves the pointer set; the _NULL variant also clears it.
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = 0; } } while (0)
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)

// Example: 180 degrees gives about 3.14159 radians.
#define CC_DEGREES_TO_RADIANS(a) ((a) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(a) ((a) * 57.29577951f)
// rand()/RAND_MAX lies in 0..1, so the result lies in -1..1.
#define CCRANDOM_MINUS1_1() ((2.0f * ((float)rand() / RAND_MAX)) - 1.0f)
#define CCRANDOM_0_1() ((float)rand() / (float)RAND_MAX)
#define CC_SWAP(x, y, type) do { type temp = (x); (x) = (y); (y) = temp; } while (0)
// Each argument may be evaluated twice, so arguments with side effects such as i++ can run twice.
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#define MAX(a, b) (((a) > (b)) ? (a) : (b))

// Calls sharedDirector, which creates the director if none exists yet.
#define CC_CONTENT_SCALE_FACTOR() cocos2d::CCDirector::sharedDirector()->getContentScaleFactor()
// Example: with a scale of 2, a pixel rect (10,20,100,50) becomes the point rect (5,10,50,25).
#define CC_RECT_PIXELS_TO_POINTS(r)                                                                  \
    CCRectMake((r).origin.x / CC_CONTENT_SCALE_FACTOR(), (r).origin.y / CC_CONTENT_SCALE_FACTOR(), \
                        (r).size.width / CC_CONTENT_SCALE_FACTOR(), (r).size.height / CC_CONTENT_SCALE_FACTOR())
#define CC_RECT_POINTS_TO_PIXELS(r)                                                                  \
    CCRectMake((r).origin.x * CC_CONTENT_SCALE_FACTOR(), (r).origin.y * CC_CONTENT_SCALE_FACTOR(), \
                        (r).size.width * CC_CONTENT_SCALE_FACTOR(), (r).size.height * CC_CONTENT_SCALE_FACTOR())
#define CC_SIZE_PIXELS_TO_POINTS(s) \
    CCSizeMake((s).width / CC_CONTENT_SCALE_FACTOR(), (s).height / CC_CONTENT_SCALE_FACTOR())
#define CC_SIZE_POINTS_TO_PIXELS(s) \
    CCSizeMake((s).width * CC_CONTENT_SCALE_FACTOR(), (s).height * CC_CONTENT_SCALE_FACTOR())
#define CC_POINT_PIXELS_TO_POINTS(p) \
    cocos2d::CCPoint((p).x / CC_CONTENT_SCALE_FACTOR(), (p).y / CC_CONTENT_SCALE_FACTOR())
#define CC_POINT_POINTS_TO_PIXELS(p) \
    cocos2d::CCPoint((p).x * CC_CONTENT_SCALE_FACTOR(), (p).y * CC_CONTENT_SCALE_FACTOR())

// create() for classes with a no-argument init(): new, init, autorelease.
#define CREATE_FUNC(__TYPE__)                   \
    static __TYPE__* create() {                 \
        __TYPE__* pRet = new __TYPE__();        \
        if (pRet && pRet->init()) {             \
            pRet->autorelease();                \
            return pRet;                        \
        }                                       \
        delete pRet;                            \
        return 0;                               \
    }
// Needs a create() already declared in the class, for example by CREATE_FUNC.
#define NODE_FUNC(__TYPE__)                     \
    static __TYPE__* node() { return create(); }

// Members with generated accessors.
#define CC_PROPERTY_READONLY(varType, varName, funName) \
protected: varType varName; \
public: virtual varType get##funName(void);
// These PROPERTY forms only declare the getter and setter; the class must define them.
#define CC_PROPERTY_READONLY_PASS_BY_REF(varType, varName, funName) \
protected: varType varName; \
public: virtual const varType& get##funName(void);
#define CC_PROPERTY(varType, varName, funName) \
protected: varType varName; \
public: virtual varType get##funName(void); \
public: virtual void set##funName(varType var);
#define CC_PROPERTY_PASS_BY_REF(varType, varName, funName) \
protected: varType varName; \
public: virtual const varType& get##funName(void); \
public: virtual void set##funName(const varType& var);
// The SYNTHESIZE forms define inline const getters and plain assigning setters.
#define CC_SYNTHESIZE_READONLY(varType, varName, funName) \
protected: varType varName; \
public: virtual varType get##funName(void) const { return varName; }
#define CC_SYNTHESIZE_READONLY_PASS_BY_REF(varType, varName, funName) \
protected: varType varName; \
public: virtual const varType& get##funName(void) const { return varName; }
#define CC_SYNTHESIZE(varType, varName, funName) \
protected: varType varName; \
public: virtual varType get##funName(void) const { return varName; } \
public: virtual void set##funName(varType var) { varName = var; }
#define CC_SYNTHESIZE_PASS_BY_REF(varType, varName, funName) \
protected: varType varName; \
public: virtual const varType& get##funName(void) const { return varName; } \
public: virtual void set##funName(const varType& var) { varName = var; }
// The new value is retained before the old one is released, so an object kept alive only through
// the old value survives. Assigning the same pointer changes nothing, and unlike the other forms
// the member is private.
#define CC_SYNTHESIZE_RETAIN(varType, varName, funName) \
private: varType varName; \
public: virtual varType get##funName(void) const { return varName; } \
public: virtual void set##funName(varType var) { \
        if (varName != var) { CC_SAFE_RETAIN(var); CC_SAFE_RELEASE(varName); varName = var; } }

// Draw counting is a no-op.
#define CC_INCREMENT_GL_DRAWS(n) do { } while (0)

#endif
