#ifndef VELKOR_ENGINE_CCRENDERER_H
#define VELKOR_ENGINE_CCRENDERER_H

#include <vector>

#include "CCGLProgram.h"
#include "ccTypes.h"

struct kmMat4;

namespace cocos2d {

// Collects textured, coloured triangles in eye space (already multiplied by
// the model-view) and draws runs that share texture, blend function and
// program in one call. Anything that changes GL state behind its back
// (scissor, stencil, viewport, frame buffer, custom GL drawing) flushes first;
// CC_NODE_DRAW_SETUP does so for custom draw() code.
class CCRenderer {
public:
    static CCRenderer* sharedRenderer();

    // A quad whose corners are in the current node's space.
    void drawQuad(const ccV3F_C4B_T2F_Quad& quad, GLuint texture, const ccBlendFunc& blend,
                  CCGLProgram* program = 0);
    // A quad whose corners are in the space of the given model-view.
    void drawQuad(const ccV3F_C4B_T2F_Quad& quad, const kmMat4& modelView, GLuint texture,
                  const ccBlendFunc& blend, CCGLProgram* program = 0);
    // Triangles (three vertices each) in the current node's space.
    void drawTriangles(const ccV3F_C4B_T2F* vertices, unsigned int count, GLuint texture,
                       const ccBlendFunc& blend, CCGLProgram* program = 0);
    void flush();

    // A 1x1 white texture, so untextured colour fills batch with sprites.
    GLuint whiteTexture();

    unsigned int getDrawCalls() const { return m_drawCalls; }
    void resetDrawCalls() { m_drawCalls = 0; }
    // Forgets GL objects after the context is replaced.
    void contextLost();

private:
    void prepare(GLuint texture, const ccBlendFunc& blend, CCGLProgram* program, unsigned int vertices);

    std::vector<ccV3F_C4B_T2F> m_vertices;
    std::vector<GLushort> m_indices;
    GLuint m_texture = 0;
    ccBlendFunc m_blend = {CC_BLEND_SRC, CC_BLEND_DST};
    CCGLProgram* m_program = 0;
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
