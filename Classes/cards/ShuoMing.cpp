/*
 * Builds the help dialog for one topic. It first adds a nine-slice frame, an optional title, a
 * tinted separator and a close button, all raised by the same vertical shift. It then adds the
 * topic's body, whose content size sets how far the vertical scroll view can move. The line topics
 * place labels through kLine, the VIP topic fills m_content with one reward grid per level, and
 * the legion topic fills it with wrapped labels. onMenu closes on kTagClose; any other tag is read
 * as a goods tag, and the current scene shows that goods' information box.
 */
#include "cards/ShuoMing.h"

#include <iterator>
#include <span>
#include <string>

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/IconData.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"
#include "gamescene.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr const char* kSmeltingLines[] = {
    "1.炼化功能会摧毁掉卡牌，并获得投资在该卡牌上", "的资源；（进阶丹，银两，毛驴）", "2.炼化星级要求",
    "武将卡牌5星及以上可以炼化，获得战魂",          "装备卡牌3星及以上可以炼化，获得器魂",
    "阵型卡牌3星及以上可以炼化，获得器魂",          "宝物卡牌3星及以上可以炼化，获得器魂",
    "3.上阵卡牌，小伙伴，已装备的卡牌不能直接炼",    "化，需要先换下来；",
    "4.加锁的卡牌不能炼化",
};
constexpr const char* kRebirthLines[] = {
    "1.重生功能会将卡牌重置到初始状态，并获得强化", "时消耗的资源；（进阶丹，银两，毛驴，战魂）", "2.重生要求",
    "只有武将卡牌可以重生；并且上阵卡牌，小伙伴，",   "不能直接重生，需要先换下来；",
    "3.加锁的卡牌不能重生",                         "4.重生费用每级进阶需要额外花费30元宝；",
    "5.重生结果",                                   "重生后只能返还1张武将（高级进阶吞吃的武将会",
    "转化为战魂返还）",
};
// The lines after which a topic leaves a wider gap.
constexpr int kSmeltingGaps[] = {2, 7, 9};
constexpr int kRebirthGaps[] = {2, 5, 6, 7};
constexpr float kLineStep = 30;
constexpr float kGapStep = 60;

constexpr const char* kLegionEntries[] = {
    "1.功勋：是一种货币，可以在军团商店中购买\n商品；如果被踢出军团，功勋不会减少；",
    "2.贡献：是军团成员活跃度的参考，便于军团\n提拔和降职成员；贡献不能购买任何商品；\n如果被踢出军团，贡献被清零；",
    "3.军团物资：成员捐献后军团获得物资；物资\n可用于升级建筑，报名军团战，重置军团副本\n等等；",
    "4.建筑功能说明\n府衙大厅：\n1）提升军团等级\n2）每等级提升军团成员上限；\n3）提升每日军饷品质（领奖中心凌晨发放）",
    "军机处（暂未开放）\n1）解锁军团副本\n2）提升军团副本时，团员的战斗力",
    "商店町\n1）提升商品的品质（高等级商店中可兑换珍\n贵武将）\n2）提升商品显示的数量",
    "出征点（暂未开放）\n1）解锁军团战\n2）提升军团战时，团员的战斗力",
    "练兵场（暂未开放）",
    "城池（暂未开放）",
};
// The drop after each legion entry, indexed like kLegionEntries, so the two tables must keep the
// same length; the steps sum to 1020 within the fixed 1040-point height.
constexpr float kLegionSteps[] = {80, 120, 120, 170, 140, 170, 140, 40, 40};
constexpr float kLegionHeight = 1040;

// Levels 0 to 15 read packages 90001 to 90016 and marks VIP_00.png to VIP_15.png.
constexpr int kVipLevels = 16;
constexpr int kFirstVipPackage = 90001;
constexpr float kVipRowStep = 120;
constexpr float kVipTop = 1920;
constexpr float kBodyPadding = 70;
constexpr float kBodyWidth = 540;
constexpr CCSize kView{540, 600};
const CCRect kFrameInsets{5, 50, 200, 1};
constexpr CCSize kFrameSize{580, 738};
constexpr int kGoodsInfoSource = 9001;

