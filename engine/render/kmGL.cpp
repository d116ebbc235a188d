/*
 * Implements column-major 4x4 matrix helpers and a pair of model-view and projection matrix stacks
 * held in the global g_kmGLStacks. Element (row, col) sits at mat[col * 4 + row], so a translation
 * lives in mat[12..14]. Each stack keeps at least one level, because the constructor pushes one
 * and every pop checks the size first. The load and multiply functions change a top only through
 * changeTop. It flushes the renderer first when the projection stack is current, then gives that
 * top a fresh stamp. kmGLMatrixMode picks the stack that the push, load, multiply and transform
 * calls act on.
 */
#include "kmGL.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "CCRenderer.h"

// Zeroes all sixteen floats and then sets the diagonal to 1.
kmMat4* kmMat4Identity(kmMat4* pOut) {
    std::memset(pOut->mat, 0, sizeof pOut->mat);
    pOut->mat[0] = pOut->mat[5] = pOut->mat[10] = pOut->mat[15] = 1;
    return pOut;
}

kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* a, const kmMat4* b) {
    // The result is built in a local array and copied out only at the end, so pOut may be the same
    // matrix as a or b; kmGLMultMatrix relies on this.
    float r[16];
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // Row `row` of a is dotted with column `col` of b, giving a * b. Applied to a vertex,
            // b acts first and a acts second.
            for (int k = 0; k < 4; ++k) s += a->mat[k * 4 + row] * b->mat[col * 4 + k];
            r[col * 4 + row] = s;
        }
    std::memcpy(pOut->mat, r, sizeof r);
    return pOut;
}

kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM) {
    const float* m = pM->mat;
    float inv[16];
    // Each inv entry is a signed cofactor, that is, a 3x3 determinant of the elements left after
    // removing one row and one column, laid out already transposed as the adjugate.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // The determinant is expanded along the first column of m using the cofactors just computed.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // A singular matrix returns null and leaves pOut untouched, so callers must check the result
    // before using it.
    if (det == 0) return 0;
    for (int i = 0; i < 16; ++i) pOut->mat[i] = inv[i] / det;
    return pOut;
}

kmMat4* kmMat4Translation(kmMat4* pOut, float x, float y, float z) {
    kmMat4Identity(pOut);
    pOut->mat[12] = x;
    pOut->mat[13] = y;
    pOut->mat[14] = z;
    return pOut;
}

kmMat4* kmMat4Scaling(kmMat4* pOut, float x, float y, float z) {
    kmMat4Identity(pOut);
    pOut->mat[0] = x;
    pOut->mat[5] = y;
    pOut->mat[10] = z;
    return pOut;
}

kmMat4* kmMat4RotationAxisAngle(kmMat4* pOut, const kmVec3* axis, float radians) {
    const float len = std::sqrt(axis->x * axis->x + axis->y * axis->y + axis->z * axis->z);
    // The axis is normalised here, so callers may pass any length; only its direction counts.
    const float x = axis->x / len, y = axis->y / len, z = axis->z / len;
    // This is the axis-angle rotation with t = 1 - cos. For a z axis (0,0,1) it reduces to the 2D
    // rotation [c -s; s c] in the upper-left block.
    const float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    kmMat4Identity(pOut);
    float* m = pOut->mat;
    m[0] = t * x * x + c;     m[4] = t * x * y - s * z; m[8] = t * x * z + s * y;
    m[1] = t * x * y + s * z; m[5] = t * y * y + c;     m[9] = t * y * z - s * x;
    m[2] = t * x * z - s * y; m[6] = t * y * z + s * x; m[10] = t * z * z + c;
    return pOut;
}

kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, float fovY, float aspect, float zNear, float zFar) {
    // Converts half the vertical field of view from degrees to radians. For example, fovY 60 gives
    // r of about 0.5236 and cot of about 1.732.
    const float r = fovY / 2 * 3.14159265f / 180;
    const float deltaZ = zFar - zNear;
    const float cot = std::cos(r) / std::sin(r);
    kmMat4Identity(pOut);
    pOut->mat[0] = cot / aspect;
    pOut->mat[5] = cot;
    pOut->mat[10] = -(zFar + zNear) / deltaZ;
    // The -1 in row 3, column 2 makes the clip w equal to -z_eye, which produces the perspective
    // divide. mat[15] is cleared below for the same reason.
    pOut->mat[11] = -1;
    pOut->mat[14] = -2 * zNear * zFar / deltaZ;
    pOut->mat[15] = 0;
    return pOut;
}

kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, float left, float right, float bottom, float top,
                                     float nearVal, float farVal) {
    kmMat4Identity(pOut);
    // Maps [left, right] onto [-1, 1]. For example, left 0 and right 480 give mat[0] = 2/480 and
    // mat[12] = -1, so x 0 lands at -1 and x 480 lands at 1.
    pOut->mat[0] = 2 / (right - left);
    pOut->mat[5] = 2 / (top - bottom);
    pOut->mat[10] = -2 / (farVal - nearVal);
    pOut->mat[12] = -(right + left) / (right - left);
    pOut->mat[13] = -(top + bottom) / (top - bottom);
    pOut->mat[14] = -(farVal + nearVal) / (farVal - nearVal);
    return pOut;
}

static kmVec3 normalized(kmVec3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero-length vector comes back unchanged rather than divided by zero.
    return l == 0 ? v : kmVec3{v.x / l, v.y / l, v.z / l};
}

