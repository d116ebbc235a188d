#ifndef VELKOR_MAIN_SCREENLAYERS_H
#define VELKOR_MAIN_SCREENLAYERS_H

// The main layers of the in-game screens that are their frame, their sprite
// sheets and one content node: a table row each (ScreenLayers.cpp) read by
// one template. A row says which sheets the screen queues (and whether
// before the frame, as the guild screens do, or only on entering), which
// content it builds from the content table (MainContents.h) and where, which
// counter the info strip shows, and in which order entering and leaving run.
//
// Entering loads the queue again, so sheets another screen unloaded come
// back; leaving unloads what this layer loaded and keeps the queue. A layer
// keeps its children when it leaves: they go with the layer, so a layer
// detached under the bag comes back whole and its content stays valid.
//
// The screens with more to them (bag, smelting, messages, activity hall,
// friends, invitations, exchange store, ranking, guild battle) have layers
// of their own beside their scenes.

#include <type_traits>

#include "CCLayer.h"
#include "framework/SpriteManage.h"
#include "main/MainBaseLayer.h"
#include "main/MainContents.h"

namespace velkor {

// A sheet N: "N.plist" with its texture "N.pvr.ccz".
struct SheetFiles {
    const char* plist;
    const char* texture;
};
#define VELKOR_SHEET(name) ::velkor::SheetFiles { name ".plist", name ".pvr.ccz" }

struct ScreenLayerSpec {
    enum class Counter { None, EnergyBefore, EnergyAfter, StaminaAfter };
    enum class Leave { UnloadThenBase, BaseThenUnload, BaseOnly };

    SheetFiles sheets[4] = {};
    bool sheetsBeforeFrame = false;
    bool loadOnEnterOnly = false;
    ContentClass content = ContentClass::Count;
    // A second content added after the first and not kept (a button layer),
    // or before it (the team's back layer).
    ContentClass extra = ContentClass::Count;
    bool extraFirst = false;
    bool placed = false;
    float x = 0, y = 0;
    bool anchorZero = false;
    Counter counter = Counter::None;
    bool enterBaseFirst = false;
    Leave leave = Leave::UnloadThenBase;
    // The frame-less layers: the engine layer's own init instead of the
    // dialog host's.
    bool engineInit = false;
};

template <class Base>
class CScreenLayer : public Base {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    const CContent& content() const { return m_content; }
    // The content as the interface a caller needs, or null without one.
    template <class Interface>
    Interface* contentAs() const {
        return m_content.as<Interface>();
    }

protected:
    explicit CScreenLayer(const ScreenLayerSpec& spec) : m_spec(spec) {}

    void queueSheets();
    bool initFrame();
    void addContent(ContentClass which, bool keep, int arg = 0);

    const ScreenLayerSpec& m_spec;
    CContent m_content;
    CSpriteFramesHelper m_frames;
};

// The scene's first child when it is a `Layer`, else null: relays that
// take the first child as their layer do nothing while the bag covers it.
template <class Layer>
Layer* firstChildAs(cocos2d::CCNode* scene) {
    cocos2d::CCArray* children = scene ? scene->getChildren() : nullptr;
    return children && children->count() > 0 ? dynamic_cast<Layer*>(children->objectAtIndex(0)) : nullptr;
}

// ---- the layers, by scene ----

class CShangPuLayer : public CScreenLayer<CMainLayer> {
public:
    CShangPuLayer();
    static CShangPuLayer* create();
    void showToolPage();
    void showVipGiftPage();
    // Redraws the item and the gift lists where they exist.
    void refreshLists();
    void showTips(const char* text, bool flag);
    void onLocateProps(int row);
};

class CWuJiangXinXiLayer : public CScreenLayer<CMainLayer> {
public:
    CWuJiangXinXiLayer();
    static CWuJiangXinXiLayer* create();
    void showGeneralInfo();
};

class CzhengFaLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CzhengFaLayer();
    static CzhengFaLayer* create();
    void reflushGeneral();
    void reflushFomation(const int* values);
};

