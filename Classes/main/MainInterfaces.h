#ifndef VELKOR_MAIN_MAININTERFACES_H
#define VELKOR_MAIN_MAININTERFACES_H

// The content interfaces of the main screens. A main layer owns the frame of
// its screen and keeps the feature's own node (the content) through one of
// these, so that it never names the content's class: the layer converts the
// node to its interface once when it stores it, and `toNode()` gives the
// node back whenever it is needed as a node. The node is a child of its
// layer; nobody deletes it through the interface.
//
// A layer's forwarders call the interface and do nothing while the layer
// holds no content.

#include <vector>

#include "framework/ShowMessage.h"

namespace cocos2d {
class CCObject;
}

namespace velkor {

// The player's figures on a top bar.
class CPlayerInfoInterface : public CGameInterface {
public:
    // Redraws stamina and energy.
    virtual void updateStrength() = 0;
    // Redraws level, currencies and power from the data store.
    virtual void reLoadPlayerInfo() = 0;
};

// The back layer with the broadcast ticker.
class CMessageInterface : public CGameInterface {
public:
    // Hands the text to the ticker; nothing before the ticker exists.
    virtual void addBroadcastMessage(const char* text) = 0;
};

// The bag screen.
class CBagInterface : public CGameInterface {
public:
    virtual void loadGeneral() = 0;
    virtual void loadEquip() = 0;
    virtual void loadFormation() = 0;
    virtual void loadTool() = 0;
    virtual void loadVIPReward() = 0;
    // Hands the pending strengthening's cost to the open strengthen dialog.
    virtual void setCastMoney(int* cost) = 0;
    // Recomputes the page's summary (totals of the selected cards).
    virtual void onUpdateInfo() = 0;
    // Asks the running scene to update the bag.
    virtual void reSetBag() = 0;
    virtual void showStrengthenDlg() = 0;
    // Reloads the shown list from the data store.
    virtual void refresh() = 0;
    // The next reload keeps the list's scroll position.
    virtual void saveNowPosition() = 0;
    virtual void selectForSellByStar(int star) = 0;
    virtual void clearSelectForSell() = 0;
    virtual void setMaxHight(int rows) = 0;
    // Fresh data of the current page from the server.
    virtual void getOnlineDateAndReload() = 0;
};

// The message centre's list.
class CMsgInterface : public CGameInterface {
public:
    // Messages of a tab (1 to 4) arrived: reload the list and its height.
    virtual void onGetMessage(int tab, unsigned int flag) = 0;
    virtual void loadMessage() = 0;
};

// The message centre's tab bar: three badges and their sum on a fourth.
class CMsgButInterface : public CGameInterface {
public:
    virtual void updataNumInfo(int first, int second, int third) = 0;
};

// The plunder screen.
class CRobberyInterface : public CGameInterface {
public:
    virtual void refreshMaterialInfo() = 0;
    virtual void refreshRobberyNum() = 0;
    // Clear the combine marks and switch the material list to that type.
    virtual void selectMaterialType1() = 0;
    virtual void selectMaterialType7() = 0;
    virtual void selectMaterialType6() = 0;
    virtual void selectMaterialType8() = 0;
    virtual void selectMaterialType5() = 0;
};

// The plunder targets of one material.
class CRobberyMaterialInterface : public CGameInterface {
public:
    virtual void onMaterialRefresh() = 0;
};

// The general-information screen: its labels for the selected general.
class CGeneralInfoInterface : public CGameInterface {
public:
    virtual void showGeneralInfo() = 0;
};

// A reward dialog's buttons reach the screen that opened it.
class RewardDlgCallBackInterface {
public:
    virtual ~RewardDlgCallBackInterface() = default;
    virtual void onRewardDlgCallBack(int tag, cocos2d::CCObject* sender, cocos2d::CCNode* dialog) = 0;
};

}  // namespace velkor

#endif