static kmVec3 cross(kmVec3 a, kmVec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp) {
    const kmVec3 f = normalized({pCenter->x - pEye->x, pCenter->y - pEye->y, pCenter->z - pEye->z});
    // The side vector is forward x up. u is then recomputed below as side x forward, so the three
    // basis vectors are orthogonal even when pUp is not perpendicular to the view direction.
    const kmVec3 s = normalized(cross(f, normalized(*pUp)));
    const kmVec3 u = cross(s, f);
    kmMat4 m;
    kmMat4Identity(&m);
    m.mat[0] = s.x; m.mat[4] = s.y; m.mat[8] = s.z;
    m.mat[1] = u.x; m.mat[5] = u.y; m.mat[9] = u.z;
    // The forward vector goes into the third row negated, because the eye looks down -z.
    m.mat[2] = -f.x; m.mat[6] = -f.y; m.mat[10] = -f.z;
    kmMat4 t;
    kmMat4Translation(&t, -pEye->x, -pEye->y, -pEye->z);
    // The rotation multiplies the translation by -eye, so points are first moved so the eye is at
    // the origin and then turned into the camera's axes.
    return kmMat4Multiply(pOut, &m, &t);
}

kmVec3* kmVec3Transform(kmVec3* pOut, const kmVec3* v, const kmMat4* pM) {
    const float* m = pM->mat;
    // Treats v as a point with w = 1 and adds the translation column. Row 3 is ignored, so there
    // is no perspective divide.
    const kmVec3 r = {v->x * m[0] + v->y * m[4] + v->z * m[8] + m[12],
                      v->x * m[1] + v->y * m[5] + v->z * m[9] + m[13],
                      v->x * m[2] + v->y * m[6] + v->z * m[10] + m[14]};
    *pOut = r;
    return pOut;
}

// Starts on the model-view stack, with lastStamp at 0 so that the first stamp handed out is 1.
kmGLStacks::kmGLStacks() : current(&modelview), lastStamp(0) {
    // Deep enough for any scene graph, so a push never allocates.
    modelview.reserve(64);
    // The projection stack is only pushed around whole-scene setups, so it needs far fewer levels.
    projection.reserve(8);
    kmGLLevel identity;
    kmMat4Identity(&identity.matrix);
    // The model-view base gets stamp 1 and the projection base gets stamp 2, so the two bases
    // never share a stamp.
    identity.stamp = ++lastStamp;
    modelview.push_back(identity);
    identity.stamp = ++lastStamp;
    projection.push_back(identity);
}

kmGLStacks g_kmGLStacks;

namespace {
// Queued quads were transformed with the old projection's companion model-view;
// they must reach the screen before the projection changes under them.
void beforeChange() {
    // Only a change made while the projection stack is current flushes. Model-view changes leave
    // queued quads in place, because those quads are already in eye space.
    if (g_kmGLStacks.current == &g_kmGLStacks.projection) cocos2d::CCRenderer::sharedRenderer()->flush();
}
// The top of the current stack, about to be changed.
kmMat4& changeTop() {
    beforeChange();
    // The stamp is renewed before the caller writes, so anything cached against the old stamp sees
    // the matrix as changed.
    kmGLLevel& top = g_kmGLStacks.current->back();
    top.stamp = kmGLNewStamp();
    return top.matrix;
}
} // namespace

void kmGLMatrixMode(unsigned int mode) {
    // Any mode other than KM_GL_PROJECTION selects the model-view stack.
    g_kmGLStacks.current = mode == KM_GL_PROJECTION ? &g_kmGLStacks.projection : &g_kmGLStacks.modelview;
}

void kmGLPushMatrix() {
    std::vector<kmGLLevel>& s = *g_kmGLStacks.current;
    // The copy keeps the top's stamp, and the matrix is unchanged, so pushing neither flushes nor
    // invalidates anything.
    s.push_back(s.back());
}

void kmGLPopProjection() {
    // The flush comes before the pop, so queued quads are drawn under the projection they were
    // meant for. The bottom level is never popped.
    beforeChange();
    if (g_kmGLStacks.projection.size() > 1) g_kmGLStacks.projection.pop_back();
}

void kmGLLoadIdentity() { kmMat4Identity(&changeTop()); }

void kmGLLoadMatrix(const kmMat4* pIn) { changeTop() = *pIn; }

void kmGLMultMatrix(const kmMat4* pIn) {
    kmMat4& top = changeTop();
    // The result is top * pIn, so pIn acts on vertices before the existing top, in the node's
    // local space.
    kmMat4Multiply(&top, &top, pIn);
}

void kmGLTranslatef(float x, float y, float z) {
    kmMat4 t;
    kmGLMultMatrix(kmMat4Translation(&t, x, y, z));
}

void kmGLScalef(float x, float y, float z) {
    kmMat4 t;
    kmGLMultMatrix(kmMat4Scaling(&t, x, y, z));
}

void kmGLRotatef(float angle, float x, float y, float z) {
    kmMat4 t;
    const kmVec3 axis = {x, y, z};
    // Degrees are converted to radians here; kmMat4RotationAxisAngle takes radians.
    kmGLMultMatrix(kmMat4RotationAxisAngle(&t, &axis, angle * 3.14159265f / 180));
}

void kmGLGetMatrix(unsigned int mode, kmMat4* pOut) {
    *pOut = (mode == KM_GL_PROJECTION ? g_kmGLStacks.projection : g_kmGLStacks.modelview).back().matrix;
}
