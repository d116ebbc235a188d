/*
 * Defines the screen layers. Each one is a CScreenLayer driven by a constant ScreenLayerSpec row
 * naming its sprite sheets, its content class, an optional extra content, and its placement,
 * counter and leave options. A macro gives each class a constructor that passes its row to
 * CScreenLayer and a `create` that goes through createNode. The layers' own methods reach the
 * content only through `forward`, which drops the call when the content is absent or lacks the
 * interface. The exchange store builds its content in its own `init` for a store type. The guild
 * battle layer takes no spec and loads and unloads its own frames on enter and exit.
 */
#include "main/ScreenLayers.h"

#include <algorithm>

#include "cards/TeamStaticLayer.h"
#include "cards/ZhengFaStaticLayer.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/SoundsHelper.h"

namespace velkor {

namespace {

using C = ContentClass;
using Counter = ScreenLayerSpec::Counter;
using Leave = ScreenLayerSpec::Leave;

// The ranking the ranking screen shows and forgets when it leaves.
constexpr int kShownRanking = 1;

// ---- one row per screen ----

const ScreenLayerSpec kShangPu{
    .sheets = {VELKOR_SHEET("chongzhi"), VELKOR_SHEET("chongzhi2"), VELKOR_SHEET("ShopScene"),
               VELKOR_SHEET("ShopScene2")},
    .content = C::GameShop};
// Designated initializers must follow ScreenLayerSpec's field order, so a new field in a row goes
// where its declaration puts it; any field left out takes the spec's default. This row has no
// sheets, only a content and an extra class.
const ScreenLayerSpec kWuJiangXinXi{.content = C::WuJiangXinXiBackLayer, .extra = C::WuJiangXinXiButtonLayer};
// Shares the EmbattleScene pair with the two TongQueTai rows and the world boss row.
const ScreenLayerSpec kZhengFa{.sheets = {VELKOR_SHEET("EmbattleScene"), VELKOR_SHEET("EmbattleScene2")},
                               .content = C::ZhengFaStaticLayer,
                               .extra = C::ZhengFaButtonLayer};
// Its CustomsScene pair is also loaded by the tower row and the guild battle sheets. The bounty
// and difficulty rows load CustomsScene alone.
const ScreenLayerSpec kBattlePre{.sheets = {VELKOR_SHEET("CustomsScene"), VELKOR_SHEET("CustomsScene2")},
                                 .content = C::BattleLayer};
// The only row that sets engineInit.
const ScreenLayerSpec kDrawCard{
    .sheets = {VELKOR_SHEET("ChouKa1"), VELKOR_SHEET("ChouKa3"), VELKOR_SHEET("ChouKa4")},
    .content = C::BackDrawCardNode,
    .placed = true,
    .engineInit = true};
// The only row that sets extraFirst; like the general info row, it loads no sheets.
const ScreenLayerSpec kTeam{.content = C::TeamStaticLayer, .extra = C::TemaBackLyaer, .extraFirst = true};
// One of the rows with `placed` set, together with draw card, handbook, both robbery rows, bounty,
// wanted and inlay.
const ScreenLayerSpec kMission{.sheets = {VELKOR_SHEET("mission")}, .content = C::GameMission, .placed = true};
// The only row that sets y.
const ScreenLayerSpec kHandbook{.content = C::HandBook, .placed = true, .y = 100};
// The only row that sets anchorZero. It is one of four rows with enterBaseFirst, with the VIP,
// bounty and wanted rows.
const ScreenLayerSpec kSetting{
    .sheets = {VELKOR_SHEET("SetScene")}, .content = C::SetBackLayer, .anchorZero = true, .enterBaseFirst = true};
// Same sheets as the material robbery row, but with the EnergyAfter counter and the default leave.
const ScreenLayerSpec kRobbery{.sheets = {VELKOR_SHEET("robberyFragment"), VELKOR_SHEET("robberyFragment2")},
                               .content = C::GameRobbery,
                               .placed = true,
                               .counter = Counter::EnergyAfter};
// Differs from the robbery row by the EnergyBefore counter and by unloading on leave.
const ScreenLayerSpec kRobberyMaterial{.sheets = {VELKOR_SHEET("robberyFragment"), VELKOR_SHEET("robberyFragment2")},
                                       .content = C::RobberyMaterial,
                                       .placed = true,
                                       .counter = Counter::EnergyBefore,
                                       .leave = Leave::BaseThenUnload};
// One of three rows with the EnergyBefore counter, with material robbery and challenge.
const ScreenLayerSpec kTongQueTai{
    .sheets = {VELKOR_SHEET("EmbattleScene"), VELKOR_SHEET("EmbattleScene2"), VELKOR_SHEET("tongquetai")},
    .content = C::TongQueTaiBackLayer,
    .counter = Counter::EnergyBefore};
// Shares the chongzhi pair with the shop row.
const ScreenLayerSpec kVIP{
    .sheets = {VELKOR_SHEET("chongzhi"), VELKOR_SHEET("chongzhi2")}, .content = C::VIPInfoPage, .enterBaseFirst = true};
// The legion scene cannot be reached; its entry stays empty.
const ScreenLayerSpec kConsortiaFa{.content = C::ConsortiaFaLayer};
// The ActiveLayer pair is loaded by all five gift and activity rows.
const ScreenLayerSpec kLevelGift{.sheets = {VELKOR_SHEET("ActiveLayer"), VELKOR_SHEET("ActiveLayer2")},
                                 .content = C::LevelGift};
// Same sheets as the level gift, with its own content.
const ScreenLayerSpec kLoginGift{.sheets = {VELKOR_SHEET("ActiveLayer"), VELKOR_SHEET("ActiveLayer2")},
                                 .content = C::LoginGift};
// The gift sheets plus yaoqianshu.
const ScreenLayerSpec kCoinTree{
    .sheets = {VELKOR_SHEET("ActiveLayer"), VELKOR_SHEET("ActiveLayer2"), VELKOR_SHEET("yaoqianshu")},
    .content = C::YaoQianShuLayer};
// The gift sheets with the activity content.
const ScreenLayerSpec kSevenDay{.sheets = {VELKOR_SHEET("ActiveLayer"), VELKOR_SHEET("ActiveLayer2")},
                                .content = C::ActiveLayer};
// The boss sheets plus the EmbattleScene pair.
const ScreenLayerSpec kCraftBoss{.sheets = {VELKOR_SHEET("WorldBoss"), VELKOR_SHEET("WorldBoss2"),
                                            VELKOR_SHEET("EmbattleScene"), VELKOR_SHEET("EmbattleScene2")},
                                 .content = C::WorldBossBackLayer};
// The level-gift content serves the seven-day gifts too.
const ScreenLayerSpec kSevenGift{.sheets = {VELKOR_SHEET("ActiveLayer"), VELKOR_SHEET("ActiveLayer2")},
                                 .content = C::LevelGift};
// Unloads on leave. `CRankListLayer::onExit` also clears the ranking after the base exit.
const ScreenLayerSpec kRankList{.sheets = {VELKOR_SHEET("RankList")}, .content = C::ShowRank, .leave = Leave::BaseThenUnload};
// One of the three EnergyBefore rows.
const ScreenLayerSpec kChallenge{
    .sheets = {VELKOR_SHEET("Challenge")}, .content = C::ChallengeBackLayer, .counter = Counter::EnergyBefore};
// The store itself is built by the layer's own init, for its store type.
const ScreenLayerSpec kSecretStore{.sheets = {VELKOR_SHEET("SecretStore")}};
// Its content class is also the one `createTowerLayer` asks the content creators for.
const ScreenLayerSpec kCraftTower{
    .sheets = {VELKOR_SHEET("Tower"), VELKOR_SHEET("CustomsScene"), VELKOR_SHEET("CustomsScene2")},
    .content = C::TowerLayer};
// sheetsBeforeFrame is set on every row that loads GongHui, and on no other row.
const ScreenLayerSpec kConsortiaShop{
    .sheets = {VELKOR_SHEET("GongHui")}, .sheetsBeforeFrame = true, .content = C::GongHuiShopLayer};
// GongHui2 and the activity package sheet are extra to this row.
const ScreenLayerSpec kConsortiaMain{
    .sheets = {VELKOR_SHEET("GongHui"), VELKOR_SHEET("GongHui2"), VELKOR_SHEET("OnlineActivityPackagedR")},
    .sheetsBeforeFrame = true,
    .content = C::GongHuiMainLayer};
// GongHui alone, the same as the shop, hall and JunTuan rows.
const ScreenLayerSpec kGongHui{
    .sheets = {VELKOR_SHEET("GongHui")}, .sheetsBeforeFrame = true, .content = C::GongHuiStaticLayer};
// Same sheets as the GongHui row; only the content differs.
const ScreenLayerSpec kJunTuan{
    .sheets = {VELKOR_SHEET("GongHui")}, .sheetsBeforeFrame = true, .content = C::JunTuanStaticLayer};
// GongHui alone, with the hall dialog as content.
const ScreenLayerSpec kConsortiaDaTing{
    .sheets = {VELKOR_SHEET("GongHui")}, .sheetsBeforeFrame = true, .content = C::LegionDaTingDlg};
// Four sheets, the most of any row, shared with the TongQueTai row apart from WorldTQT.
const ScreenLayerSpec kCraftWorldTongQueTai{.sheets = {VELKOR_SHEET("EmbattleScene"), VELKOR_SHEET("EmbattleScene2"),
                                                       VELKOR_SHEET("WorldTQT"), VELKOR_SHEET("tongquetai")},
                                            .content = C::WorldTQTLayer};
// The one screen with the stamina counter.
const ScreenLayerSpec kDifficultyFuBen{
    .sheets = {VELKOR_SHEET("CustomsScene")}, .content = C::DifficultyFriendFuBenLayer, .counter = Counter::StaminaAfter};
// Like the wanted row, it sets both `placed` and enterBaseFirst; it also loads CustomsScene.
const ScreenLayerSpec kXuanShang{.sheets = {VELKOR_SHEET("CustomsScene")},
                                 .content = C::XuanShangStaitcLayer,
                                 .placed = true,
                                 .enterBaseFirst = true};
// The wanted row sets no sheets.
const ScreenLayerSpec kWanted{.content = C::WantedStaticLayer, .placed = true, .enterBaseFirst = true};
// Invitation2 is loaded next to GongHui only here.
const ScreenLayerSpec kConsortiaChuZheng{.sheets = {VELKOR_SHEET("GongHui"), VELKOR_SHEET("Invitation2")},
                                         .sheetsBeforeFrame = true,
                                         .content = C::GongHuiChuZhengLayer};
// Its sheets stay loaded when it leaves.
const ScreenLayerSpec kConsortiaChuZhengStatus{
    .sheets = {VELKOR_SHEET("GongHui"), VELKOR_SHEET("Message"), VELKOR_SHEET("BattleResult")},
    .sheetsBeforeFrame = true,
    .content = C::GongHuiChuZhengStatusLayer,
    .leave = Leave::BaseOnly};
// The only row that sets loadOnEnterOnly.
const ScreenLayerSpec kInlay{.sheets = {VELKOR_SHEET("robberyFragment"), VELKOR_SHEET("TeamScene")},
                             .loadOnEnterOnly = true,
                             .content = C::InlayStaticLayer,
                             .placed = true};

// Sheets for the guild battle layer, which takes no spec and registers these itself in its
// onEnter.
constexpr SheetFiles kGuildBattleSheets[] = {VELKOR_SHEET("CustomsScene"), VELKOR_SHEET("CustomsScene2"),
                                             VELKOR_SHEET("BattleResult")};

// Calls an operation of the content's interface; nothing without content.
template <class Interface, class Op, class... Args>
void forward(const CContent& content, Op op, Args&&... args) {
    // When `as<Interface>()` gives null the call is dropped and nothing is reported. Otherwise the
    // arguments go to the member operation unchanged.
    if (Interface* target = content.as<Interface>()) (target->*op)(std::forward<Args>(args)...);
}

}  // namespace

// ---- the layers ----

#define VELKOR_SCREEN_LAYER(Class, spec)              \
    Class::Class() : CScreenLayer(spec) {}            \
    Class* Class::create() { return createNode<Class>(); }

// Each line pairs a class with its row. A new screen needs a row above, a line here, and a class
// that declares this constructor and `create`.
VELKOR_SCREEN_LAYER(CShangPuLayer, kShangPu)
VELKOR_SCREEN_LAYER(CWuJiangXinXiLayer, kWuJiangXinXi)
VELKOR_SCREEN_LAYER(CzhengFaLayer, kZhengFa)
VELKOR_SCREEN_LAYER(CBattlePreLayer, kBattlePre)
VELKOR_SCREEN_LAYER(CDrawCardLayer, kDrawCard)
VELKOR_SCREEN_LAYER(CTeamLayer, kTeam)
VELKOR_SCREEN_LAYER(CMissionLayer, kMission)
VELKOR_SCREEN_LAYER(CHandbookLayer, kHandbook)
VELKOR_SCREEN_LAYER(CSettingLayer, kSetting)
VELKOR_SCREEN_LAYER(CRobberyLayer, kRobbery)
VELKOR_SCREEN_LAYER(CRobberyMaterialLayer, kRobberyMaterial)
VELKOR_SCREEN_LAYER(CTongQueTaiLayer, kTongQueTai)
VELKOR_SCREEN_LAYER(CVIPPage, kVIP)
VELKOR_SCREEN_LAYER(CConsortiaLayerFa, kConsortiaFa)
VELKOR_SCREEN_LAYER(CLevelGiftLayer, kLevelGift)
VELKOR_SCREEN_LAYER(CLoginGiftLayer, kLoginGift)
VELKOR_SCREEN_LAYER(CCoinTreeLayer, kCoinTree)
VELKOR_SCREEN_LAYER(CSevenDayLayer, kSevenDay)
VELKOR_SCREEN_LAYER(CCraftBossLayer, kCraftBoss)
VELKOR_SCREEN_LAYER(CSevenGiftLayer, kSevenGift)
VELKOR_SCREEN_LAYER(CRankListLayer, kRankList)
VELKOR_SCREEN_LAYER(CChallengeLayer, kChallenge)
VELKOR_SCREEN_LAYER(CCraftTowerLayer, kCraftTower)
VELKOR_SCREEN_LAYER(CConsortiaShopLayer, kConsortiaShop)
VELKOR_SCREEN_LAYER(CConsortiaMainLayer, kConsortiaMain)
VELKOR_SCREEN_LAYER(CGongHuiLayer, kGongHui)
VELKOR_SCREEN_LAYER(CJunTuanLayer, kJunTuan)
VELKOR_SCREEN_LAYER(CConsortiaDaTingLayer, kConsortiaDaTing)
VELKOR_SCREEN_LAYER(CCraftWorldTongQueTaiLayer, kCraftWorldTongQueTai)
VELKOR_SCREEN_LAYER(CDifficultyFuBenLayer, kDifficultyFuBen)
VELKOR_SCREEN_LAYER(CXuanShangLayer, kXuanShang)
VELKOR_SCREEN_LAYER(CWantedLayer, kWanted)
VELKOR_SCREEN_LAYER(CConsortiaChuZhengLayer, kConsortiaChuZheng)
VELKOR_SCREEN_LAYER(CConsortiaChuZhengStatusLayer, kConsortiaChuZhengStatus)
VELKOR_SCREEN_LAYER(CInlayLayer, kInlay)

#undef VELKOR_SCREEN_LAYER

// ---- what the layers add ----

void CShangPuLayer::showToolPage() { forward<CShopInterface>(m_content, &CShopInterface::showToolPage); }
// The shop operations pass straight to CShopInterface.
void CShangPuLayer::showVipGiftPage() { forward<CShopInterface>(m_content, &CShopInterface::showVipGiftPage); }
void CShangPuLayer::refreshLists() { forward<CShopInterface>(m_content, &CShopInterface::refreshLists); }
// The text pointer and flag are passed on unchanged.
void CShangPuLayer::showTips(const char* text, bool flag) {
    forward<CShopInterface>(m_content, &CShopInterface::showTips, text, flag);
}
// Forwards to the formation interface's general refresh.
void CzhengFaLayer::reflushGeneral() {
    forward<CFromationSetInfoInterface>(m_content, &CFromationSetInfoInterface::reflushGeneral);
}
// The nine values of the formation card, copied for the screen.
void CzhengFaLayer::reflushFomation(const int* values) {
    // A null pointer returns before anything is read. Otherwise exactly nine ints are read, so
    // callers must supply at least nine.
    if (!values) return;
    int copy[9];
    std::copy_n(values, 9, copy);
    // The content receives the local copy, not the caller's pointer.
    forward<CFromationSetInfoInterface>(m_content, &CFromationSetInfoInterface::reflushFomation, copy);
}
void CTeamLayer::reLoadInfo() { forward<CTeamInterface>(m_content, &CTeamInterface::reLoadInfo); }
// The reward page is the TongQueTai content's own showRewardPage.
void CTongQueTaiLayer::showRewardPage() {
    forward<CTongQueTaiInterface>(m_content, &CTongQueTaiInterface::showRewardPage);
}
// The exchange page maps onto the content's showPrestigePage.
void CTongQueTaiLayer::showExchangePage() {
    forward<CTongQueTaiInterface>(m_content, &CTongQueTaiInterface::showPrestigePage);
}
// The unreachable legion layer still forwards its refresh like the others.
void CConsortiaLayerFa::refreshContent() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
// Asks the content creators for a tower content; the value returned is not kept by this layer.
void CCraftTowerLayer::createTowerLayer() { CContentCreators::create(ContentClass::TowerLayer); }
// The row goes to the shop content for locating a prop.
void CShangPuLayer::onLocateProps(int row) { forward<CShopInterface>(m_content, &CShopInterface::onLocateProps, row); }

// Forwards to the general info content.
void CWuJiangXinXiLayer::showGeneralInfo() {
    forward<CGeneralInfoInterface>(m_content, &CGeneralInfoInterface::showGeneralInfo);
}

// The difficulty choices and refreshes below pass to CBattleInterface without arguments.
void CBattlePreLayer::selectDifficultyThree() {
    forward<CBattleInterface>(m_content, &CBattleInterface::selectDifficultyThree);
}
void CBattlePreLayer::selectDifficultyTwo() { forward<CBattleInterface>(m_content, &CBattleInterface::selectDifficultyTwo); }
void CBattlePreLayer::updateBattleInfo() { forward<CBattleInterface>(m_content, &CBattleInterface::updateBattleInfo); }
void CBattlePreLayer::updateChapterInfo() { forward<CBattleInterface>(m_content, &CBattleInterface::updateChapterInfo); }
// The chapter and flag arrive at the content's loadCarbonInfo.
void CBattlePreLayer::onGetCarbonInfo(int chapter, unsigned int flag) {
    forward<CBattleInterface>(m_content, &CBattleInterface::loadCarbonInfo, chapter, flag);
}
// The sections pointer and count go to updataSection as given.
void CBattlePreLayer::onUpdataSection(BATTLE_ADDSECTION* sections, int count) {
    forward<CBattleInterface>(m_content, &CBattleInterface::updataSection, sections, count);
}
void CBattlePreLayer::refreshUI() { forward<CBattleInterface>(m_content, &CBattleInterface::refreshUI); }
// Written out rather than through `forward`, but it behaves the same: the nested reward lists
// reach the content by reference, and nothing happens without a CBattleInterface.
void CBattlePreLayer::showResultOfMultiFight(const std::vector<std::vector<RewardEntry>>& fights) {
    if (auto* battle = m_content.as<CBattleInterface>()) battle->showResultOfMultiFight(fights);
}

void CMissionLayer::refreshMission() {
    // Without any content interface, this returns before GameInfo's mission list is rebuilt.
    if (!m_content.iface) return;
    // The stored mission list is refreshed before the content redraws.
    GameInfo::getInstance()->refreshMissionList();
    forward<CMissionInterface>(m_content, &CMissionInterface::refresh);
}

// The tab number becomes the page shown by the content.
void CSettingLayer::changePage(int tab) { forward<CPageInterface>(m_content, &CPageInterface::showPage, tab); }

void CRobberyLayer::onRefreshResource() {
    auto* robbery = m_content.as<CGameRobberyInterface>();
    // Both steps need CGameRobberyInterface; without it, neither runs.
    if (!robbery) return;
    // The material list is reloaded before its info is refreshed.
    robbery->reloadMaterialList();
    robbery->refreshMaterialInfo();
}

// These seven operations, each under its own name, all map onto the content's single
// CRefreshInterface refresh.
void CVIPPage::refreshPage() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
void CLevelGiftLayer::reloadList() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
void CLoginGiftLayer::reloadList() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
void CCoinTreeLayer::refresh() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
void CSevenGiftLayer::reloadList() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
void CChallengeLayer::updateRivalList() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }
void CWantedLayer::showWantedMan() { forward<CRefreshInterface>(m_content, &CRefreshInterface::refresh); }

