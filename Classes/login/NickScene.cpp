/*
 * Builds the nickname scene and its layer. The scene is shown by show; the layer plays the intro
 * movie and, once it ends, builds the nickname box, the random-name and confirm buttons, and a
 * sideways-scrolling row of generals with an info block. Choosing a general moves the selection
 * frame, swaps the dim frames, refreshes the labels and tells the scene the index, which the scene
 * hands back through onActiveSucceed. Confirm runs checkNick, which stores the name in the player
 * record and keeps its GBK form in m_nick for the request; the scene's server callbacks then post
 * task events or show notices.
 */
#include "login/NickScene.h"

#include <cstring>

#include "CCActionInterval.h"
#include "CCDirector.h"
#include "CCLabelTTF.h"
#include "CCLayer.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/TextField.h"
#include "data/bindings/clientInfo.h"
#include "framework/CreateNode.h"
#include "framework/GameAdapt.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ScrollView.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"
#include "framework/UIConstants.h"
#include "taskmanage/TaskEvents.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/session.h"

using namespace cocos2d;
using velkor::CGameAdapt;
using velkor::CGameMenuHelper;
using velkor::NodeRow;

namespace {

// A server error code that onError answers with the taken-name notice.
constexpr int kNickTakenError = 9004;
// Indexes into clientErrorTexts; checkNick tries empty, space and too-long in that order, then
// invalid.
constexpr int kTextNickTaken = 4, kTextEmpty = 70, kTextSpace = 71, kTextTooLong = 72, kTextInvalid = 73;
constexpr std::size_t kRandomNameRoom = 128;

// Names for professions 1 to 9, read by professionName at profession minus one.
constexpr const char* kProfessions[] = {"战士", "猎人", "盗贼", "游侠", "法师", "术士", "牧师", "骑士", "骠骑"};

// y values add half a tall screen's extra height.
constexpr NodeRow kPanelNodes[] = {
    velkor::frameNode("UI_button_new_dl0001_0.png").anchored(0.5f, 0).at(320, 170),
    velkor::frameNode("UI_button_new_dl0012.png").anchored(1, 0).at(280, 187),
};
constexpr NodeRow kTitleNodes[] = {
    velkor::frameNode("UI_button_new_dl0035.png").at(320, 916),
    velkor::frameNode("UI_button_new_dl0026.png").at(320, 916),
};
// The tags are what menuCallback switches on; both buttons get the same half-extra-height lift as
// the panel.
constexpr CGameMenuHelper::_tMenuItem kButtons[] = {
    {.normal = "UI_button_new_dl0014.png", .selected = "UI_button_new_dl0014_1.png", .x = 515, .y = 195,
     .scale = 0.7f, .tag = setNickLayer::kTagRandomName},
    {.normal = "UI_button_new_dl0034.png", .selected = "UI_button_new_dl0034_1.png", .x = 334, .y = 94,
     .tag = setNickLayer::kTagConfirm},
};
constexpr ccColor4B kBackColour{0, 19, 41, 255};
constexpr ccColor3B kBoxTextColour{146, 146, 146};
constexpr ccColor3B kCaptionColour{183, 130, 54};
constexpr ccColor3B kProfessionColour{0, 254, 36};
constexpr ccColor3B kIntroduceColour{0, 180, 255};
constexpr float kInfoFont = 22;
// General i sits at x = 214*i + 107, so the three land at 107, 321 and 535 on y 280;
// onSelectGeneral moves the frame with the same formula.
constexpr float kGeneralSpacing = 214, kGeneralX = 107, kGeneralY = 280;
constexpr const char* kDimFrame = "UI_button_new_dl0018.png";

// Whether the player has started editing a name once in this process: the
// first edit takes the random name away, later ones keep what is there.
bool s_nickEdited = false;

void post(TASK_EVENT id) {
    CTaskEvent event(id);
    CTaskManage::sendEvent(event);
}

// With no current scene or no message host the notice is dropped.
void notice(const std::string& text) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    if (auto* host = scene->firstChildOf<velkor::CShowMessage>()) host->showMessageBox(text.c_str(), false);
}

