#ifndef VELKOR_MAIN_SHOUYE_UNITEDSCENE_H
#define VELKOR_MAIN_SHOUYE_UNITEDSCENE_H

// The activity hall (1600): a tab strip and one page per running activity
// (open cards 11, VIP privileges 12, month card 13, recharge and
// consumption gifts, the activity table's pages). The hall itself is the
// layer's content; the scene relays the activity replies to it, keeps the
// activity titles and which recharge or consumption page is open, and buys
// the month card through the platform's payment.
//
// Recharge pages open only from the configured web service over HTTPS, as
// recharge views (title kind 2), which never take a sign-in return.

#include <map>
#include <string>
#include <vector>

#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "main/ScreenLayers.h"
#include "main/ShangPu/IAPLayer.h"

struct FFCard;

namespace velkor {

struct RechargeConsumeGiftInfo;

// The activity hall's content.
class CActivityHallInterface : public CGameInterface {
public:
    // The page shown: 11 open cards, 12 VIP privileges, 13 month card, or
    // an activity of the table.
    virtual int getCurrentActivityId() = 0;
    virtual void showActivity(int id, const gameScene::ActivityWidgets& widgets) = 0;
    virtual void refreshActivity(int id, const gameScene::ActivityWidgets& widgets) = 0;
    virtual void refreshUserInfo() = 0;
    virtual void refreshOpenCards() = 0;
    virtual void showOpenCardsActivity(const std::vector<FFCard>& cards, int flips) = 0;
    virtual void setOpenCardsTouchEnabled(int freeCount) = 0;
    virtual void showVIPProActivity() = 0;
    virtual void showRechargeConsumeActivity(int activity) = 0;
    virtual void showYueKaActivity() = 0;
    virtual void refreshYueKa() = 0;
};

class CUnitedScene : public CMainScene {
public:
    // The activity shown first; -1 the hall's default.
    static void show(int activityPage);
    CUnitedScene() : CMainScene(kSceneUnited) {}

    void openWebView(const char* url) override;
    // Asks for the seven-day activity results.
    void onUnitedRefresh() override;
    int onGetActivityInfoRound3(int id, const char* text) override;
    std::string onActivityTitle(int id) override;
    void onWebViewClosed() override;
    void onReLoadPlayerinfo() override;
    void onMonthCard(int tid) override;
    void onGetActivityInfo(int id, const ActivityWidgets& widgets) override;
    void onGetActivityReward(int id, const ActivityWidgets& widgets) override;
    void onGetActivityRewardDone(int type) override;
    void onGetChargeAndConsume() override;
    RechargeConsumeGiftInfo* onRechargeConsumeGift() override;
    void onActivityTab(int tab) override { m_tab = tab; }
    void onActivityChargeStatus(int activity) override { m_activityStatus = activity; }
    int onActivityRound3() override { return m_activityStatus; }
    int onActivityTitleBuilt() override { return m_activityPage; }
    void setActivityPage(int page) { m_activityPage = page; }

    // Relays of the replies that find the hall on the running scene.
    static void updateGoldSilverInfo();
    static void onOpenCardReward();
    static void showOpenCards(const std::vector<FFCard>& cards, int flips);
    static void showVIPPro();
    static void showYueKa();
    static void onYueKaReward();
    static void onOpenCardFreeCount(int freeCount);

private:
    std::map<int, std::string> m_titles;
    int m_activityStatus = 0;
    // 1 recharge gifts, 2 consumption gifts.
    int m_tab = 0;
    int m_activityPage = 0;
};

class CUnitedLayer : public CScreenLayer<IAP_Layer> {
public:
    CUnitedLayer();
    // The page is not read here: it travels in the scene's activity page.
    static CUnitedLayer* create(int page);
    virtual bool init(int page);

    // Pays for the goods through the platform; when the platform refuses,
    // the recharge page of the web service opens instead.
    bool buyGoods(const _crechargeitem& item) override;
    int getCurrentActivityId();
    CActivityHallInterface* hall() const { return contentAs<CActivityHallInterface>(); }

private:
    using CScreenLayer<IAP_Layer>::init;
};

}  // namespace velkor

#endif
