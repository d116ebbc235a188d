/*
 * Builds the large card face inside a vertical scroll view and redraws it for each card it is
 * shown. init makes the face node the scroll view's container, so everything later placed on the
 * face scrolls with it. Each show operation clears the face, then places the picture, the frame
 * picked by star rank, the column of star marks and, for generals and equipment only, the glow
 * when the game data lists the card's tid. Star values pass through starRank or starMarks before
 * they become image names or mark counts, so out-of-range stars still find an image.
 */
#include "cards/GameCardBig.h"

#include <algorithm>

#include "cards/CardArt.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr CCSize kViewSize{333, 450};
constexpr int kGlowFrames = 28;
constexpr const char* kGlowFormat = "skill_3S_d%02d.png";

// The plate has z -1, so the general picture placed after it draws on top.
constexpr NodeRow kPlate = frameNode("UI_button_kuangditu.png").anchored(0, 0).at(10, 10).zOrder(-1);
constexpr NodeRow kGeneralPicture = emptyNode().at(10, 10).scaled(0.91f);
constexpr NodeRow kEquipPicture = emptyNode().at(10, 12).scaled(1.04f);
constexpr NodeRow kFrame = frameNode(nullptr).anchored(0, 0).at(0, -5);
constexpr NodeRow kRankPlate = frameNode(nullptr).anchored(0, 0).at(240, 2);
constexpr NodeRow kJob = frameNode(nullptr).at(300, 35).scaled(0.85f);
constexpr NodeRow kGrade = frameNode(nullptr).anchored(0, 0).at(8, 372).zOrder(1);
constexpr NodeRow kCountry = emptyNode().at(8, 390).scaled(0.8f).zOrder(1);
constexpr NodeRow kStarMark = frameNode("UI_button_new_fb0005.png").at(300, 410);
constexpr float kStarStep = 37;
constexpr NodeRow kGlow = emptyNode().anchored(0.5f, 0.5f).scaled(0.97f);
constexpr CCPoint kGeneralGlow{165, 225};
constexpr CCPoint kEquipGlow{165, 227};

}  // namespace

// Clamped so every star-ranked image name has an index: star 0 is treated as rank 1, and star 9 as
// rank 7.
int starRank(int star) { return std::clamp(star, 1, 7); }
// A star of 0 or below shows no marks; a star of 10 shows 7.
int starMarks(int star) { return std::clamp(star, 0, 7); }

CGameCardBig* CGameCardBig::create() { return createNode<CGameCardBig>(); }

bool CGameCardBig::init() {
    if (!CCLayer::init()) return false;
    m_face = CCNode::create();
    m_face->setAnchorPoint(CCPoint(0, 0));
    m_view = CScrollView::create();
    m_view->setViewSize(kViewSize);
    m_view->setContainer(m_face);
    m_view->setContentSize(CCSize(0, 0));
    m_view->setContentOffset(CCPoint(0, 0), false);
    m_view->setDirection(extension::kCCScrollViewDirectionVertical);
    m_view->setTouchEnabled(true);
    placeMade(this, m_view, emptyNode());
    return true;
}

void CGameCardBig::addFrame(int star) {
    // The image index is zero-based: star 3 gives rank 3, index 2, "UI_button_kuang002.png".
    placeNode(m_face, kFrame.named(formatted("UI_button_kuang0%02d.png", starRank(star) - 1).c_str()));
}

void CGameCardBig::addStarMarks(int star) {
    // Each mark is offset kStarStep further down from the kStarMark position, so star 3 puts marks
    // at y 410, 373 and 336.
    for (int i = 0; i < starMarks(star); ++i) placeNode(m_face, kStarMark, {0, -kStarStep * i});
}

void CGameCardBig::addGlow(int tid, const CCPoint& at) {
    // No glow unless get3sInfobyCardTid reports a non-zero value for this tid.
    if (GameInfo::getInstance()->get3sInfobyCardTid(tid) == 0) return;
    // A 28-frame animation, centred on the given point, that differs slightly between general and
    // equipment faces.
    placeMade(m_face, CAnimation::create(1, kGlowFrames, kGlowFormat, nullptr, nullptr), kGlow.at(at.x, at.y));
}

void CGameCardBig::setGeneralCard(GeneralCardEx* card) {
    if (!card) return;
    // Clearing first keeps parts of the previous card off the face; cleanup also stops the old
    // glow's animation.
    m_face->removeAllChildrenWithCleanup(true);
    // One zero-based rank index serves both the rank plate and the grade image: star 5 gives
    // "UI_button_zyk004.png" and "UI_button_gj004.png".
    const int rank = starRank(card->star) - 1;
    placeNode(m_face, kPlate);
    placeMade(m_face, scriptImage(card->general_large_image), kGeneralPicture);
    addFrame(card->star);
    placeNode(m_face, kRankPlate.named(formatted("UI_button_zyk0%02d.png", rank).c_str()));
    // The profession is zero-padded to two digits, so profession 3 loads "JOB_03.png".
    placeNode(m_face, kJob.named(formatted("JOB_%02d.png", card->general_profession).c_str()));
    placeNode(m_face, kGrade.named(formatted("UI_button_gj00%d.png", rank).c_str()));
    placeMade(m_face, scriptFrame(card->general_country_image), kCountry);
    addStarMarks(card->star);
    addGlow(card->tid, kGeneralGlow);
}

void CGameCardBig::setEquipCard(EquipCardEx* card) {
    if (!card) return;
    m_face->removeAllChildrenWithCleanup(true);
    // Equipment gets no plate, rank plate, job or country mark, and its picture is scaled up
    // slightly more than a general's.
    placeMade(m_face, scriptImage(card->image), kEquipPicture);
    addFrame(card->star);
    addStarMarks(card->star);
    addGlow(card->tid, kEquipGlow);
}

void CGameCardBig::setFormationCard(FormationCardEx* card) {
    if (!card) return;
    m_face->removeAllChildrenWithCleanup(true);
    // A formation reuses the equipment picture placement and gets no glow.
    placeMade(m_face, scriptImage(card->image), kEquipPicture);
    addFrame(card->star);
    addStarMarks(card->star);
}

}  // namespace velkor
