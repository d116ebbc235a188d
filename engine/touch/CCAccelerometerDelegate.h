#ifndef VELKOR_ENGINE_CCACCELEROMETERDELEGATE_H
#define VELKOR_ENGINE_CCACCELEROMETERDELEGATE_H

namespace cocos2d {

// One accelerometer reading, in g along the device axes.
class CCAcceleration {
public:
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

// The desktop has no accelerometer: layers keep the delegate part and its
// switch, but no reading ever arrives.
class CCAccelerometerDelegate {
public:
    virtual ~CCAccelerometerDelegate() = default;
    virtual void didAccelerate(CCAcceleration* pAccelerationValue) { (void)pAccelerationValue; }
};

} // namespace cocos2d

#endif
