/*
 * Drives a node's camera. startWithTarget first records the camera's centre, eye and up as they
 * are when the action begins. CCOrbitCamera then turns the eye's current offset from the centre
 * into spherical coordinates and uses them to fill any NaN start values. On each update it places
 * the eye on a sphere around the recorded centre, with radius, zenith and azimuth moving linearly
 * with t. Degrees are turned into radians once, so update works in radians only.
 */
#include "CCActionCamera.h"

#include <cmath>

#include "CCCamera.h"
#include "CCNode.h"

namespace cocos2d {

void CCActionCamera::startWithTarget(CCNode* pTarget) {
    CCActionInterval::startWithTarget(pTarget);
    CCCamera* camera = pTarget->getCamera();
    camera->getCenterXYZ(&m_fCenterXOrig, &m_fCenterYOrig, &m_fCenterZOrig);
    camera->getEyeXYZ(&m_fEyeXOrig, &m_fEyeYOrig, &m_fEyeZOrig);
    camera->getUpXYZ(&m_fUpXOrig, &m_fUpYOrig, &m_fUpZOrig);
}

// Plays this same action backwards in time through CCReverseTime, rather than building an orbit
// with negated deltas.
CCActionInterval* CCActionCamera::reverse() { return CCReverseTime::create(this); }

CCOrbitCamera* CCOrbitCamera::create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                     float angleX, float deltaAngleX) {
    CCOrbitCamera* a = new CCOrbitCamera();
    a->initWithDuration(t, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    return ccAutorelease(a);
}

bool CCOrbitCamera::initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                     float angleX, float deltaAngleX) {
    CCActionInterval::initWithDuration(t);
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;
    // Only the deltas are converted here; the start angles are converted in startWithTarget,
    // because until then they may still be NaN.
    m_fRadDeltaZ = CC_DEGREES_TO_RADIANS(deltaAngleZ);
    m_fRadDeltaX = CC_DEGREES_TO_RADIANS(deltaAngleX);
    return true;
}

CCObject* CCOrbitCamera::copyWithZone(CCZone* pZone) {
    CCOrbitCamera* copy = ccActionCopy<CCOrbitCamera>(this, pZone);
    // Copies the stored values, which may already have been filled in from the camera if the
    // source was started, so the copy need not carry NaN.
    copy->initWithDuration(m_fDuration, m_fRadius, m_fDeltaRadius, m_fAngleZ, m_fDeltaAngleZ, m_fAngleX,
                           m_fDeltaAngleX);
    return copy;
}

void CCOrbitCamera::sphericalRadius(float* newRadius, float* zenith, float* azimuth) {
    float ex, ey, ez, cx, cy, cz;
    CCCamera* camera = m_pTarget->getCamera();
    camera->getEyeXYZ(&ex, &ey, &ez);
    camera->getCenterXYZ(&cx, &cy, &cz);
    const float x = ex - cx, y = ey - cy, z = ez - cz;
    float r = std::sqrt(x * x + y * y + z * z);
    float s = std::sqrt(x * x + y * y);
    // s is zero when the eye lies on the z axis through the centre, and r is zero when the eye
    // sits on the centre; the epsilon keeps the divisions below finite.
    if (s == 0.0f) s = FLT_EPSILON;
    if (r == 0.0f) r = FLT_EPSILON;
    *zenith = std::acos(z / r);
    *azimuth = x < 0 ? (float)M_PI - std::asin(y / s) : std::asin(y / s);
    *newRadius = r / CCCamera::getZEye();
}

void CCOrbitCamera::startWithTarget(CCNode* pTarget) {
    CCActionCamera::startWithTarget(pTarget);
    float r, zenith, azimuth;
    sphericalRadius(&r, &zenith, &azimuth);
    // NaN start values take the camera's current position; explicit values are kept.
    if (std::isnan(m_fRadius)) m_fRadius = r;
    if (std::isnan(m_fAngleZ)) m_fAngleZ = CC_RADIANS_TO_DEGREES(zenith);
    if (std::isnan(m_fAngleX)) m_fAngleX = CC_RADIANS_TO_DEGREES(azimuth);
    m_fRadZ = CC_DEGREES_TO_RADIANS(m_fAngleZ);
    m_fRadX = CC_DEGREES_TO_RADIANS(m_fAngleX);
}

void CCOrbitCamera::update(float dt) {
    if (!m_pTarget) return;
    // With radius 1 and deltaRadius 1, at t = 0.5 the eye distance is 1.5 * getZEye().
    const float r = (m_fRadius + m_fDeltaRadius * dt) * CCCamera::getZEye();
    const float za = m_fRadZ + m_fRadDeltaZ * dt;
    const float xa = m_fRadX + m_fRadDeltaX * dt;
    // The eye is placed relative to the centre recorded at start, so any change to the camera's
    // centre during the action is not followed.
    const float i = std::sin(za) * std::cos(xa) * r + m_fCenterXOrig;
    const float j = std::sin(za) * std::sin(xa) * r + m_fCenterYOrig;
    const float k = std::cos(za) * r + m_fCenterZOrig;
    m_pTarget->getCamera()->setEyeXYZ(i, j, k);
}

} // namespace cocos2d
