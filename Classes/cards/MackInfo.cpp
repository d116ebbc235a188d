/*
 * Builds and fills the lower node of the general dialog, with three framed sections stacked upward
 * from y = 0: the introduction at the bottom, the fate list above it and the skills on top, each a
 * nine-slice frame with a title. setFateInfo fills the persistent fate list, measures it and calls
 * layout. layout discards and rebuilds the frames, the titles, the introduction label and the six
 * skill columns. setSkillInfo and setIntroduce then write into what layout made, and they skip any
 * column or label that does not yet exist.
 */
#include "cards/MackInfo.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "cards/CardArt.h"
#include "cards/ChosenLabel.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr int kShownFates = 6;
constexpr int kSkillHeight = 68;
constexpr int kFatePadding = 10;
constexpr int kIntroduceHeight = 149;
constexpr float kFateSize = 18;
constexpr unsigned kFateTextX = 100;
constexpr unsigned kFateTextWidth = 505;

constexpr ccColor3B kLitName{45, 150, 10};
constexpr ccColor3B kLitDescription{0, 0, 0};
constexpr ccColor3B kLitExplanation{136, 28, 33};
constexpr ccColor3B kSkillName{119, 77, 16};
constexpr ccColor3B kSkillText{136, 28, 33};

constexpr float kSectionWidth = 608;
const CCRect kSectionInsets{0, 56, 614, 1};
constexpr float kTitleX = (640 - 185) / 2.0f;
constexpr NodeRow kSection = emptyNode().at(9, 0);
constexpr NodeRow kTitle = frameNode(nullptr).anchored(0, 0).at(kTitleX, 0);
constexpr NodeRow kIntroduce = emptyNode().at(21, 14);
constexpr CCSize kIntroduceBox{584, 135};
constexpr NodeRow kSkillIcons[] = {
    frameNode("UI_button_new_wjxq0007.png").anchored(0, 0).at(30, 128),
    frameNode("UI_button_new_wjxq0008.png").anchored(0, 0).at(30, 93),
};
// Where each skill column stands above the fate and introduction sections.
constexpr CCPoint kColumnAt[CMackInfo::kColumns] = {{270, 143}, {270, 108}, {68, 143}, {70, 108}, {153, 143}, {153, 108}};

// A general counts as placed when findIndexByGid gives its gid an index of 0 or more.
bool inTeam(BattleCardInfo& team, int gid) { return team.findIndexByGid(gid) >= 0; }

// A fate is active when its id, narrowed to int16_t, is among the card's skill_tids.
bool activeFate(const GeneralCardEx& card, uint32_t id) {
    return std::find(card.skill_tids.begin(), card.skill_tids.end(), static_cast<int16_t>(id)) != card.skill_tids.end();
}

}  // namespace

CMackInfo* CMackInfo::create() { return createNode<CMackInfo>(); }

bool CMackInfo::init() {
    if (!CCNode::init()) return false;
    m_fates = CChosenLabelEx::create();
    m_fates->setLabelStar(kFateTextX);
    m_fates->setLaBelLen(kFateTextWidth);
    addChild(m_fates, 1);
    m_sections = CCNode::create();
    addChild(m_sections);
    return true;
}

void CMackInfo::setFateInfo(const GeneralCardEx& card, BattleCardInfo* lineup, BattleCardInfo* companions) {
    GameInfo* store = GameInfo::getInstance();
    // An explicit list wins. Otherwise the team scene checks the player's own lineup and
    // companions, and any other scene checks the viewed player's.
    const bool teamScreen = GameInfo::runningSceneId() == kSceneTeam;
    BattleCardInfo& team = lineup ? *lineup
                           : teamScreen ? store->getBattleCardInfo()
                                        : store->getOtherPlayerBattleCardInfo();
    BattleCardInfo& friends = companions ? *companions
                              : teamScreen ? store->getLittleFriendsCardInfo()
                                           : store->getOtherLittleFriendsCardInfo();
    m_fates->clear();
    // A general without fates shows one grey placeholder line in place of the list.
    if (card.fates.empty()) {
        m_fates->addLabel("暂无缘分", nullptr, kDefaultFont, kFateSize, &kGreyedText);
    } else {
        const bool placed = inTeam(team, card.gid) || inTeam(friends, card.gid);
        int shown = 0;
        for (const auto& [id, fate] : card.fates) {
            // Only the first six fates are listed; the seventh stops the loop.
            if (shown++ >= kShownFates) break;
            // A fate lights only when the general is placed in either list and also has the fate
            // active; otherwise its name, description and explanation all turn grey.
            const bool lit = placed && activeFate(card, id);
            m_fates->addLabelEx(fate.chosen_name, fate.description, fate.chosen_explanation, kDefaultFont, kFateSize,
                                lit ? &kLitName : &kGreyedText, lit ? kLitDescription : kGreyedText, lit ? kLitExplanation : kGreyedText);
        }
    }
    // The fate section's height follows the list: a list 100 tall gives f = 110. Skills keep a
    // fixed 68 and the introduction a fixed 149.
    layout(kSkillHeight, m_fates->getLabelLen() + kFatePadding, kIntroduceHeight);
}