// The boss info, boss list and boss update all pass to CWorldBossInterface.
void CCraftBossLayer::showBossInfo() { forward<CWorldBossInterface>(m_content, &CWorldBossInterface::showBossInfo); }
void CCraftBossLayer::showBossList() { forward<CWorldBossInterface>(m_content, &CWorldBossInterface::showBossList); }
void CCraftBossLayer::updateBossInfo() { forward<CWorldBossInterface>(m_content, &CWorldBossInterface::updateBossInfo); }

// The tower update passes to CTowerInterface.
void CCraftTowerLayer::updateTowerInfo() { forward<CTowerInterface>(m_content, &CTowerInterface::updateTowerInfo); }
// The page number is passed to the tower dialog as given.
void CCraftTowerLayer::showTowerDlg(int page) {
    forward<CTowerInterface>(m_content, &CTowerInterface::showTowerDlg, page);
}

// The value becomes the page that the world TongQueTai content shows.
void CCraftWorldTongQueTaiLayer::refresh(int value) {
    forward<CPageInterface>(m_content, &CPageInterface::showPage, value);
}

// The bounty tab reset and list update pass to CBountyInterface.
void CXuanShangLayer::resetTab() { forward<CBountyInterface>(m_content, &CBountyInterface::resetTab); }
void CXuanShangLayer::updateList() { forward<CBountyInterface>(m_content, &CBountyInterface::updateList); }

