#ifndef VELKOR_ENGINE_CCACTIONCAMERA_H
#define VELKOR_ENGINE_CCACTIONCAMERA_H

#include "CCActionInterval.h"

namespace cocos2d {

// Moves the target node's camera; the camera's eye, centre and up at the
// start are kept as the origin of the movement.
class CCActionCamera : public CCActionInterval {
public:
    void startWithTarget(CCNode* pTarget) override;
    CCActionInterval* reverse() override;

protected:
    float m_fCenterXOrig = 0, m_fCenterYOrig = 0, m_fCenterZOrig = 0;
    float m_fEyeXOrig = 0, m_fEyeYOrig = 0, m_fEyeZOrig = 0;
    float m_fUpXOrig = 0, m_fUpYOrig = 0, m_fUpZOrig = 0;
};

// Swings the camera's eye around the centre on a sphere: radius, zenith
// angle from the z axis (angleZ) and azimuth in the x-y plane (angleX), each
// changing linearly over the duration. Angles are in degrees; the radius is
// in units of the camera's default eye distance. A NaN start value means
// "where the camera is now".
class CCOrbitCamera : public CCActionCamera {
public:
    static CCOrbitCamera* create(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX);
    bool initWithDuration(float t, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
                          float deltaAngleX);
    void sphericalRadius(float* r, float* zenith, float* azimuth);

    CCObject* copyWithZone(CCZone* pZone) override;
    void startWithTarget(CCNode* pTarget) override;
    void update(float time) override;

protected:
    float m_fRadius = 0, m_fDeltaRadius = 0;
    float m_fAngleZ = 0, m_fDeltaAngleZ = 0;
    float m_fAngleX = 0, m_fDeltaAngleX = 0;
    float m_fRadZ = 0, m_fRadDeltaZ = 0;
    float m_fRadX = 0, m_fRadDeltaX = 0;
};

} // namespace cocos2d

#endif