float halfExtra() { return CGameAdapt::getInstance()->getExtraHeight() / 2; }

CCLabelTTF* infoLabel(CCNode* parent, const char* text, float x, float y, ccColor3B colour,
                      const CCSize& box = CCSize(0, 0)) {
    // A zero-width box gives a plain single-line label, a wider one wraps left-aligned inside it;
    // every label is anchored at its lower left.
    CCLabelTTF* label = box.width > 0 ? CCLabelTTF::create(text, kDefaultFont, kInfoFont, box, kCCTextAlignmentLeft)
                                      : CCLabelTTF::create(text, kDefaultFont, kInfoFont);
    label->setAnchorPoint(CCPoint(0, 0));
    label->setPosition(CCPoint(x, y));
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

// The general's picture: the record names it with one leading character
// that is not part of the file name; without a name the picture is missing.
CCSprite* generalPicture(const std::string& img) {
    const std::string file = img.empty() ? std::string() : img.substr(1);
    if (CCSprite* sprite = CSpriteManage::createSprite(file.c_str())) return sprite;
    return CCSprite::createWithSpriteFrameName(file.c_str());
}

}  // namespace

// ---- scene ----

setNickScene::setNickScene() : gameScene(kSceneSetNick) {}

// The director keeps its own reference when it replaces the running scene, so release drops only
// the creation reference and the returned pointer lives as long as the director holds the scene.
setNickScene* setNickScene::show() {
    auto* scene = new setNickScene();
    scene->init();
    if (setNickLayer* layer = setNickLayer::create()) scene->addChild(layer);
    CCDirector::sharedDirector()->replaceScene(scene);
    scene->release();
    return scene;
}

void setNickScene::onDisconnected() {
    post(kEventEndRequestTasks);
    if (auto* layer = firstChildOf<velkor::CBaseLayer>()) layer->removeNewGuide();
}

// The base handling runs first; a taken name adds its own notice on top.
void setNickScene::onError(int code) {
    gameScene::onError(code);
    if (code == kNickTakenError) notice(clientErrorTexts[kTextNickTaken]);
}

// Not accepted sends the login task back to waiting for the server; result 0 copies the box name
// into the record and reports the nickname done; any other result shows the taken-name text
// followed by the account name.
void setNickScene::onSetNickResult(int16_t result, bool accepted) {
    if (!accepted) {
        post(kEventLoginAwaitServer);
        return;
    }
    if (result == 0) {
        if (auto* layer = firstChildOf<setNickLayer>()) layer->saveNick();
        post(kEventLoginNicknameDone);
        return;
    }
    notice(std::string("该昵称已经被使用！") + velkor::CLocalInfo::getLoginAccountName());
}

void setNickScene::onGetPlayerPower() { post(kEventLoginReady); }

// ---- selection frame ----

CGeneralSelectEffect* CGeneralSelectEffect::create() { return velkor::createNode<CGeneralSelectEffect>(); }

bool CGeneralSelectEffect::init() {
    if (!CCNode::init()) return false;
    CCAnimation* animation = nullptr;
    // Builds a 15-frame animation at 1/15 s per frame, a one-second loop; without a first frame
    // the node stays empty but init still succeeds.
    CCSprite* frame = createAnimationSprite(animation, "jsxz_%02d.png", 15, 1.0f / 15);
    if (!frame) return true;
    frame->setPosition(CCPoint(7, -4));
    if (animation) frame->runAction(CCRepeatForever::create(CCAnimate::create(animation)));
    addChild(frame);
    return true;
}

// ---- layer ----

setNickLayer* setNickLayer::create() { return velkor::createNode<setNickLayer>(); }

// Nothing shows until the movie ends (or is skipped).
bool setNickLayer::init() {
    if (!CBaseLayer::init()) return false;
    playMovie(this, "title", "mp4", true);
    startMovie();
    return true;
}

