#ifndef VELKOR_MAIN_COINTREEVALUES_H
#define VELKOR_MAIN_COINTREEVALUES_H

// The money tree's values as its reward reply leaves them on the running
// scene, kept by the scenes the tree is shaken from (home and the money
// tree's own scene).

namespace velkor {

template <class Base>
class CCoinTreeValues : public Base {
public:
    using Base::Base;

    void setCoinTreeRewarded(bool rewarded) override { m_rewarded = rewarded; }
    bool isCoinTreeRewarded() override { return m_rewarded; }
    void setCoinTreeGold(int gold) override { m_gold = gold; }
    int getCoinTreeGold() override { return m_gold; }
    void setCoinTreeSliver(int silver) override { m_silver = silver; }
    int getCoinTreeSliver() override { return m_silver; }
    void setCoinTreeResult(int result) override { m_result = result; }

private:
    bool m_rewarded = false;
    int m_gold = 0;
    int m_silver = 0;
    int m_result = 0;
};

}  // namespace velkor

#endif