void CRankListLayer::onExit() {
    // The base exit runs first. Then ranking 1, the same ranking `CRankScene::getRankInfo` reads,
    // is cleared from GameInfo.
    CScreenLayer::onExit();
    GameInfo::getInstance()->clearRankInfo(kShownRanking);
}
// A gift's arrival in CRankScene ends here, as the content's refresh.
void CRankListLayer::refresh() { forward<CRankInterface>(m_content, &CRankInterface::refresh); }
// The tower ranking maps onto the content's updateTowerRank.
void CRankListLayer::refreshTowerRank() { forward<CRankInterface>(m_content, &CRankInterface::updateTowerRank); }

// ---- exchange store ----

CSecretStoreLayer::CSecretStoreLayer() : CScreenLayer(kSecretStore) {}

// The store type is handed to createNode along with the class; `init(int)` is this layer's init
// that takes it.
CSecretStoreLayer* CSecretStoreLayer::create(int storeType) { return createNode<CSecretStoreLayer>(storeType); }

// Runs CBaseInfoLayer's init rather than a spec-driven one, then takes the screen steps itself:
// queue the sheets, show energy, and put in the store content.
bool CSecretStoreLayer::init(int storeType) {
    if (!CBaseInfoLayer::init()) return false;
    queueSheets();
    showEnergy();
    // Any content already present is detached with cleanup and `m_content` is reset, so only the
    // store content for this type stays.
    if (m_content.node) {
        m_content.node->removeFromParentAndCleanup(true);
        m_content = {};
    }
    // The store type goes to the content's creation.
    addContent(ContentClass::SecretStore, true, storeType);
    return true;
}

