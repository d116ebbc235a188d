#ifndef VELKOR_ENGINE_CCGLPROGRAM_H
#define VELKOR_ENGINE_CCGLPROGRAM_H

#include <GLES2/gl2.h>

#include <string>

#include "CCObject.h"
#include "kmGL.h"

namespace cocos2d {

enum {
    kCCVertexAttrib_Position,
    kCCVertexAttrib_Color,
    kCCVertexAttrib_TexCoords,
    kCCVertexAttrib_MAX,
};

enum {
    kCCUniformMVPMatrix,
    kCCUniformSampler,
    kCCUniform_MAX,
};

#define kCCAttributeNameColor "a_color"
#define kCCAttributeNamePosition "a_position"
#define kCCAttributeNameTexCoord "a_texCoord"
#define kCCUniformMVPMatrix_s "CC_MVPMatrix"
#define kCCUniformSampler_s "CC_Texture0"
#define kCCUniformAlphaTestValue "CC_alpha_value"

#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"
#define kCCShader_PositionTextureColorAlphaTest "ShaderPositionTextureColorAlphaTest"
#define kCCShader_PositionColor "ShaderPositionColor"
#define kCCShader_PositionTexture "ShaderPositionTexture"
#define kCCShader_PositionTexture_uColor "ShaderPositionTexture_uColor"
#define kCCShader_PositionTextureA8Color "ShaderPositionTextureA8Color"
#define kCCShader_Position_uColor "ShaderPosition_uColor"

// A linked vertex + fragment shader pair with the engine's built-in uniforms.
class CCGLProgram : public CCObject {
public:
    ~CCGLProgram();

    bool initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray);
    bool initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename);
    void addAttribute(const char* attributeName, GLuint index);
    bool link();
    void use();
    // Looks up the built-in uniforms after link().
    void updateUniforms();
    // Sets CC_MVPMatrix from the current projection and model-view.
    void setUniformsForBuiltins();
    // Sets CC_MVPMatrix to the projection alone, for vertices already in eye
    // space; nothing is sent while the projection is the one last sent.
    void setUniformsForEyeSpace();

    GLint getUniformLocationForName(const char* name);
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray, unsigned int numberOfMatrices);
    void reset();

    GLuint getProgram() const { return m_uProgram; }
    std::string getProgramLog();

    GLint m_uUniforms[kCCUniform_MAX] = {-1, -1};

private:
    bool compileShader(GLuint* shader, GLenum type, const GLchar* source);

    GLuint m_uProgram = 0;
    GLuint m_uVertShader = 0;
    GLuint m_uFragShader = 0;
    // The projection CC_MVPMatrix holds for eye-space vertices, 0 when it holds anything else.
    kmGLStamp m_uEyeSpaceProjection = 0;
};

// The built-in programs by key.
class CCShaderCache : public CCObject {
public:
    static CCShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    void loadDefaultShaders();
    void reloadDefaultShaders();
    CCGLProgram* programForKey(const char* key);
    void addProgram(CCGLProgram* program, const char* key);

private:
    ~CCShaderCache();
    class CCDictionary* m_pPrograms = 0;
};

// The 2.x state helpers. They remember what they set and skip a call that
// would change nothing, so every change of program, texture, blend function
// or vertex attributes must go through them (or be followed by
// ccGLInvalidateStateCache).
enum {
    kCCVertexAttribFlag_None = 0,
    kCCVertexAttribFlag_Position = 1 << 0,
    kCCVertexAttribFlag_Color = 1 << 1,
    kCCVertexAttribFlag_TexCoords = 1 << 2,
    kCCVertexAttribFlag_PosColorTex =
        kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color | kCCVertexAttribFlag_TexCoords,
};
typedef int ccGLServerState;

void ccGLUseProgram(GLuint program);
void ccGLDeleteProgram(GLuint program);
void ccGLBlendFunc(GLenum sfactor, GLenum dfactor);
void ccGLBlendResetToCache();
void ccGLBindTexture2D(GLuint textureId);
void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId);
void ccGLDeleteTexture(GLuint textureId);
void ccGLEnableVertexAttribs(unsigned int flags);
void ccGLInvalidateStateCache();

} // namespace cocos2d

#endif
