/*
 * Builds the rules dialog. buildFrame sets up the back frame, close button, inner frame and title,
 * each raised by a share of the screen's extra height. buildText then fills a vertical scroll view
 * with one wrapped label per rule row. The row count comes from GameInfo's getruledescription for
 * the topic, the texts come from g_rules, and the title comes from row 0. The setters at the end
 * move or resize those parts after the dialog is built.
 */
#include "framework/CreateNode.h"
#include "framework/GameShowRuleDlg.h"

#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCScrollView.h"
#include "data/GameInfo.h"
#include "data/bindings/Notice.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/UIConstants.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

constexpr ccColor3B kTitleColor{254, 239, 2};
constexpr ccColor3B kTextColor{200, 150, 0};
constexpr float kTitleSize = 36;
// The text block: lines wrap at kLineWidth and stand kGap apart, centred on
// a block kTextWidth wide and at least kMinTextHeight high.
constexpr float kTextWidth = 535;
constexpr float kLineWidth = 480;
constexpr float kGap = 24;
constexpr float kMinTextHeight = 540;
constexpr float kViewSize = 540;

// Vertical positions gain this share of the screen's extra height.
float extraShare() { return velkor::CGameAdapt::getInstance()->extra(5.0f / 7); }

void styleTitle(CCLabelTTF* title) {
    title->setFontSize(kTitleSize);
    title->setScale(1);
    title->setColor(kTitleColor);
}

}  // namespace

GameShowRuleDlg* GameShowRuleDlg::create(int topic) {
    return velkor::createNode<GameShowRuleDlg>(topic);
}

// Fails only when the base dialog does. buildFrame creates m_pTitleLabel before calling buildText,
// which sets its text.
bool GameShowRuleDlg::init(int topic) {
    if (!velkor::CGameDlgBase::init()) return false;
    buildFrame(topic);
    return true;
}

void GameShowRuleDlg::buildFrame(int topic) {
    const float f = extraShare();
    m_pBackFrame = CCScale9Sprite::createWithSpriteFrameName("UI_button_new_boss0007.png");
    m_pBackFrame->setContentSize(CCSize(630, 760));
    m_pBackFrame->setPosition(ccp(5, 125 + f));
    addChild(m_pBackFrame);

    velkor::CGameMenuHelper helper;
    velkor::CGameMenuHelper::_tMenuItem item;
    item.normal = "UI_button_gonggao_004.png";
    item.selected = "UI_button_gonggao_004_1.png";
    item.scale = 0.8f;
    item.x = 463;
    item.y = static_cast<int>(212 + f);
    item.tag = kCloseTag;
    item.target = this;
    item.selector = menu_selector(GameShowRuleDlg::onClose);
    helper.addItem(item);
    // The close item is taken back from the built menu by its tag so setCloseRect can move it
    // later.
    m_pCloseItem = static_cast<CCMenuItem*>(helper.createMenu(this)->getChildByTag(kCloseTag));

    m_pInnerFrame = CCScale9Sprite::createWithSpriteFrameName("UI_button_new_haoyou004.png");
    m_pInnerFrame->setContentSize(CCSize(500, 0));
    m_pInnerFrame->setPosition(ccp(325, 815 + f));
    addChild(m_pInnerFrame);

    m_pTitleLabel = CCLabelTTF::create("", kDefaultFont, kTitleSize);
    styleTitle(m_pTitleLabel);
    m_pTitleLabel->setPosition(ccp(320, 845 + f));
    addChild(m_pTitleLabel);

    buildText(topic);
}

