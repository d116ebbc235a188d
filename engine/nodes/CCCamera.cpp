/*
 * Keeps a look-at camera as eye, centre and up vectors. Each setter marks the camera dirty, and
 * locate then multiplies a look-at matrix onto the current matrix stack. restore puts the camera
 * back to a pose that leaves the node's transform as it was.
 */
#include "CCCamera.h"

#include "kmGL.h"

namespace cocos2d {

void CCCamera::restore() {
    m_fEyeX = m_fEyeY = 0;
    // The eye sits FLT_EPSILON up the z axis instead of on the centre, so eye and centre never
    // coincide.
    m_fEyeZ = getZEye();
    m_fCenterX = m_fCenterY = m_fCenterZ = 0;
    m_fUpX = 0;
    m_fUpY = 1;
    m_fUpZ = 0;
    // A restored camera is clean, so locate adds nothing until a setter is called.
    m_bDirty = false;
}

void CCCamera::locate() {
    // No matrix is applied while the camera is clean.
    if (!m_bDirty) return;
    const kmVec3 eye = {m_fEyeX, m_fEyeY, m_fEyeZ}, center = {m_fCenterX, m_fCenterY, m_fCenterZ},
                 up = {m_fUpX, m_fUpY, m_fUpZ};
    kmMat4 lookAt;
    kmMat4LookAt(&lookAt, &eye, &center, &up);
    kmGLMultMatrix(&lookAt);
}

float CCCamera::getZEye() { return FLT_EPSILON; }

void CCCamera::setEyeXYZ(float x, float y, float z) {
    m_fEyeX = x;
    m_fEyeY = y;
    m_fEyeZ = z;
    m_bDirty = true;
}

void CCCamera::setCenterXYZ(float x, float y, float z) {
    m_fCenterX = x;
    m_fCenterY = y;
    m_fCenterZ = z;
    m_bDirty = true;
}

void CCCamera::setUpXYZ(float x, float y, float z) {
    m_fUpX = x;
    m_fUpY = y;
    m_fUpZ = z;
    m_bDirty = true;
}

void CCCamera::getEyeXYZ(float* x, float* y, float* z) const { *x = m_fEyeX; *y = m_fEyeY; *z = m_fEyeZ; }
void CCCamera::getCenterXYZ(float* x, float* y, float* z) const { *x = m_fCenterX; *y = m_fCenterY; *z = m_fCenterZ; }
void CCCamera::getUpXYZ(float* x, float* y, float* z) const { *x = m_fUpX; *y = m_fUpY; *z = m_fUpZ; }

} // namespace cocos2d
