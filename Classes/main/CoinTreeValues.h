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

    void setCoinTreeRewarded(bool rewarded) override { rewarded_ = rewarded; }
    bool isCoinTreeRewarded() override { return rewarded_; }
    void setCoinTreeGold(int gold) override { gold_ = gold; }
    int getCoinTreeGold() override { return gold_; }
    void setCoinTreeSliver(int silver) override { silver_ = silver; }
    int getCoinTreeSliver() override { return silver_; }
    void setCoinTreeResult(int result) override { result_ = result; }

private:
    bool rewarded_ = false;
    int gold_ = 0;
    int silver_ = 0;
    int result_ = 0;
};

}  // namespace velkor

#endif