// The edit box must exist before randomNick fills it, and the general row and info block are added
// after the buttons.
void setNickLayer::showNickPanel() {
    const CGameAdapt* adapt = CGameAdapt::getInstance();
    const float lift = halfExtra();
    if (CCLayerColor* back = CCLayerColor::create(kBackColour, adapt->getDesignSize().width, adapt->getDesignSize().height)) {
        // Offsets the backdrop by the adapter's offset and the layer's own position so it starts
        // at the screen origin and covers the whole design size behind everything at z -1.
        back->setPosition(CCPoint(-adapt->getOffsetX() - getPositionX(), -adapt->getOffsetY() - getPositionY()));
        addChild(back, -1);
    }
    velkor::placeNodes(this, kPanelNodes, {0, lift});

    auto* boxBack = extension::CCScale9Sprite::createWithSpriteFrameName("touming10.png");
    // Without the background sprite there is no box; later uses check m_nickBox, and checkNick
    // then sees an empty name.
    m_nickBox = boxBack ? extension::CCEditBox::create(CCSize(200, 35), boxBack) : nullptr;
    if (m_nickBox) {
        m_nickBox->setAnchorPoint(CCPoint(0, 0));
        m_nickBox->setPosition(CCPoint(290, lift + 180));
        m_nickBox->setInputMode(extension::kEditBoxInputModeSingleLine);
        m_nickBox->setReturnType(extension::kKeyboardReturnTypeDone);
        m_nickBox->setFontColor(kBoxTextColour);
        m_nickBox->setInputFlag(extension::kEditBoxInputFlagInitialCapsWord);
        m_nickBox->setTag(kNickBoxTag);
        m_nickBox->setDelegate(this);
        addChild(m_nickBox);
    }
    randomNick();

    CGameMenuHelper builder;
    builder.addItems(kButtons, this, menu_selector(setNickLayer::menuCallback), {0, lift});
    builder.createMenu(this);
    initGeneralPanel();
}

