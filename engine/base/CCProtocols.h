/*
 * Declares state-free interfaces that objects implement for colour and opacity, blend functions,
 * textures, label text and a projection callback from the director. Callers work through these
 * method sets without knowing the concrete class.
 */
#ifndef VELKOR_ENGINE_CCPROTOCOLS_H
#define VELKOR_ENGINE_CCPROTOCOLS_H

#include "ccTypes.h"

namespace cocos2d {

class CCTexture2D;

// Colour and opacity, with the displayed values cascading from parents that opt in.
class CCRGBAProtocol {
public:
    // The virtual destructor lets an object be deleted through a pointer to this interface.
    virtual ~CCRGBAProtocol() = default;
    virtual void setColor(const ccColor3B& color) = 0;
    virtual const ccColor3B& getColor() = 0;
    virtual const ccColor3B& getDisplayedColor() = 0;
    virtual GLubyte getDisplayedOpacity() = 0;
    virtual GLubyte getOpacity() = 0;
    virtual void setOpacity(GLubyte opacity) = 0;
    virtual void setOpacityModifyRGB(bool bValue) = 0;
    virtual bool isOpacityModifyRGB() = 0;
    virtual bool isCascadeColorEnabled() = 0;
    virtual void setCascadeColorEnabled(bool cascadeColorEnabled) = 0;
    // Takes the colour passed down from a parent, as opposed to setColor, which sets the object's
    // own colour.
    virtual void updateDisplayedColor(const ccColor3B& color) = 0;
    virtual bool isCascadeOpacityEnabled() = 0;
    virtual void setCascadeOpacityEnabled(bool cascadeOpacityEnabled) = 0;
    virtual void updateDisplayedOpacity(GLubyte opacity) = 0;
};

class CCBlendProtocol {
public:
    virtual ~CCBlendProtocol() = default;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
    virtual ccBlendFunc getBlendFunc() = 0;
};

// A texture holder is also a blend holder, so code given this interface can set the blend function
// too.
class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual CCTexture2D* getTexture() = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
};

class CCLabelProtocol {
public:
    virtual ~CCLabelProtocol() = default;
    virtual void setString(const char* label) = 0;
    virtual const char* getString() = 0;
};

class CCDirectorDelegate {
public:
    virtual ~CCDirectorDelegate() = default;
    virtual void updateProjection() = 0;
};

} // namespace cocos2d

#endif
