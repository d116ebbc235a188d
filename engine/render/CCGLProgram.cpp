/*
 * Builds GLSL programs, keeps the built-in ones in a shared cache by key, and routes GL state
 * changes through a cache that skips calls repeating the last value. A program is built in a fixed
 * order: initWithVertexShaderByteArray compiles and attaches, addAttribute binds attribute names,
 * link links and frees the shaders, and updateUniforms finds the built-in uniforms. buildProgram
 * runs that sequence for each table entry. GL state changed outside the cc GL helpers leaves the
 * cache stale until ccGLInvalidateStateCache.
 */
#include "CCGLProgram.h"

#include <vector>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCRenderer.h"
#include "kmGL.h"

namespace cocos2d {

CCGLProgram::~CCGLProgram() {
    // Shader fields are nonzero only when link was never reached, because link deletes the shaders
    // and zeroes the fields.
    if (m_uVertShader) glDeleteShader(m_uVertShader);
    if (m_uFragShader) glDeleteShader(m_uFragShader);
    if (m_uProgram) ccGLDeleteProgram(m_uProgram);
}

bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const GLchar* source) {
    if (!source) return false;
    // Full precision wherever the GPU offers it: medium precision saves
    // nothing on desktop drivers and makes the software rasteriser's shaders
    // markedly slower.
    const GLchar* precision = type == GL_VERTEX_SHADER
                                  ? "#ifdef GL_ES\nprecision highp float;\n#endif\n"
                                  : "#ifdef GL_ES\n#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n"
                                    "#else\nprecision mediump float;\n#endif\n#endif\n";
    // The three strings compile as one source: precision header, shared uniform declarations, then
    // the caller's text. This is why the built-in sources below use CC_MVPMatrix and CC_Texture0
    // without declaring them.
    const GLchar* sources[] = {
        precision,
        "uniform mat4 CC_MVPMatrix;\nuniform sampler2D CC_Texture0;\n",
        source,
    };
    *shader = glCreateShader(type);
    glShaderSource(*shader, 3, sources, 0);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        // The log is cut to 1023 characters. On failure the shader object stays in *shader for the
        // destructor to delete.
        char log[1024] = {0};
        glGetShaderInfoLog(*shader, sizeof log, 0, log);
        CCLog("cocos2d: ERROR: Failed to compile shader:\n%s\n%s", source, log);
    }
    return status == GL_TRUE;
}

bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray) {
    // The program is created before compiling, so after a failed compile it still exists and is
    // freed by the destructor or by reset.
    m_uProgram = glCreateProgram();
    if (!compileShader(&m_uVertShader, GL_VERTEX_SHADER, vShaderByteArray)) return false;
    if (!compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fShaderByteArray)) return false;
    glAttachShader(m_uProgram, m_uVertShader);
    glAttachShader(m_uProgram, m_uFragShader);
    return true;
}

bool CCGLProgram::initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename) {
    CCFileUtils* fu = CCFileUtils::sharedFileUtils();
    const CCString* v = CCString::createWithContentsOfFile(fu->fullPathForFilename(vShaderFilename).c_str());
    const CCString* f = CCString::createWithContentsOfFile(fu->fullPathForFilename(fShaderFilename).c_str());
    return initWithVertexShaderByteArray(v->getCString(), f->getCString());
}

// Bindings take effect only at the next link, which is why buildProgram calls this before link.
void CCGLProgram::addAttribute(const char* attributeName, GLuint index) {
    glBindAttribLocation(m_uProgram, index, attributeName);
}

bool CCGLProgram::link() {
    m_uEyeSpaceProjection = 0;
    glLinkProgram(m_uProgram);
    GLint status = 0;
    glGetProgramiv(m_uProgram, GL_LINK_STATUS, &status);
    if (!status) CCLog("cocos2d: ERROR: Failed to link program: %s", getProgramLog().c_str());
    // Attached shaders may be deleted after linking; they are freed with the program. Zeroing the
    // fields stops the destructor from deleting them again.
    glDeleteShader(m_uVertShader);
    glDeleteShader(m_uFragShader);
    m_uVertShader = m_uFragShader = 0;
    return status == GL_TRUE;
}