// Each frame is 47 (introduction) or 39 (fates, skills) taller than its content, to hold its
// title. With s = 68, f = 110 and i = 149, the introduction spans 0 .. 196, the fates 196 .. 345
// and the skills 345 .. 452. The content height, i + f + s + 125, is then 452, the top of the
// skill frame.
void CMackInfo::layout(int s, int f, int i) {
    // Rebuilding drops the old introduction label and skill columns, so text written into them
    // before this call is lost, and m_introduce and m_skills end up on the new nodes.
    m_sections->removeAllChildrenWithCleanup(true);
    auto section = [&](float height, float y) {
        placeMade(m_sections, nineSlice("UI_button_sctck0125.png", kSectionInsets, CCSize(kSectionWidth, height)),
                  kSection, {0, y});
    };
    auto title = [&](const char* frame, float y) { placeNode(m_sections, kTitle.named(frame), {0, y}); };

    section(i + 47, 0);
    title("UI_button_new_wjxq0003.png", i);
    CCLabelTTF* introduce =
        CCLabelTTF::create("无", kDefaultFont, 18, kIntroduceBox, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
    if (introduce) introduce->setColor(kTextBlack);
    m_introduce = placeMade(m_sections, introduce, kIntroduce);

    section(f + 39, i + 47);
    title("UI_button_new_wjxq0002.png", i + f + 47);
    m_fates->setPosition(CCPoint(21, i + f + 37));

    const float b = i + f;
    section(s + 39, b + 86);
    title("UI_button_new_wjxq0001.png", b + s + 86);
    placeNodes(m_sections, kSkillIcons, {0, b});
    // The skill columns are placed relative to b, so they move up as the fate list grows.
    for (int c = 0; c < kColumns; ++c) {
        m_skills[c] = CChosenLabel::create();
        m_skills[c]->setPosition(CCPoint(kColumnAt[c].x, b + kColumnAt[c].y));
        m_sections->addChild(m_skills[c]);
    }
    setContentSize(CCSize(kSectionWidth, i + f + s + 125));
}

// Clears all six columns. It then looks up each of the two skills at the card's level and writes
// it into its own introduction, name and effect columns.
void CMackInfo::setSkillInfo(const GeneralCardEx& card) {
    struct Skill {
        int tid;
        Column introduce, name, effect;
    };
    const Skill skills[] = {{card.normalskillTid, kNormalIntroduce, kNormalName, kNormalEffect},
                            {card.initiativeskillid, kInitiativeIntroduce, kInitiativeName, kInitiativeEffect}};
    for (CChosenLabel* column : m_skills)
        if (column) column->clear();
    for (const Skill& skill : skills) {
        SkillCardEx record;
        GameInfo::getInstance()->getSkillInfo(record, skill.tid, card.level);
        if (m_skills[skill.introduce]) m_skills[skill.introduce]->addLabel(record.introduce, kDefaultFont, kFateSize, &kSkillText);
        if (m_skills[skill.name]) m_skills[skill.name]->addLabel(record.name, kDefaultFont, kFateSize, &kSkillName);
        if (m_skills[skill.effect]) m_skills[skill.effect]->addLabel(record.effectDescription, kDefaultFont, kFateSize, &kSkillText);
    }
}

void CMackInfo::setIntroduce(const char* text) {
    // A null text clears the label; before layout has run there is no label, and nothing happens.
    if (m_introduce) m_introduce->setString(text ? text : "");
}

}  // namespace velkor
