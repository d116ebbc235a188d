#ifndef VELKOR_ENGINE_CCRENDERER_H
#define VELKOR_ENGINE_CCRENDERER_H

#include <vector>

#include "CCGLProgram.h"
#include "ccTypes.h"

struct kmMat4;

namespace cocos2d {

// Collects textured, coloured quads in eye space (already multiplied by the
// model-view) into one vertex buffer, in drawing order, and draws each run of
// quads that share texture, blend function and program with one call. The
// quad indices never change, so they live in a buffer made once. Anything
// that changes GL state behind its back (scissor, stencil, viewport, frame
// buffer, custom GL drawing) flushes first; CC_NODE_DRAW_SETUP does so for
// custom draw() code.
class CCRenderer {
public:
    static CCRenderer* sharedRenderer() { return &s_shared; }

    // A quad whose corners are in the current node's space.
    void drawQuad(const ccV3F_C4B_T2F_Quad& quad, GLuint texture, const ccBlendFunc& blend,
                  CCGLProgram* program = 0);
    // A quad whose corners are in the space of the given model-view.
    void drawQuad(const ccV3F_C4B_T2F_Quad& quad, const kmMat4& modelView, GLuint texture,
                  const ccBlendFunc& blend, CCGLProgram* program = 0);
    // Room for one quad at the end of the queue, for a caller that writes its
    // corners in eye space itself (a sprite moves them as it writes them).
    ccV3F_C4B_T2F_Quad* queueQuad(GLuint texture, const ccBlendFunc& blend, CCGLProgram* program = 0) {
        return reinterpret_cast<ccV3F_C4B_T2F_Quad*>(reserve(texture, blend, program, 4));
    }
    // Triangles (three vertices each) in the current node's space.
    void drawTriangles(const ccV3F_C4B_T2F* vertices, unsigned int count, GLuint texture,
                       const ccBlendFunc& blend, CCGLProgram* program = 0);
    void flush();

    // A 1x1 white texture, so untextured colour fills batch with sprites.
    GLuint whiteTexture();

    unsigned int getDrawCalls() const { return m_drawCalls; }
    void resetDrawCalls() { m_drawCalls = 0; }
    // Forgets GL objects and the GL state cache after the context is replaced.
    void contextLost();

private:
    // Room for the given number of vertices at the end of the queue, in a run
    // of the given state; flushes first when the buffer is full. Most quads
    // extend the last run, which is checked inline.
    ccV3F_C4B_T2F* reserve(GLuint texture, const ccBlendFunc& blend, CCGLProgram* program, unsigned int vertices) {
        if (!m_runs.empty() && m_used + vertices <= m_vertices.size()) {
            Run& last = m_runs.back();
            if (last.texture == (texture ? texture : m_white) && last.program == (program ? program : m_defaultProgram) &&
                last.blend.src == blend.src && last.blend.dst == blend.dst) {
                last.count += vertices;
                ccV3F_C4B_T2F* out = &m_vertices[m_used];
                m_used += vertices;
                return out;
            }
        }
        return reserveRun(texture, blend, program, vertices);
    }
    ccV3F_C4B_T2F* reserveRun(GLuint texture, const ccBlendFunc& blend, CCGLProgram* program, unsigned int vertices);
    void createBuffers();

    static CCRenderer s_shared;

    struct Run {
        GLuint texture;
        ccBlendFunc blend;
        CCGLProgram* program;
        unsigned int first, count;
    };
    std::vector<ccV3F_C4B_T2F> m_vertices;
    unsigned int m_used = 0;
    std::vector<Run> m_runs;
    GLuint m_vertexBuffer = 0, m_indexBuffer = 0;
    unsigned int m_vertexBufferCapacity = 0;
    CCGLProgram* m_defaultProgram = 0;
    GLuint m_white = 0;
    unsigned int m_drawCalls = 0;
};

} // namespace cocos2d

// Custom draw() code: flush the queue, then draw with this node's program and
// the full model-view-projection, as the 2.x macro does.
#define CC_NODE_DRAW_SETUP()                                                   \
    do {                                                                       \
        cocos2d::CCRenderer::sharedRenderer()->flush();                        \
        if (getShaderProgram()) {                                              \
            getShaderProgram()->use();                                         \
            getShaderProgram()->setUniformsForBuiltins();                      \
        }                                                                      \
    } while (0)

#endif