constexpr ccColor3B kTitleYellow{254, 239, 2};
constexpr ccColor3B kLineGold{212, 170, 0};
constexpr ccColor3B kHeadlinePurple{173, 55, 180};
constexpr ccColor3B kSeparator{37, 71, 84};

constexpr NodeRow kTitle = textLabel(39).coloured(kTitleYellow).at(330, 820);
constexpr NodeRow kLine = textLabel(23).coloured(kLineGold).anchored(0, 0).at(70, 750);
constexpr NodeRow kHeadline = textLabel(23).coloured(kHeadlinePurple).anchored(0, 1).at(50, 1930);
constexpr NodeRow kVipMark = frameNode(nullptr).anchored(0, 1).at(20, 1935);
constexpr NodeRow kVipGrid = emptyNode().at(130, kVipTop);
constexpr GridLook kVipRewardsGrid{20, 0.6f, {85, 140}, 0, {0, -100}, {255, 255, 255}, 2};
constexpr NodeRow kSeparatorAt = frameNode("UI_button_new_haoyou004.png").at(325, 785);
constexpr NodeRow kFrameAt = emptyNode().at(30, 115);
constexpr NodeRow kViewAt = emptyNode().at(50, 170);
constexpr NodeRow kLegionEntry = emptyNode().anchored(0, 1).at(10, kLegionHeight - 22);

constexpr CGameMenuHelper::_tMenuItem kClose = closeButton(570, 820, 0.7f, onShuoMing::kTagClose);

const char* titleOf(int topic) {
    switch (topic) {
        case onShuoMing::kSmelting: return "熔炼说明";
        case onShuoMing::kRebirth: return "重生说明";
        case onShuoMing::kDailyVip: return "每日福利说明";
        case onShuoMing::kLegion: return "公会说明";
        default: return nullptr;
    }
}

bool contains(std::span<const int> lines, int i) {
    for (int line : lines)
        if (line == i) return true;
    return false;
}

}  // namespace

onShuoMing* onShuoMing::create(int topic) { return createNodeWith<onShuoMing>(&onShuoMing::initWithTopic, topic); }

bool onShuoMing::initWithTopic(int topic) {
    if (!CGameDlgBase::init()) return false;
    // One vertical shift, five sevenths of the adapt offset, is shared by the frame, title,
    // separator, close button and view; the close button takes it truncated to a whole number.
    const float s = GameInfo::getAdaptOffsetX(1.0f) * 5 / 7;
    m_content = CCNode::create();
    placeMade(this, nineSlice("UI_button_new_boss0007.png", kFrameInsets, kFrameSize), kFrameAt, {0, s});
    // Topics with no title get none; the VIP title sits at x 300 instead of kTitle's 330.
    if (const char* title = titleOf(topic))
        placeNode(this, topic == kDailyVip ? kTitle.at(300, 820) : kTitle, {0, s}, title);
    if (CCNode* separator = placeNode(this, kSeparatorAt, {0, s})) {
        separator->setContentSize(CCSize(500, 0));
        static_cast<CCSprite*>(separator)->setColor(kSeparator);
    }
    CGameMenuHelper close;
    close.addItem(kClose, this, menu_selector(onShuoMing::onMenu), {0, static_cast<float>(static_cast<int>(s))});
    close.createMenu(this);

    switch (topic) {
        case kSmelting:
        case kRebirth: addLines(topic, s); break;
        case kDailyVip: addVipRewards(); break;
        case kLegion: addLegionEntries(); break;
        default: break;
    }

    m_view = CScrollView::create();
    m_view->setViewSize(kView);
    m_view->setContainer(m_content);
    m_view->setContentSize(m_content->getContentSize());
    m_view->setTouchEnabled(true);
    m_view->setDirection(extension::kCCScrollViewDirectionVertical);
    placeMade(this, m_view, kViewAt, {0, s});
    const float height = m_content->getContentSize().height;
    // Only a body taller than the 600-point view is scrolled, and the negative offset brings its
    // top into view: the 1930-point VIP body starts at -1330.
    if (height > kView.height) m_view->setContentOffset(CCPoint(0, kView.height - height), false);
    return true;
}

