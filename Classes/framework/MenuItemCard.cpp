/*
 * Builds menu items that draw their own content from NodeRow descriptions, which placeNode turns
 * into child sprites and labels. The three kinds are a formation grid of nine cells, an item
 * dressed after creation (an image pair, captioned images, or an icon with back frame, ribbon and
 * caption), and a card image that tints grey while disabled. Each create passes through createNode
 * or createNodeWith into an init that binds the target and selector before any child is placed.
 * Where an image is placed, the content size is taken from the back or pressed image, so the
 * item's touch area follows that image.
 */
#include "framework/MenuItemCard.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr NodeRow kLineupBack = frameNode("UI_button_dwzx000.png").anchored(0, 0);
constexpr NodeRow kLineupGrid = frameNode("UI_button_dwzx005.png").anchored(0, 0).zOrder(1);
constexpr NodeRow kLineupCell = frameNode("UI_button_dwzx001.png").anchored(0, 0);  // at its row and column
// Cell at column c and row r sits at (2 + 38c, 2 + 38r) from the item's origin; row 2, column 1
// lands at (40, 78).
constexpr float kCellStep = 38, kCellMargin = 2;

// The two images of a pair lie on each other at the item's origin.
constexpr NodeRow kPairFile = imageNode(nullptr).anchored(0, 0);
// These rows carry no name of their own; named() supplies the image name at each use, so one row
// serves every pair.
constexpr NodeRow kPairFrame = frameNode(nullptr).anchored(0, 0);

// The captioned item: both images centred over the caption.
constexpr NodeRow kCaptionedImage = frameNode(nullptr).at(65, 90);
constexpr NodeRow kCaptionedText = textLabel(25).at(65, 20);

// The icon item: back and pressed frames under the icon, which is centred,
// and a ribbon at the bottom carrying the caption. Its content size is the
// back frame's.
enum IconTag { kTagBack = 100, kTagPressed, kTagIcon, kTagCaption };
// Z-orders stack the item as back -2, pressed -1, icon at the default 0, ribbon 1, caption 2; the
// tags let other code find each part by kTagBack to kTagCaption.
constexpr NodeRow kIconBack = frameNode(nullptr).anchored(0, 0).zOrder(-2).tagged(kTagBack);
constexpr NodeRow kIconPressed = frameNode(nullptr).anchored(0, 0).zOrder(-1).tagged(kTagPressed).hidden();
constexpr NodeRow kIconRibbon =
    frameNode("UI_button_new_yueka007.png").anchored(0.5f, 0).inParent(0.5f, 0).at(0, 10).zOrder(1);
constexpr NodeRow kIconCaption =
    textLabel(20).anchored(0.5f, 0).inParent(0.5f, 0).at(0, 13).zOrder(2).tagged(kTagCaption);

}  // namespace

// ---- formation grid ----

CMiniLineup* CMiniLineup::create(CCObject* target, SEL_MenuHandler selector) {
    return createNode<CMiniLineup>(target, selector);
}

bool CMiniLineup::init(CCObject* target, SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    // If the back sprite fails to load, the content size is left unchanged and the grid still gets
    // its cells.
    CCSprite* back = placeNode<CCSprite>(this, kLineupBack);
    placeNode(this, kLineupGrid);
    if (back) setContentSize(back->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // Rows run upward and columns rightward, so cells[0][0] is the bottom-left cell.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cells[r][c] = placeNode<CCSprite>(this, kLineupCell.at(kCellMargin + kCellStep * static_cast<float>(c),
                                                           kCellMargin + kCellStep * static_cast<float>(r)));
    return true;
}

// ---- dressed item ----

CCanSetMenu* CCanSetMenu::create(CCObject* target, SEL_MenuHandler selector) {
    return createNode<CCanSetMenu>(target, selector);
}

