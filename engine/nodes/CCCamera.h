#ifndef VELKOR_ENGINE_CCCAMERA_H
#define VELKOR_ENGINE_CCCAMERA_H

#include "CCObject.h"

namespace cocos2d {

// A per-node look-at applied after the node's own transform. A fresh camera
// looks straight down the z axis and changes nothing.
class CCCamera : public CCObject {
public:
    CCCamera() { restore(); }

    void restore();
    void locate();
    void setEyeXYZ(float x, float y, float z);
    void setCenterXYZ(float x, float y, float z);
    void setUpXYZ(float x, float y, float z);
    void getEyeXYZ(float* x, float* y, float* z) const;
    void getCenterXYZ(float* x, float* y, float* z) const;
    void getUpXYZ(float* x, float* y, float* z) const;
    bool isDirty() const { return m_bDirty; }
    void setDirty(bool bValue) { m_bDirty = bValue; }

    static float getZEye();

private:
    float m_fEyeX, m_fEyeY, m_fEyeZ;
    float m_fCenterX, m_fCenterY, m_fCenterZ;
    float m_fUpX, m_fUpY, m_fUpZ;
    bool m_bDirty;
};

} // namespace cocos2d

#endif