void setNickLayer::initGeneralPanel() {
    GameInfo* info = GameInfo::getInstance();
    const float lift = halfExtra();
    info->setIfFirstLoing(1);
    setTouchEnabled(true);
    velkor::placeNodes(this, kTitleNodes, {0, lift});
    auto* panel = extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_new_dl0013.png");
    if (panel) {
        panel->setAnchorPoint(CCPoint(0, 0));
        panel->setPosition(CCPoint(35, lift + 255));
        addChild(panel);
    }

    m_container = CCNode::create();
    // Each general is loaded with getFirstGeneral(i + 1) and then read from entry 0, so the load
    // must come right before the read. The tap target's tag i + 1 is what onSelectGeneral turns
    // back into the index.
    for (int i = 0; i < kGenerals; ++i) {
        info->getFirstGeneral(i + 1);
        const CCPoint at(kGeneralSpacing * i + kGeneralX, kGeneralY);
        if (CCSprite* picture = generalPicture(g_GeneralSelectInfo[0].img)) {
            picture->setPosition(at);
            m_container->addChild(picture);
            if (CTouchHelper* tap = CTouchHelper::create()) {
                tap->setTouchSize(picture->getContentSize());
                tap->setTarget(this, callfuncN_selector(setNickLayer::onSelectGeneral),
                               CCRect(0, 0, CGameAdapt::getInstance()->getDesignSize().width,
                                      CGameAdapt::getInstance()->getDesignSize().height));
                tap->setTag(i + 1);
                tap->setPosition(at);
                m_container->addChild(tap);
            }
        }
        m_dimFrames[i] = CCSprite::createWithSpriteFrameName(kDimFrame);
        if (m_dimFrames[i]) {
            m_dimFrames[i]->setPosition(at);
            m_container->addChild(m_dimFrames[i]);
        }
    }
    m_selectEffect = CGeneralSelectEffect::create();
    if (m_selectEffect) {
        m_selectEffect->setPosition(CCPoint(kGeneralX, kGeneralY));
        m_container->addChild(m_selectEffect);
    }
    m_container->setAnchorPoint(CCPoint(0, 0));
    m_container->setPosition(CCPoint(0, 0));
    if (CScrollView* scroll = CScrollView::create()) {
        scroll->setAnchorPoint(CCPoint(0, 0));
        scroll->setPosition(CCPoint(0, lift + 400));
        scroll->setViewSize(CCSize(640, 900));
        scroll->setContainer(m_container);
        scroll->setContentOffset(CCPoint(0, 0));
        scroll->setDirection(extension::kCCScrollViewDirectionHorizontal);
        scroll->setTouchEnabled(true);
        addChild(scroll);
    }

    // The first general starts chosen: the scene learns index 0, its dim frame is hidden, and
    // general 1 is loaded again after the loop's last load.
    m_selectedIndex = 0;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onInputName(0);
    if (m_dimFrames[0]) m_dimFrames[0]->setVisible(false);
    info->getFirstGeneral(1);

    const generalSelectInfo& general = g_GeneralSelectInfo[0];
    CCNode* infoNode = CCNode::create();
    const CCLabelTTF* nameCaption = infoLabel(infoNode, "姓名：", 25, 220, kCaptionColour);
    m_nameLabel = infoLabel(infoNode, general.name.c_str(), 95, 220, kColor11);
    const CCLabelTTF* professionCaption = infoLabel(infoNode, "职业：", 25, 180, kProfessionColour);
    m_professionLabel = infoLabel(infoNode, professionName(general.general_profession), 95, 180, kProfessionColour);
    infoLabel(infoNode, "特性：", 25, 135, kCaptionColour, CCSize(560, 30));
    m_introduce2Label = infoLabel(infoNode, general.introduce2.c_str(), 95, 135, kIntroduceColour, CCSize(560, 30));
    infoLabel(infoNode, "轶闻：", 25, 100, kCaptionColour, CCSize(560, 30));
    m_introduceLabel = infoLabel(infoNode, general.introduce.c_str(), 95, 0, kIntroduceColour, CCSize(490, 0));
    // The anecdote label hangs from its top edge at 160 minus the trait label's height, so a
    // taller trait line pushes it down.
    m_introduceLabel->setAnchorPoint(CCPoint(0, 1));
    m_introduceLabel->setPosition(CCPoint(95, 160 - m_introduce2Label->getContentSize().height));
    // Height is 15 plus each of four label heights and 10; with 26, 26, 30 and 90 that is 15 + 36
    // + 36 + 40 + 100 = 227, which raises the info node and sizes the panel to 570 by 227.
    float height = 15;
    for (const CCNode* label : {static_cast<const CCNode*>(nameCaption), static_cast<const CCNode*>(professionCaption),
                                static_cast<const CCNode*>(m_introduce2Label), static_cast<const CCNode*>(m_introduceLabel)})
        height += label->getContentSize().height + 10;
    infoNode->setPosition(CCPoint(20, height + lift));
    addChild(infoNode);
    if (panel) panel->setContentSize(CCSize(570, height));
}

// Reads entry 0, which onSelectGeneral has just loaded; labels not built are skipped.
void setNickLayer::showGeneralInfo() {
    const generalSelectInfo& general = g_GeneralSelectInfo[0];
    if (m_professionLabel) m_professionLabel->setString(professionName(general.general_profession));
    if (m_introduceLabel) m_introduceLabel->setString(general.introduce.c_str());
    if (m_introduce2Label) m_introduce2Label->setString(general.introduce2.c_str());
    if (m_nameLabel) m_nameLabel->setString(general.name.c_str());
}

void setNickLayer::onSelectGeneral(CCNode* sender) {
    const int tag = sender ? sender->getTag() : 0;
    // Tags outside 1 to kGenerals and a tap on the general already chosen change nothing.
    if (tag < 1 || tag > kGenerals || tag == m_selectedIndex + 1) return;
    // Tag 3 gives index 2: the old frame is redimmed, the new one hidden, the selection frame
    // moves to x 535, and the chosen tid becomes firstgeneraltid.
    if (m_dimFrames[m_selectedIndex]) m_dimFrames[m_selectedIndex]->setVisible(true);
    m_selectedIndex = tag - 1;
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onInputName(m_selectedIndex);
    if (m_dimFrames[m_selectedIndex]) m_dimFrames[m_selectedIndex]->setVisible(false);
    GameInfo* info = GameInfo::getInstance();
    info->getFirstGeneral(m_selectedIndex + 1);
    showGeneralInfo();
    if (m_selectEffect) m_selectEffect->setPosition(CCPoint(kGeneralSpacing * m_selectedIndex + kGeneralX, kGeneralY));
    info->getPlayerInfo().firstgeneraltid = g_GeneralSelectInfo[0].tid;
}

