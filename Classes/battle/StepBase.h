#ifndef VELKOR_BATTLE_STEPBASE_H
#define VELKOR_BATTLE_STEPBASE_H

// The steps of the step manager's queue. A step plays one part of the
// battle each time the manager calls upDate; once it says it is finished the
// manager deletes it and goes on with the next one in the same call. A round
// step follows the skill steps of its round and moves the round on.

#include "tcpengine/util/Uncopyable.h"

namespace velkor {

class CStepBase : public CUncopyable {
public:
    virtual ~CStepBase() = default;
    virtual void upDate() = 0;

    void setFinished(bool finished);
    bool isFinished() const { return m_bFinished; }
    // The battle position (0-17) of a skill step's attacker.
    int getGeneralPos() const { return m_iGeneralPos; }

protected:
    int m_iGeneralPos = 0;
    bool m_bFinished = false;
};

// One per round: advances the running scene's round while it is below the
// round count.
class CStateStep : public CStepBase {
public:
    void upDate() override;
};

class STATE_NORMAL : public CStateStep {};

// Kind 0 gives a new round step; any other kind none.
CStepBase* createStateStep(int kind);

}  // namespace velkor

#endif