void GameShowRuleDlg::buildText(int topic) {
    m_pTextNode = CCNode::create();
    // The query keeps the count within the rule table; -1 (no answer) gives no lines.
    const int rows = GameInfo::getInstance()->getruledescription(topic);
    m_pTitleLabel->setString(g_rules[0].atscene.c_str());
    styleTitle(m_pTitleLabel);

    // Row 0 is the lowest line; each next row stands above the last.
    float y = 0;
    for (int j = 0; j < rows; ++j) {
        y += kGap;
        CCLabelTTF* line = CCLabelTTF::create(g_rules[j].content.c_str(), kDefaultFont, 25,
                                              CCSize(kLineWidth, 0), kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
        line->setAnchorPoint(ccp(0.5f, 0));
        line->setColor(kTextColor);
        line->setPosition(ccp(static_cast<int>(kTextWidth) / 2, y));
        m_pTextNode->addChild(line);
        y = kGap + static_cast<float>(static_cast<int>(y + line->getContentSize().height));
    }
    // A short text ends at the top of the block.
    if (y < kMinTextHeight) {
        CCArray* lines = m_pTextNode->getChildren();
        for (unsigned i = 0; lines && i < lines->count(); ++i) {
            CCNode* line = static_cast<CCNode*>(lines->objectAtIndex(i));
            // Lifts every line by the shortfall: a text ending at y 300 moves up 240, so it ends
            // at 540.
            line->setPositionY(line->getPositionY() + kMinTextHeight - y);
        }
        y = kMinTextHeight;
    }
    // The dialog's own content size is set to the text block too.
    setContentSize(CCSize(kTextWidth, y));
    m_pTextNode->setContentSize(CCSize(kTextWidth, y));

    m_pScrollView = CCScrollView::create();
    m_pScrollView->setAnchorPoint(ccp(0, 0));
    m_pScrollView->setPosition(ccp(73, 220 + extraShare()));
    m_pScrollView->setViewSize(CCSize(kViewSize, kViewSize));
    m_pScrollView->setContainer(m_pTextNode);
    m_pScrollView->setContentSize(m_pTextNode->getContentSize());
    // Taken now, while this dialog's touch level is in force.
    m_pScrollView->setTouchPriority(velkor::CGameMenuHelper::getTouchPriority(this));
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->setDirection(kCCScrollViewDirectionVertical);
    addChild(m_pScrollView);
    // Open at the top of the text.
    const float view = m_pScrollView->getViewSize().height;
    // The container starts with its bottom at the view's bottom, so an offset of view height minus
    // text height shows its top: text 900 high in a 540 view gives -360.
    if (view < y) m_pScrollView->setContentOffset(ccp(0, view - y), false);
}

void GameShowRuleDlg::onEnter() {
    velkor::CGameMenuHelper::registerTouch(this);
    velkor::CGameDlgBase::onEnter();
}

void GameShowRuleDlg::onExit() {
    velkor::CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

bool GameShowRuleDlg::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void GameShowRuleDlg::onClose(CCObject* sender) {
    // Only the item with the close tag closes the dialog.
    if (static_cast<CCNode*>(sender)->getTag() == kCloseTag) close();
}

void GameShowRuleDlg::setTitlePosition(float x, float y) { m_pTitleLabel->setPosition(ccp(x, y)); }

void GameShowRuleDlg::setBackRect(float x, float y, float anchorX, float anchorY) {
    m_pBackFrame->setPosition(ccp(x, y));
    m_pBackFrame->setAnchorPoint(ccp(anchorX, anchorY));
}

void GameShowRuleDlg::setBackSize(float width, float height) { m_pBackFrame->setContentSize(CCSize(width, height)); }

void GameShowRuleDlg::setInnerRect(float x, float y, float anchorX, float anchorY) {
    m_pInnerFrame->setPosition(ccp(x, y));
    m_pInnerFrame->setAnchorPoint(ccp(anchorX, anchorY));
}

void GameShowRuleDlg::setCloseRect(float x, float y, float anchorX, float anchorY) {
    m_pCloseItem->setPosition(ccp(x, y));
    m_pCloseItem->setAnchorPoint(ccp(anchorX, anchorY));
}

// Changes only the view size; the content offset chosen in buildText is not recomputed.
void GameShowRuleDlg::setTextViewSize(float width, float height) { m_pScrollView->setViewSize(CCSize(width, height)); }

void GameShowRuleDlg::setTextViewPosition(float x, float y) { m_pScrollView->setPosition(ccp(x, y)); }
