#ifndef VELKOR_LOGIN_NICKSCENE_H
#define VELKOR_LOGIN_NICKSCENE_H

// The nickname scene (300) of a new player: the intro movie first, then the
// nickname screen: an edit box filled with a random name from the scripts,
// a button for another random name, a confirm button, and three first
// generals to choose from with an info panel for the one chosen.
//
// Confirm checks the name here (not empty, no ASCII space, a width below 13
// where an ASCII byte counts 1 and a multi-byte character 2, accepted by
// nickname.lua, convertible to GBK) and sends it (10001, GBK); once the
// server took it, the login task sends the general chosen (10184) and, when
// the player's data arrived, opens the loading scene for home.

#include <string>

#include "CCEditBox.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"
#include "login/MoviePlayer.h"

class CScrollView;
namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}

class setNickScene : public gameScene {
public:
    setNickScene();
    static setNickScene* show();

    void onConnected() override {}
    void onDisconnected() override;
    void onError(int code) override;
    void onSetNickResult(int16_t result, bool accepted) override;
    void onGetPlayerPower() override;
    // The general chosen, 0 to 2.
    void onInputName(int index) override { m_selectedGeneral = index; }
    int onActiveSucceed() override { return m_selectedGeneral; }

private:
    int m_selectedGeneral = 0;
};

// The selection frame running round the chosen general.
class CGeneralSelectEffect : public cocos2d::CCNode {
public:
    static CGeneralSelectEffect* create();
    bool init() override;
};

class setNickLayer : public velkor::CBaseLayer, public CMoviePlayer, public cocos2d::extension::CCEditBoxDelegate {
public:
    enum Tag { kTagConfirm = 1, kTagRandomName = 2 };
    static constexpr int kNickBoxTag = 1;
    static constexpr int kGenerals = 3;
    // The width a nickname must stay below.
    static constexpr int kMaxNickWidth = 13;

    static setNickLayer* create();
    bool init() override;

    void onMovieFinished() override { showNickPanel(); }
    virtual void showNickPanel();

    void menuCallback(cocos2d::CCObject* sender);
    void onSelectGeneral(cocos2d::CCNode* sender);
    void editBoxEditingDidBegin(cocos2d::extension::CCEditBox* box) override;
    void editBoxTextChanged(cocos2d::extension::CCEditBox*, const std::string&) override {}
    void editBoxReturn(cocos2d::extension::CCEditBox*) override {}

    // The name in the box goes into the player record.
    void saveNick();
    // True when the name may be sent; a refusal shows its notice.
    bool checkNick();
    void randomNick();

    // ASCII bytes count 1, a multi-byte character 2.
    static int countNickWidth(const std::string& utf8);
    // The profession's name, empty outside 1 to 9.
    static const char* professionName(int profession);
    // The first edit of the process empties the box once; a test starts as a
    // new process would, with that edit still to come.
    static void forgetFirstEdit();

    int getSelectedIndex() const { return m_selectedIndex; }
    const std::string& getGbkNick() const { return m_nick; }
    cocos2d::extension::CCEditBox* getNickBox() const { return m_nickBox; }
    cocos2d::CCLabelTTF* getNameLabel() const { return m_nameLabel; }
    cocos2d::CCLabelTTF* getProfessionLabel() const { return m_professionLabel; }

private:
    void initGeneralPanel();
    void showGeneralInfo();

    int m_selectedIndex = 0;
    std::string m_nick;  // the last name that passed the checks, in GBK
    cocos2d::CCSprite* m_dimFrames[kGenerals] = {};
    cocos2d::CCNode* m_container = nullptr;
    cocos2d::extension::CCEditBox* m_nickBox = nullptr;
    cocos2d::CCLabelTTF* m_introduceLabel = nullptr;
    cocos2d::CCLabelTTF* m_introduce2Label = nullptr;
    cocos2d::CCLabelTTF* m_professionLabel = nullptr;
    cocos2d::CCLabelTTF* m_nameLabel = nullptr;
    CGeneralSelectEffect* m_selectEffect = nullptr;
};

// Copies the ASCII letters and digits of `src` into `dst` (9 bytes, zeroed),
// at most 8; false when any character looked at was another one. `dst` may
// be `src`.
bool filterAlphaNumeric(char* dst, const char* src);

#endif
