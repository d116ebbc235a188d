/*
 * Batches textured, coloured quads: callers reserve four vertices at a time at the end of
 * m_vertices, writing positions already multiplied by the model-view, and consecutive reservations
 * with the same texture, blend function and program share one Run. flush() uploads the used
 * vertices into one dynamic vertex buffer and issues one glDrawElements per run against an index
 * buffer built once, with each run's program sending only the projection. flush() resets m_used
 * and m_runs but keeps the vector's storage, and contextLost() drops GL names so whiteTexture and
 * flush recreate them lazily.
 */
#include "CCRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kmGL.h"

namespace cocos2d {

// Indices are 16-bit, so one buffer holds at most this many vertices (a
// whole number of quads).
static const unsigned int kMaxVertices = 65532;
// Two triangles per quad.
static const unsigned int kIndicesPerQuad = 6;

CCRenderer CCRenderer::s_shared;

// Made on first use and kept until contextLost; it is bound through ccGLBindTexture2D so the state
// cache knows. Being 1x1, every sample is white whatever the filter.
GLuint CCRenderer::whiteTexture() {
    if (!m_white) {
        const GLubyte white[4] = {255, 255, 255, 255};
        glGenTextures(1, &m_white);
        ccGLBindTexture2D(m_white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return m_white;
}

// The names belonged to the old context, so they are zeroed rather than deleted.
void CCRenderer::contextLost() {
    m_used = 0;
    m_runs.clear();
    m_white = m_vertexBuffer = m_indexBuffer = 0;
    m_vertexBufferCapacity = 0;
    ccGLInvalidateStateCache();
}

ccV3F_C4B_T2F* CCRenderer::reserveRun(GLuint texture, const ccBlendFunc& blend, CCGLProgram* program,
                                   unsigned int vertices) {
    // A null program becomes the default program, looked up and retained once; a null texture
    // becomes the white texture, so such quads can share runs.
    if (!program) {
        if (!m_defaultProgram) {
            m_defaultProgram = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
            m_defaultProgram->retain();
        }
        program = m_defaultProgram;
    }
    if (!texture) texture = whiteTexture();
    // Flushing empties the queue, so the vertices then fit unless a single request exceeds the
    // cap.
    if (m_used + vertices > kMaxVertices) flush();
    if (m_used + vertices > m_vertices.size())
        m_vertices.resize(std::min<size_t>(kMaxVertices, std::max<size_t>({m_used + vertices, m_vertices.size() * 2, 1024})));
    Run* last = m_runs.empty() ? 0 : &m_runs.back();
    // A new run starts at m_used whenever any part of the state differs from the last run.
    if (!last || last->texture != texture || last->blend.src != blend.src || last->blend.dst != blend.dst ||
        last->program != program)
        m_runs.push_back(Run{texture, blend, program, m_used, 0});
    m_runs.back().count += vertices;
    ccV3F_C4B_T2F* out = &m_vertices[m_used];
    m_used += vertices;
    return out;
}

// The matrix is column-major with w taken as 1 and no perspective divide; m[12] = 10 moves x by
// 10.
static inline void toEye(const ccVertex3F& in, const float* m, ccVertex3F* out) {
    const float x = in.x, y = in.y, z = in.z;
    out->x = x * m[0] + y * m[4] + z * m[8] + m[12];
    out->y = x * m[1] + y * m[5] + z * m[9] + m[13];
    out->z = x * m[2] + y * m[6] + z * m[10] + m[14];
}

// Moves the quad's corners into the space the model-view leads to; the
// colours and texture coordinates in out are left as they are.
static void transformCorners(const ccV3F_C4B_T2F_Quad& quad, const kmMat4& modelView, ccV3F_C4B_T2F_Quad* out) {
    toEye(quad.tl.vertices, modelView.mat, &out->tl.vertices);
    toEye(quad.bl.vertices, modelView.mat, &out->bl.vertices);
    toEye(quad.tr.vertices, modelView.mat, &out->tr.vertices);
    toEye(quad.br.vertices, modelView.mat, &out->br.vertices);
}

void CCRenderer::drawQuad(const ccV3F_C4B_T2F_Quad& quad, GLuint texture, const ccBlendFunc& blend,
                          CCGLProgram* program) {
    drawQuad(quad, kmGLCurrentModelView(), texture, blend, program);
}

// The vertices of a quad follow in the order tl, bl, tr, br, which is the
// order the index buffer expects.
void CCRenderer::drawQuad(const ccV3F_C4B_T2F_Quad& quad, const kmMat4& modelView, GLuint texture,
                          const ccBlendFunc& blend, CCGLProgram* program) {
    // The whole quad is copied for its colours and texture coordinates, then the positions are
    // overwritten; the cast relies on a quad being four consecutive vertices.
    ccV3F_C4B_T2F_Quad* out = reinterpret_cast<ccV3F_C4B_T2F_Quad*>(reserve(texture, blend, program, 4));
    *out = quad;
    transformCorners(quad, modelView, out);
}

// Each triangle takes a quad's place with its last corner repeated: the
// quad's second triangle then has no area and draws nothing.
void CCRenderer::drawTriangles(const ccV3F_C4B_T2F* vertices, unsigned int count, GLuint texture,
                               const ccBlendFunc& blend, CCGLProgram* program) {
    const float* m = kmGLCurrentModelView().mat;
    // Leftover vertices past a multiple of three are ignored; count 7 gives two triangles and
    // reserves 8 vertices.
    for (unsigned int done = 0; done + 3 <= count; done += 3) {
        ccV3F_C4B_T2F* out = reserve(texture, blend, program, 4);
        for (unsigned int i = 0; i < 3; ++i) {
            out[i] = vertices[done + i];
            toEye(vertices[done + i].vertices, m, &out[i].vertices);
        }
        // The quad's second triangle uses indices 3, 2, 1, which with the copy become v2, v2, v1
        // and have no area.
        out[3] = out[2];
    }
}

void CCRenderer::createBuffers() {
    std::vector<GLushort> indices(kMaxVertices / 4 * kIndicesPerQuad);
    // Each quad's indices are 0,1,2 and 3,2,1 from its base, giving tl-bl-tr and br-tr-bl; 16383
    // quads need 98298 indices, the largest 65531 fitting a GLushort.
    for (unsigned int q = 0; q < kMaxVertices / 4; ++q) {
        const GLushort base = (GLushort)(q * 4);
        const GLushort quad[kIndicesPerQuad] = {base, (GLushort)(base + 1), (GLushort)(base + 2),
                                                (GLushort)(base + 3), (GLushort)(base + 2), (GLushort)(base + 1)};
        std::copy(quad, quad + kIndicesPerQuad, &indices[q * kIndicesPerQuad]);
    }
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m_vertexBuffer);
    // Storage for the vertex buffer is allocated in flush, once the queue's size is known.
    m_vertexBufferCapacity = 0;
}

void CCRenderer::flush() {
    // An empty queue makes no GL calls at all.
    if (m_used == 0) return;
    if (!m_vertexBuffer) createBuffers();
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    const GLsizei stride = sizeof(ccV3F_C4B_T2F);
    // The buffer's storage is made once at the largest size the queue reached
    // and rewritten in place after that.
    if (m_vertexBufferCapacity < m_vertices.size()) {
        m_vertexBufferCapacity = (unsigned int)m_vertices.size();
        glBufferData(GL_ARRAY_BUFFER, (GLsizeiptr)m_vertexBufferCapacity * stride, 0, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, (GLsizeiptr)m_used * stride, m_vertices.data());
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // With a buffer bound, the last argument is a byte offset into it rather than a pointer.
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, stride,
                          (const void*)offsetof(ccV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          (const void*)offsetof(ccV3F_C4B_T2F, colors));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                          (const void*)offsetof(ccV3F_C4B_T2F, texCoords));
    for (const Run& run : m_runs) {
        run.program->use();
        // The vertices are already in eye space, so only the projection is sent.
        run.program->setUniformsForEyeSpace();
        ccGLBindTexture2D(run.texture);
        ccGLBlendFunc(run.blend.src, run.blend.dst);
        // A run with first 8 and count 12 starts at index 12, byte offset 24, and draws 18
        // indices.
        const uintptr_t firstIndex = run.first / 4 * kIndicesPerQuad;
        glDrawElements(GL_TRIANGLES, (GLsizei)(run.count / 4 * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       (const void*)(firstIndex * sizeof(GLushort)));
        // Counts accumulate over flushes until resetDrawCalls.
        ++m_drawCalls;
    }
    // Custom drawing code passes client-side arrays, which need no buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // The vector keeps its size and storage for the next frame; only the count of used vertices is
    // reset.
    m_used = 0;
    m_runs.clear();
}

} // namespace cocos2d
