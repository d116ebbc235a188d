#include "CCRenderer.h"

#include <cstddef>

#include "kmGL.h"

namespace cocos2d {

// Indices are 16-bit, so one run holds at most this many vertices.
static const unsigned int kMaxVertices = 65532;

CCRenderer* CCRenderer::sharedRenderer() {
    static CCRenderer renderer;
    return &renderer;
}

GLuint CCRenderer::whiteTexture() {
    if (!m_white) {
        const GLubyte white[4] = {255, 255, 255, 255};
        glGenTextures(1, &m_white);
        glBindTexture(GL_TEXTURE_2D, m_white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return m_white;
}

void CCRenderer::contextLost() {
    m_vertices.clear();
    m_indices.clear();
    m_white = 0;
}

void CCRenderer::prepare(GLuint texture, const ccBlendFunc& blend, CCGLProgram* program, unsigned int vertices) {
    if (!program) program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    if (!texture) texture = whiteTexture();
    if (!m_vertices.empty() &&
        (texture != m_texture || blend.src != m_blend.src || blend.dst != m_blend.dst || program != m_program ||
         m_vertices.size() + vertices > kMaxVertices))
        flush();
    m_texture = texture;
    m_blend = blend;
    m_program = program;
}

static inline void toEye(ccV3F_C4B_T2F& v, const float* m) {
    const float x = v.vertices.x, y = v.vertices.y, z = v.vertices.z;
    v.vertices.x = x * m[0] + y * m[4] + z * m[8] + m[12];
    v.vertices.y = x * m[1] + y * m[5] + z * m[9] + m[13];
    v.vertices.z = x * m[2] + y * m[6] + z * m[10] + m[14];
}

void CCRenderer::drawQuad(const ccV3F_C4B_T2F_Quad& quad, GLuint texture, const ccBlendFunc& blend,
                          CCGLProgram* program) {
    drawQuad(quad, kmGLCurrentModelView(), texture, blend, program);
}

void CCRenderer::drawQuad(const ccV3F_C4B_T2F_Quad& quad, const kmMat4& modelView, GLuint texture,
                          const ccBlendFunc& blend, CCGLProgram* program) {
    prepare(texture, blend, program, 4);
    const GLushort base = (GLushort)m_vertices.size();
    const ccV3F_C4B_T2F corners[4] = {quad.tl, quad.bl, quad.tr, quad.br};
    for (ccV3F_C4B_T2F v : corners) {
        toEye(v, modelView.mat);
        m_vertices.push_back(v);
    }
    const GLushort idx[6] = {base, (GLushort)(base + 1), (GLushort)(base + 2),
                             (GLushort)(base + 3), (GLushort)(base + 2), (GLushort)(base + 1)};
    m_indices.insert(m_indices.end(), idx, idx + 6);
}

void CCRenderer::drawTriangles(const ccV3F_C4B_T2F* vertices, unsigned int count, GLuint texture,
                               const ccBlendFunc& blend, CCGLProgram* program) {
    const float* m = kmGLCurrentModelView().mat;
    for (unsigned int done = 0; done + 3 <= count; done += 3) {
        prepare(texture, blend, program, 3);
        for (unsigned int i = 0; i < 3; ++i) {
            ccV3F_C4B_T2F v = vertices[done + i];
            toEye(v, m);
            m_indices.push_back((GLushort)m_vertices.size());
            m_vertices.push_back(v);
        }
    }
}

void CCRenderer::flush() {
    if (m_indices.empty()) {
        m_vertices.clear();
        return;
    }
    m_program->use();
    m_program->setUniformsForEyeSpace();
    ccGLBindTexture2D(m_texture);
    ccGLBlendFunc(m_blend.src, m_blend.dst);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    const char* base = reinterpret_cast<const char*>(m_vertices.data());
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(ccV3F_C4B_T2F, colors));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(ccV3F_C4B_T2F, texCoords));
    glDrawElements(GL_TRIANGLES, (GLsizei)m_indices.size(), GL_UNSIGNED_SHORT, m_indices.data());
    ++m_drawCalls;
    m_vertices.clear();
    m_indices.clear();
}

} // namespace cocos2d
