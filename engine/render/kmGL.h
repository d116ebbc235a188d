#ifndef VELKOR_ENGINE_KMGL_H
#define VELKOR_ENGINE_KMGL_H

// The 4x4 matrices and the model-view / projection stacks custom drawing code
// uses, under their 2.x names. Matrices are column-major, as GL expects.

#include <vector>

struct kmVec3 { float x, y, z; };
struct kmMat4 { float mat[16]; };

#define KM_GL_MODELVIEW 0x1700
#define KM_GL_PROJECTION 0x1701

kmMat4* kmMat4Identity(kmMat4* pOut);
kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2);
kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM);
kmMat4* kmMat4Translation(kmMat4* pOut, float x, float y, float z);
kmMat4* kmMat4Scaling(kmMat4* pOut, float x, float y, float z);
kmMat4* kmMat4RotationAxisAngle(kmMat4* pOut, const kmVec3* axis, float radians);
kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, float fovY, float aspect, float zNear, float zFar);
kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, float left, float right, float bottom, float top,
                                     float nearVal, float farVal);
kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp);
kmVec3* kmVec3Transform(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM);

// Every matrix on the stacks carries a stamp that changes whenever the matrix
// does (and a copy pushed keeps it), so a node or a program can tell whether
// what it computed from a matrix is still current without comparing the
// matrices. Stamps are never reused and never 0.
typedef unsigned long long kmGLStamp;

// The stacks themselves, for the inline functions below; use those.
struct kmGLLevel {
    kmMat4 matrix;
    kmGLStamp stamp;
};
struct kmGLStacks {
    std::vector<kmGLLevel> modelview, projection;
    std::vector<kmGLLevel>* current;
    kmGLStamp lastStamp;
    kmGLStacks();
};
extern kmGLStacks g_kmGLStacks;

void kmGLMatrixMode(unsigned int mode);
void kmGLPushMatrix();
void kmGLLoadIdentity();
void kmGLLoadMatrix(const kmMat4* pIn);
void kmGLMultMatrix(const kmMat4* pIn);
void kmGLTranslatef(float x, float y, float z);
void kmGLScalef(float x, float y, float z);
void kmGLRotatef(float angle, float x, float y, float z);
void kmGLGetMatrix(unsigned int mode, kmMat4* pOut);
void kmGLPopProjection();

// Nodes pop once per visit, so the model-view case stays inline.
inline void kmGLPopMatrix() {
    std::vector<kmGLLevel>& s = *g_kmGLStacks.current;
    if (&s != &g_kmGLStacks.modelview) kmGLPopProjection();
    else if (s.size() > 1) s.pop_back();
}

// The current model-view, read without a copy on the hot path.
inline const kmMat4& kmGLCurrentModelView() { return g_kmGLStacks.modelview.back().matrix; }

inline kmGLStamp kmGLNewStamp() { return ++g_kmGLStacks.lastStamp; }
inline kmGLStamp kmGLModelViewStamp() { return g_kmGLStacks.modelview.back().stamp; }
inline kmGLStamp kmGLProjectionStamp() { return g_kmGLStacks.projection.back().stamp; }
// Pushes a model-view computed elsewhere, with the stamp it was given.
inline void kmGLPushModelView(const kmMat4& matrix, kmGLStamp stamp) {
    g_kmGLStacks.modelview.push_back(kmGLLevel{matrix, stamp});
}

#endif