bool CCanSetMenu::init(CCObject* target, SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Both images sit at the origin; only the pressed image sets the content size, so it should be the
// larger one or the same size.
void CCanSetMenu::setPair(const NodeRow& normal, const NodeRow& pressed) {
    image = placeNode<CCSprite>(this, normal);
    backImage = placeNode<CCSprite>(this, pressed);
    if (backImage) setContentSize(backImage->getContentSize());
}

void CCanSetMenu::setFileImages(const char* normalFile, const char* pressedFile) {
    setPair(kPairFile.named(normalFile), kPairFile.named(pressedFile));
}

void CCanSetMenu::setFrameNameImages(const char* normalFrame, const char* pressedFrame) {
    setPair(kPairFrame.named(normalFrame), kPairFrame.named(pressedFrame));
}

void CCanSetMenu::setImagesWithText(const char* normalFrame, const char* pressedFrame, const char* text) {
    image = placeNode<CCSprite>(this, kCaptionedImage.named(normalFrame));
    backImage = placeNode<CCSprite>(this, kCaptionedImage.named(pressedFrame));
    if (backImage) setContentSize(backImage->getContentSize());
    // A null caption becomes an empty string so the label is still created and can be set later
    // through getCaptionLabel.
    captionLabel = placeNode<CCLabelTTF>(this, kCaptionedText, {}, text ? text : "");
}

void CCanSetMenu::setIconFileImages(const char* iconFile, const char* backFrame, const char* pressedFrame,
                                    const char* text) {
    setIconImages(imageNode(iconFile), backFrame, pressedFrame, text);
}

void CCanSetMenu::setIconFrameNameImages(const char* iconFrame, const char* backFrame, const char* pressedFrame,
                                         const char* text) {
    setIconImages(frameNode(iconFrame), backFrame, pressedFrame, text);
}

void CCanSetMenu::setIconImages(const NodeRow& icon, const char* backFrame, const char* pressedFrame,
                                const char* text) {
    backImage = placeNode<CCSprite>(this, kIconBack.named(backFrame));
    // A missing back frame gives a zero size, and the icon, ribbon and caption are then centred on
    // the origin.
    setContentSize(backImage ? backImage->getContentSize() : CCSize(0, 0));
    placeNode(this, kIconPressed.named(pressedFrame));
    // Whichever factory built the icon's row, it is centred on the parent and tagged kTagIcon
    // here.
    image = placeNode<CCSprite>(this, icon.inParent(0.5f, 0.5f).tagged(kTagIcon));
    placeNode(this, kIconRibbon);
    captionLabel = placeNode<CCLabelTTF>(this, kIconCaption, {}, text ? text : "");
}

// ---- card image ----

CCMenuItemCard* CCMenuItemCard::create(CCNode* image, CCObject* target, SEL_MenuHandler selector) {
    return createNodeWith<CCMenuItemCard>(&CCMenuItemCard::initWithImage, image, target, selector);
}

bool CCMenuItemCard::initWithImage(CCNode* image, CCObject* target, SEL_MenuHandler selector) {
    initWithTarget(target, selector);
    // savedColor starts white, so enabling an item that was never disabled restores white.
    savedColor = ccc3(255, 255, 255);
    setDisabledColor(ccc3(126, 126, 126));
    setImage(image);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Setting the same image is a no-op. The new image is added before the old one is removed, and
// null only removes the old one, leaving the content size as it was.
void CCMenuItemCard::setImage(CCNode* image) {
    if (image == cardImage) return;
    if (image) {
        image->setAnchorPoint(CCPoint(0, 0));
        addChild(image);
        setContentSize(image->getContentSize());
    }
    if (cardImage) removeChild(cardImage, true);
    cardImage = image;
}

void CCMenuItemCard::setEnabled(bool enabled) {
    // Colours are swapped only on a real change of state, so a second setEnabled(false) cannot
    // overwrite the saved tint with grey. Example: a tint of (200, 180, 90) is saved and replaced
    // by (126, 126, 126), and enabling brings back (200, 180, 90). An image without colour support
    // skips the tint, but the enabled state still changes.
    if (enabled != m_bEnabled) {
        if (auto* tinted = dynamic_cast<CCRGBAProtocol*>(cardImage)) {
            if (!enabled) {
                savedColor = tinted->getColor();
                tinted->setColor(disabledColor);
            } else {
                tinted->setColor(savedColor);
            }
        }
    }
    CCMenuItem::setEnabled(enabled);
}

void CCMenuItemCard::activate() {
    if (!m_bEnabled) return;
    // Any action running on the item is stopped before the target's selector is called.
    stopAllActions();
    CCMenuItem::activate();
}

void CCMenuItemCard::selected() {
    // A disabled card neither shows a press nor clears one.
    if (m_bEnabled) CCMenuItem::selected();
}

void CCMenuItemCard::unselected() {
    if (m_bEnabled) CCMenuItem::unselected();
}

}  // namespace velkor