// The store type is shown as a page of the same content, without rebuilding it.
void CSecretStoreLayer::showStore(int storeType) {
    forward<CPageInterface>(m_content, &CPageInterface::showPage, storeType);
}

// ---- guild battle ----

CCraftGongHuiBattleLayer* CCraftGongHuiBattleLayer::create() { return createNode<CCraftGongHuiBattleLayer>(); }

// Builds on CCLayer directly: it plays the scene music and creates the guild battle content.
bool CCraftGongHuiBattleLayer::init() {
    if (!CCLayer::init()) return false;
    CSoundsHelper::getInstance()->playSceneMusic();
    // `m_content` is kept even when the creator gave no node; only a node gets added as a child.
    m_content = CContentCreators::create(ContentClass::GongHuiBattleLayer);
    if (m_content.node) addChild(m_content.node);
    return true;
}

void CCraftGongHuiBattleLayer::onEnter() {
    // The guild battle sheets are registered on every enter and loaded before the base onEnter, so
    // they are in place when the children enter.
    for (const SheetFiles& sheet : kGuildBattleSheets) m_frames.addFrames(sheet.plist, sheet.texture);
    m_frames.loadAll();
    m_frames.loadAll();
    CCLayer::onEnter();
}

void CCraftGongHuiBattleLayer::onExit() {
    // The frames are unloaded, with false, before the base exit, matching the load done on each
    // enter.
    m_frames.unloadAll(false);
    CCLayer::onExit();
}

}  // namespace velkor