void onShuoMing::addLines(int topic, float shift) {
    const std::span<const char* const> lines =
        topic == kSmelting ? std::span<const char* const>(kSmeltingLines) : std::span<const char* const>(kRebirthLines);
    const std::span<const int> gaps =
        topic == kSmelting ? std::span<const int>(kSmeltingGaps) : std::span<const int>(kRebirthGaps);
    float y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line takes no step; an index listed in the gap table gets 60 before its own
        // line, every other index 30. For smelting, y runs 0, 30, 90, 120, 150, 180, 210, 270,
        // 300, 360, so the size is 430 high and the view does not scroll.
        y += contains(gaps, static_cast<int>(i)) ? kGapStep : (i == 0 ? 0 : kLineStep);
        placeNode(this, kLine, {0, shift - y}, lines[i]);
    }
    m_content->setContentSize(CCSize(kBodyWidth, y + kBodyPadding));
}

void onShuoMing::addVipRewards() {
    m_headline = placeNode<CCLabelTTF>(m_content, kHeadline, {}, "VIP等级越高，每天免费领取的奖励越多");
    // Rows start 60 down and step 120, so level 15 sits at y 1860 and the body is 1930 high; each
    // grid and mark is lowered from its anchor by that y.
    float y = 60;
    for (int v = 0; v < kVipLevels; ++v) {
        if (v > 0) y += kVipRowStep;
        BATTLE_RESULT package;
        GameInfo::getInstance()->getShowLost2(kFirstVipPackage + v, package);
        CShowResult* grid = CShowResult::create();
        applyGridLook(grid, kVipRewardsGrid);
        grid->setOnlyCount(true);
        grid->setTagType(CShowResult::kTagByItem);
        // Taps on a reward come back to onMenu with the item's tag, which onMenu decodes as a
        // GoodsTag.
        grid->setTouchCallback(this, menu_selector(onShuoMing::onMenu), CCRect(0, 0, 0, 0));
        grid->showResult(&package);
        placeMade(m_content, grid, kVipGrid, {0, -y});
        placeNode(m_content, kVipMark.named(formatted("VIP_%02d.png", v).c_str()), {0, -y});
    }
    m_content->setContentSize(CCSize(kBodyWidth, y + kBodyPadding));
}

void onShuoMing::addLegionEntries() {
    float y = 0;
    for (std::size_t i = 0; i < std::size(kLegionEntries); ++i) {
        CCLabelTTF* entry = CCLabelTTF::create(kLegionEntries[i], kDefaultFont, 25, CCSize(600, 0), kCCTextAlignmentLeft);
        if (entry) entry->setColor(kLineGold);
        placeMade(m_content, entry, kLegionEntry, {0, -y});
        y += kLegionSteps[i];
    }
    m_content->setContentSize(CCSize(kBodyWidth, kLegionHeight));
}

void onShuoMing::onMenu(CCObject* sender) {
    const int tag = static_cast<CCNode*>(sender)->getTag();
    if (tag == kTagClose) {
        close();
        return;
    }
    // The information box opens only when a current scene exists.
    const GoodsTag goods = GoodsTag::decode(tag);
    if (gameScene* scene = gameScene::getCurrentScene()) scene->showGoodsInfoDlg(goods.tid, goods.star, goods.kind, kGoodsInfoSource);
}

}  // namespace velkor