class CBattlePreLayer : public CScreenLayer<CMainLayer> {
public:
    CBattlePreLayer();
    static CBattlePreLayer* create();
    void selectDifficultyThree();
    void selectDifficultyTwo();
    void updateBattleInfo();
    void updateChapterInfo();
    void onGetCarbonInfo(int chapter, unsigned int flag);
    void onUpdataSection(BATTLE_ADDSECTION* sections, int count);
    void refreshUI();
    void showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights);
};

class CDrawCardLayer : public CScreenLayer<CBaseLayer> {
public:
    CDrawCardLayer();
    static CDrawCardLayer* create();
};

class CTeamLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CTeamLayer();
    static CTeamLayer* create();
    void reLoadInfo();
    // The lineup screen takes no flag.
    void setTeamFlag(unsigned int) {}
};

class CMissionLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CMissionLayer();
    static CMissionLayer* create();
    // The store's shown missions rebuilt, then the list redrawn.
    void refreshMission();
};

class CHandbookLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CHandbookLayer();
    static CHandbookLayer* create();
};

class CSettingLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CSettingLayer();
    static CSettingLayer* create();
    void changePage(int tab);
};

class CRobberyLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CRobberyLayer();
    static CRobberyLayer* create();
    // The material list reloaded for the type now selected, then the
    // selected material redrawn.
    virtual void onRefreshResource();
};

class CRobberyMaterialLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CRobberyMaterialLayer();
    static CRobberyMaterialLayer* create();
};

class CTongQueTaiLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CTongQueTaiLayer();
    static CTongQueTaiLayer* create();
    void showRewardPage();
    void showExchangePage();
};

class CVIPPage : public CScreenLayer<CMainBaseLayer> {
public:
    CVIPPage();
    static CVIPPage* create();
    void refreshPage();
};

class CConsortiaLayerFa : public CScreenLayer<CMainBaseLayer> {
public:
    CConsortiaLayerFa();
    static CConsortiaLayerFa* create();
    // The legion content redraws.
    void refreshContent();
};

class CLevelGiftLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CLevelGiftLayer();
    static CLevelGiftLayer* create();
    void reloadList();
};

class CLoginGiftLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CLoginGiftLayer();
    static CLoginGiftLayer* create();
    void reloadList();
};

class CCoinTreeLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CCoinTreeLayer();
    static CCoinTreeLayer* create();
    void refresh();
};

class CSevenDayLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CSevenDayLayer();
    static CSevenDayLayer* create();
};

class CCraftBossLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CCraftBossLayer();
    static CCraftBossLayer* create();
    void showBossInfo();
    void showBossList();
    void updateBossInfo();
};

class CSevenGiftLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CSevenGiftLayer();
    static CSevenGiftLayer* create();
    void reloadList();
};

class CChallengeLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CChallengeLayer();
    static CChallengeLayer* create();
    void updateRivalList();
};

class CCraftTowerLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CCraftTowerLayer();
    static CCraftTowerLayer* create();
    void updateTowerInfo();
    void showTowerDlg(int page);
    // A tower screen that is neither kept nor shown.
    void createTowerLayer();
};

class CConsortiaShopLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CConsortiaShopLayer();
    static CConsortiaShopLayer* create();
};

class CConsortiaMainLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CConsortiaMainLayer();
    static CConsortiaMainLayer* create();
};

class CGongHuiLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CGongHuiLayer();
    static CGongHuiLayer* create();
};

class CJunTuanLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CJunTuanLayer();
    static CJunTuanLayer* create();
};

class CConsortiaDaTingLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CConsortiaDaTingLayer();
    static CConsortiaDaTingLayer* create();
};

class CCraftWorldTongQueTaiLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CCraftWorldTongQueTaiLayer();
    static CCraftWorldTongQueTaiLayer* create();
    void refresh(int value);
};

class CDifficultyFuBenLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CDifficultyFuBenLayer();
    static CDifficultyFuBenLayer* create();
};

class CXuanShangLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CXuanShangLayer();
    static CXuanShangLayer* create();
    void resetTab();
    void updateList();
};

class CWantedLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CWantedLayer();
    static CWantedLayer* create();
    void showWantedMan();
};

class CConsortiaChuZhengLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CConsortiaChuZhengLayer();
    static CConsortiaChuZhengLayer* create();
};

class CConsortiaChuZhengStatusLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CConsortiaChuZhengStatusLayer();
    static CConsortiaChuZhengStatusLayer* create();
};

class CInlayLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CInlayLayer();
    static CInlayLayer* create();
};


class CRankListLayer : public CScreenLayer<CBaseLayer> {
public:
    CRankListLayer();
    static CRankListLayer* create();
    // Leaving also forgets the ranking the screen showed.
    void onExit() override;
    // The list's refresh, and the tower ranking.
    void refresh();
    void refreshTowerRank();
};

class CSecretStoreLayer : public CScreenLayer<CBaseInfoLayer> {
public:
    CSecretStoreLayer();
    static CSecretStoreLayer* create(int storeType);
    // A second init replaces the store it built first.
    virtual bool init(int storeType);
    void showStore(int storeType);

private:
    using CScreenLayer<CBaseInfoLayer>::init;
};

// The guild battle: no frame of its own; its sheets are queued again on
// every entry (a sheet still cached is not loaded twice).
class CCraftGongHuiBattleLayer : public cocos2d::CCLayer {
public:
    static CCraftGongHuiBattleLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    CContent m_content;
    CSpriteFramesHelper m_frames;
};

// ---- the shared steps ----

template <class Base>
void CScreenLayer<Base>::queueSheets() {
    for (const SheetFiles& sheet : m_spec.sheets)
        if (sheet.plist) m_frames.addFrames(sheet.plist, sheet.texture);
    if (!m_spec.loadOnEnterOnly) m_frames.loadAll();
}

template <class Base>
bool CScreenLayer<Base>::initFrame() {
    if constexpr (std::is_base_of_v<CBaseInfoLayer, Base>) {
        return Base::init();
    } else if constexpr (std::is_base_of_v<CMainBaseLayer, Base>) {
        return this->initMainLayer(false);
    } else {
        return m_spec.engineInit ? cocos2d::CCLayer::init() : Base::init();
    }
}

template <class Base>
void CScreenLayer<Base>::addContent(ContentClass which, bool keep, int arg) {
    if (which == ContentClass::Count) return;
    const CContent made = CContentCreators::create(which, arg);
    if (!made.node) return;
    if (m_spec.anchorZero) made.node->setAnchorPoint(cocos2d::CCPoint(0, 0));
    if (m_spec.placed) made.node->setPosition(cocos2d::CCPoint(m_spec.x, m_spec.y));
    this->addChild(made.node);
    if (keep) m_content = made;
}

template <class Base>
bool CScreenLayer<Base>::init() {
    using Counter = ScreenLayerSpec::Counter;
    if (m_spec.sheetsBeforeFrame) queueSheets();
    if (!initFrame()) return false;
    if (!m_spec.sheetsBeforeFrame) queueSheets();
    if constexpr (std::is_base_of_v<CBaseInfoLayer, Base>) {
        if (m_spec.counter == Counter::EnergyBefore) this->showEnergy();
    }
    if (m_spec.extraFirst) addContent(m_spec.extra, false);
    addContent(m_spec.content, true);
    if (!m_spec.extraFirst) addContent(m_spec.extra, false);
    if constexpr (std::is_base_of_v<CBaseInfoLayer, Base>) {
        if (m_spec.counter == Counter::EnergyAfter) this->showEnergy();
        if (m_spec.counter == Counter::StaminaAfter) this->showStamina();
    }
    return true;
}

template <class Base>
void CScreenLayer<Base>::onEnter() {
    if (m_spec.enterBaseFirst) {
        Base::onEnter();
        m_frames.loadAll();
    } else {
        m_frames.loadAll();
        Base::onEnter();
    }
}

template <class Base>
void CScreenLayer<Base>::onExit() {
    switch (m_spec.leave) {
        case ScreenLayerSpec::Leave::UnloadThenBase:
            m_frames.unloadAll(false);
            Base::onExit();
            break;
        case ScreenLayerSpec::Leave::BaseThenUnload:
            Base::onExit();
            m_frames.unloadAll(false);
            break;
        case ScreenLayerSpec::Leave::BaseOnly: Base::onExit(); break;
    }
}

}  // namespace velkor

#endif