std::string CCGLProgram::getProgramLog() {
    char log[1024] = {0};
    glGetProgramInfoLog(m_uProgram, sizeof log, 0, log);
    return log;
}

void CCGLProgram::use() { ccGLUseProgram(m_uProgram); }

void CCGLProgram::updateUniforms() {
    // Locations are valid only after a successful link. A uniform the shader does not use gives
    // -1, which each setter ignores.
    m_uUniforms[kCCUniformMVPMatrix] = glGetUniformLocation(m_uProgram, kCCUniformMVPMatrix_s);
    m_uUniforms[kCCUniformSampler] = glGetUniformLocation(m_uProgram, kCCUniformSampler_s);
    use();
    // Points the sampler at texture unit 0, the unit ccGLBindTexture2D binds.
    setUniformLocationWith1i(m_uUniforms[kCCUniformSampler], 0);
}

void CCGLProgram::setUniformsForBuiltins() {
    kmMat4 p, mv, mvp;
    kmGLGetMatrix(KM_GL_PROJECTION, &p);
    kmGLGetMatrix(KM_GL_MODELVIEW, &mv);
    // MVP is projection times modelview. The setter also clears the eye-space stamp, so the next
    // setUniformsForEyeSpace uploads again.
    kmMat4Multiply(&mvp, &p, &mv);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVPMatrix], mvp.mat, 1);
}

void CCGLProgram::setUniformsForEyeSpace() {
    const kmGLStamp projection = kmGLProjectionStamp();
    // Skips the upload while the projection stamp is unchanged since the last eye-space upload.
    // The stamp is stored after uploading, because setUniformLocationWithMatrix4fv clears it when
    // writing the MVP slot.
    if (projection == m_uEyeSpaceProjection) return;
    kmMat4 p;
    kmGLGetMatrix(KM_GL_PROJECTION, &p);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVPMatrix], p.mat, 1);
    m_uEyeSpaceProjection = projection;
}

GLint CCGLProgram::getUniformLocationForName(const char* name) { return glGetUniformLocation(m_uProgram, name); }
// glUniform writes to the current program, so each setter calls use() first. ccGLUseProgram skips
// the GL call when the program is already current.
void CCGLProgram::setUniformLocationWith1i(GLint l, GLint i1) { if (l >= 0) { use(); glUniform1i(l, i1); } }
void CCGLProgram::setUniformLocationWith1f(GLint l, GLfloat f1) { if (l >= 0) { use(); glUniform1f(l, f1); } }
void CCGLProgram::setUniformLocationWith2f(GLint l, GLfloat f1, GLfloat f2) {
    if (l >= 0) { use(); glUniform2f(l, f1, f2); }
}
void CCGLProgram::setUniformLocationWith4f(GLint l, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4) {
    if (l >= 0) { use(); glUniform4f(l, f1, f2, f3, f4); }
}
void CCGLProgram::setUniformLocationWith4fv(GLint l, const GLfloat* floats, unsigned int n) {
    if (l >= 0) { use(); glUniform4fv(l, (GLsizei)n, floats); }
}
void CCGLProgram::setUniformLocationWithMatrix4fv(GLint l, const GLfloat* m, unsigned int n) {
    if (l < 0) return;
    use();
    glUniformMatrix4fv(l, (GLsizei)n, GL_FALSE, m);
    if (l == m_uUniforms[kCCUniformMVPMatrix]) m_uEyeSpaceProjection = 0;
}

void CCGLProgram::reset() {
    // Leaves the object ready for another buildProgram, as reloadDefaultShaders does.
    if (m_uProgram) ccGLDeleteProgram(m_uProgram);
    m_uProgram = 0;
    m_uEyeSpaceProjection = 0;
}

