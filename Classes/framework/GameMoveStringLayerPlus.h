#ifndef VELKOR_FRAMEWORK_GAMEMOVESTRINGLAYERPLUS_H
#define VELKOR_FRAMEWORK_GAMEMOVESTRINGLAYERPLUS_H

// The notice strip of the main screens: queued texts run right to left
// through a clipped strip, one unit per frame, one after another. The next
// text enters at the right edge once the running one's right end is more
// than 100 units inside the strip; the last text of the queue runs again and
// again until a newer one is queued. A "$" in a text switches between the
// normal colour and red.
//
// Two labels take turns: each is running (in one of two runner slots) or
// parked just right of the strip as the spare. The owner schedules the
// per-frame update while the strip is on screen and keeps the strip (it is
// not autoreleased) as it moves from one screen to the next.

#include <string>
#include <vector>

#include "framework/GameMask.h"

class CGameLabel;

class CGameMoveStringLayerPlus : public CGameMask {
public:
    static constexpr int kStartGap = 100;
    static constexpr float kFontSize = 22;

    ~CGameMoveStringLayerPlus() override;

    using CGameMask::init;
    virtual bool init(unsigned width, int height);
    void addString(const char* text);
    void update(float dt) override;

    // The labels in the first and second runner slots and the spare; null when empty.
    CGameLabel* getRunner(int slot) const { return slot == 0 ? m_pFirst : m_pSecond; }
    CGameLabel* getSpare() const { return m_pSpare; }
    const std::vector<std::string>& getQueue() const { return m_queue; }

private:
    void advance(CGameLabel*& runner, CGameLabel*& handOver);
    void startNext(CGameLabel* label);
    CGameLabel* newLabel();

    int m_width = 0;
    int m_height = 0;
    int m_startThreshold = 0;
    bool m_repeat = false;
    std::vector<std::string> m_queue;
    CGameLabel* m_pFirst = nullptr;
    CGameLabel* m_pSecond = nullptr;
    CGameLabel* m_pSpare = nullptr;
    // The two labels, held from creation to destruction whatever slot they are in.
    CGameLabel* m_labels[2] = {nullptr, nullptr};
};

#endif