void setNickLayer::menuCallback(CCObject* sender) {
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagRandomName: randomNick(); break;
        case kTagConfirm:
            // Only a name that passed checkNick is sent, as the GBK copy in m_nick.
            if (checkNick()) gameScene::beginRequest()->snToSetNick(m_nick.c_str(), 0);
            break;
        default: break;
    }
}

void setNickLayer::randomNick() {
    char name[kRandomNameRoom] = {};
    // On -1 the box keeps what it showed.
    if (GameInfo::getInstance()->createanickname(name, sizeof name) == -1) return;
    if (m_nickBox) m_nickBox->setText(name);
}

void setNickLayer::editBoxEditingDidBegin(extension::CCEditBox* box) {
    // s_nickEdited is shared by every layer, so only the first edit in the process clears the box;
    // a later visit keeps the random name.
    if (!box || box->getTag() != kNickBoxTag || s_nickEdited) return;
    s_nickEdited = true;
    box->setText("");
}

void setNickLayer::forgetFirstEdit() { s_nickEdited = false; }

// Continuation bytes 0x80 to 0xBF add nothing, so a multi-byte character counts by its lead byte:
// "ab" plus two three-byte characters is 1 + 1 + 2 + 2 = 6. The widest accepted name is 12, such
// as six such characters.
int setNickLayer::countNickWidth(const std::string& utf8) {
    int width = 0;
    for (const unsigned char c : utf8) {
        if (c < 0x80) width += 1;
        else if (c >= 0xC0) width += 2;
    }
    return width;
}

const char* setNickLayer::professionName(int profession) {
    return profession >= 1 && profession <= 9 ? kProfessions[profession - 1] : "";
}

// The name is held to the record's field, cut on a character boundary, and
// that same text is the one converted and sent.
bool setNickLayer::checkNick() {
    // Only the first refusal found is shown.
    const std::string text = m_nickBox ? m_nickBox->getText() : "";
    const char* refusal = nullptr;
    GameInfo* info = GameInfo::getInstance();
    if (text.empty()) refusal = clientErrorTexts[kTextEmpty];
    else if (text.find(' ') != std::string::npos) refusal = clientErrorTexts[kTextSpace];
    else if (countNickWidth(text) >= kMaxNickWidth) refusal = clientErrorTexts[kTextTooLong];
    if (refusal) {
        notice(refusal);
        return false;
    }
    char kept[sizeof info->getPlayerInfo().nick];
    velkor::copyText(kept, text.c_str(), "nickname");
    const std::string gbk = utf8ToGbk(kept);
    // A name that copies to empty, converts to empty GBK or fails checknickname gets the invalid
    // notice, and the record is left as it was.
    if (kept[0] == '\0' || gbk.empty() || !info->checknickname(gbk.c_str())) {
        notice(clientErrorTexts[kTextInvalid]);
        return false;
    }
    std::memcpy(info->getPlayerInfo().nick, kept, sizeof kept);
    m_nick = gbk;
    return true;
}

// Copies the box text in its UTF-8 form; without a box the record keeps what checkNick stored.
void setNickLayer::saveNick() {
    if (!m_nickBox) return;
    velkor::copyText(GameInfo::getInstance()->getPlayerInfo().nick, m_nickBox->getText(), "nickname");
}

// ---- invitation codes and the like ----

bool filterAlphaNumeric(char* dst, const char* src) {
    // The loop stops after 8 copies, so later characters are not looked at: "ab-12" gives "ab12"
    // and false, "abcdefgh!" gives "abcdefgh" and true. Writing only behind the read position lets
    // dst be src.
    constexpr int kMaxCopied = 8;
    bool clean = true;
    int copied = 0;
    for (const char* p = src; *p != '\0' && copied < kMaxCopied; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alnum)
            dst[copied++] = static_cast<char>(c);
        else
            clean = false;
    }
    dst[copied] = '\0';
    return clean;
}