// The built-in shader sources, by key. The common prefix declares
// CC_MVPMatrix and CC_Texture0.
namespace {
const char* kVertTexColor =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; }\n";
const char* kVertColor =
    "attribute vec4 a_position;\nattribute vec4 a_color;\nvarying vec4 v_fragmentColor;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_fragmentColor = a_color; }\n";
const char* kVertTex =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }\n";
const char* kVertPos =
    "attribute vec4 a_position;\nuniform float u_pointSize;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; gl_PointSize = u_pointSize; }\n";

// Bit i of attribs makes buildProgram bind attribute index i under kAttribNames[i].
struct ShaderSpec {
    const char* key;
    const char* vert;
    const char* frag;
    unsigned int attribs;
};
const ShaderSpec kShaders[] = {
    {kCCShader_PositionTextureColor, kVertTexColor,
     "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
     "void main() { gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord); }\n",
     kCCVertexAttribFlag_PosColorTex},
    {kCCShader_PositionTextureColorAlphaTest, kVertTexColor,
     "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform float CC_alpha_value;\n"
     "void main() { vec4 c = texture2D(CC_Texture0, v_texCoord);\n"
     "  if (c.a <= CC_alpha_value) discard;\n  gl_FragColor = c * v_fragmentColor; }\n",
     kCCVertexAttribFlag_PosColorTex},
    {kCCShader_PositionColor, kVertColor,
     "varying vec4 v_fragmentColor;\nvoid main() { gl_FragColor = v_fragmentColor; }\n",
     kCCVertexAttribFlag_Position | kCCVertexAttribFlag_Color},
    {kCCShader_PositionTexture, kVertTex,
     "varying vec2 v_texCoord;\nvoid main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord); }\n",
     kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords},
    {kCCShader_PositionTexture_uColor, kVertTex,
     "varying vec2 v_texCoord;\nuniform vec4 u_color;\n"
     "void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color; }\n",
     kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords},
    {kCCShader_PositionTextureA8Color, kVertTexColor,
     "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
     "void main() { gl_FragColor = vec4(v_fragmentColor.rgb, v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a); }\n",
     kCCVertexAttribFlag_PosColorTex},
    {kCCShader_Position_uColor, kVertPos,
     "uniform vec4 u_color;\nvoid main() { gl_FragColor = u_color; }\n", kCCVertexAttribFlag_Position},
};

// Indexed by attribute location; the order must match the bit positions in ShaderSpec::attribs.
const char* const kAttribNames[kCCVertexAttrib_MAX] = {kCCAttributeNamePosition, kCCAttributeNameColor,
                                                       kCCAttributeNameTexCoord};

bool buildProgram(CCGLProgram* p, const ShaderSpec& s) {
    if (!p->initWithVertexShaderByteArray(s.vert, s.frag)) return false;
    for (GLuint i = 0; i < kCCVertexAttrib_MAX; ++i)
        if (s.attribs & (1u << i)) p->addAttribute(kAttribNames[i], i);
    if (!p->link()) return false;
    p->updateUniforms();
    return true;
}
} // namespace

static CCShaderCache* s_shaderCache = 0;

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (!s_shaderCache) {
        s_shaderCache = new CCShaderCache();
        // The dictionary must exist before loadDefaultShaders stores each program through
        // addProgram.
        s_shaderCache->m_pPrograms = new CCDictionary();
        s_shaderCache->loadDefaultShaders();
    }
    return s_shaderCache;
}

void CCShaderCache::purgeSharedShaderCache() { CC_SAFE_RELEASE_NULL(s_shaderCache); }

CCShaderCache::~CCShaderCache() { CC_SAFE_RELEASE(m_pPrograms); }

void CCShaderCache::loadDefaultShaders() {
    for (const ShaderSpec& s : kShaders) {
        CCGLProgram* p = new CCGLProgram();
        buildProgram(p, s);
        addProgram(p, s.key);
        // The cache now holds the program, so the reference from new is dropped.
        p->release();
    }
}

void CCShaderCache::reloadDefaultShaders() {
    // Rebuilds each program inside the same CCGLProgram object, so pointers taken from
    // programForKey still name the cached programs; only the GL names change.
    for (const ShaderSpec& s : kShaders) {
        CCGLProgram* p = programForKey(s.key);
        p->reset();
        buildProgram(p, s);
    }
}

CCGLProgram* CCShaderCache::programForKey(const char* key) {
    return static_cast<CCGLProgram*>(m_pPrograms->objectForKey(std::string(key)));
}

void CCShaderCache::addProgram(CCGLProgram* program, const char* key) { m_pPrograms->setObject(program, key); }

// ---- GL state cache ------------------------------------------------------

namespace {
// What the helpers last set; kUnknown where GL may hold anything.
const GLuint kUnknown = 0xffffffffu;
// Only units below this count are cached; a bind on a higher unit always reaches GL.
const GLuint kTextureUnits = 16;
struct GLStateCache {
    GLuint program, activeUnit, blendSrc, blendDst, attribs;
    GLuint textures[kTextureUnits];
    GLStateCache() { invalidate(); }
    void invalidate() {
        program = activeUnit = blendSrc = blendDst = attribs = kUnknown;
        for (GLuint& t : textures) t = kUnknown;
    }
};
GLStateCache& glState() {
    // One cache for the whole process, built on first use with every field unknown.
    static GLStateCache cache;
    return cache;
}
} // namespace

void ccGLInvalidateStateCache() { glState().invalidate(); }

void ccGLUseProgram(GLuint program) {
    if (glState().program == program) return;
    glState().program = program;
    glUseProgram(program);
}

void ccGLDeleteProgram(GLuint program) {
    // GL may give the same name to a later program; forgetting it keeps ccGLUseProgram from
    // skipping that program's first use.
    if (glState().program == program) glState().program = kUnknown;
    glDeleteProgram(program);
}

void ccGLBlendFunc(GLenum sfactor, GLenum dfactor) {
    GLStateCache& s = glState();
    if (s.blendSrc == sfactor && s.blendDst == dfactor) return;
    // ONE, ZERO writes the source colour unchanged, so blending is switched off instead of
    // configured.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
    s.blendSrc = sfactor;
    s.blendDst = dfactor;
}

void ccGLBlendResetToCache() { ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST); }
void ccGLBindTexture2D(GLuint textureId) { ccGLBindTexture2DN(0, textureId); }

void ccGLBindTexture2DN(GLuint textureUnit, GLuint textureId) {
    GLStateCache& s = glState();
    if (textureUnit < kTextureUnits && s.textures[textureUnit] == textureId) return;
    // The active unit is cached even for units beyond the table, so repeated binds on one unit
    // call glActiveTexture once.
    if (s.activeUnit != textureUnit) {
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        s.activeUnit = textureUnit;
    }
    glBindTexture(GL_TEXTURE_2D, textureId);
    if (textureUnit < kTextureUnits) s.textures[textureUnit] = textureId;
}

// A deleted name may come back from glGenTextures; GL has unbound it meanwhile.
void ccGLDeleteTexture(GLuint textureId) {
    for (GLuint& t : glState().textures)
        if (t == textureId) t = 0;
    glDeleteTextures(1, &textureId);
}

void ccGLEnableVertexAttribs(unsigned int flags) {
    GLStateCache& s = glState();
    if (s.attribs == flags) return;
    for (GLuint i = 0; i < kCCVertexAttrib_MAX; ++i) {
        const GLuint bit = 1u << i;
        // While the cache is unknown, every attribute is set explicitly. Example: cached 0b011 and
        // flags 0b101 disable index 1 and enable index 2, leaving index 0 alone.
        if (s.attribs != kUnknown && (s.attribs & bit) == (flags & bit)) continue;
        if (flags & bit) glEnableVertexAttribArray(i);
        else glDisableVertexAttribArray(i);
    }
    s.attribs = flags;
}

} // namespace cocos2d
