#ifndef VELKOR_CARDS_EQUIPCARDDLG_H
#define VELKOR_CARDS_EQUIPCARDDLG_H

// The detail dialogs of an equipment or treasure card (kinds 1 to 3 are
// equipment, 4 to 6 treasures). Both show the big card, the information
// column, the base values and the per-level bonuses with the buttons of the
// mode; CEquipCardDlg adds the fates of the template below them, CSuitCardDlg
// the card's set, measured against the lineup of the card's wearer. A tapped
// piece of the set is shown in the same dialog.

#include "cards/CardDlgBase.h"
#include "data/Card.h"

class CScrollView;

namespace velkor {

class BattleCardInfo;
class CEquipCardInfo;
class CEquipInfo;
class CSuitInfo;
class CValueLabels;
class CValueLabelsEx;

class CEquipCardDlgBase : public CCardDlgBase {
public:
    enum Mode { kModeChange = 0x01, kModeTakeOff = 0x02, kModeStrengthen = 0x04, kModeInlay = 0x08, kModeLock = 0x10 };
    enum Tag { kTagChange = 1, kTagTakeOff = 2, kTagStrengthen = 3, kTagInlay = 4, kTagLock = 5 };

    ~CEquipCardDlgBase() override;
    bool init() override;

    virtual void setEquipCard(const EquipCardEx& card);
    virtual void initMenu(int mode, const EquipCardEx& card);
    void onMenu(cocos2d::CCObject* sender);

    const EquipCardEx& getCard() const { return m_card; }
    CValueLabels* getBaseLines() const { return m_baseLines; }
    CValueLabelsEx* getBonusLines() const { return m_bonusLines; }
    CEquipInfo* getInfo() const { return m_info; }

protected:
    // The node the dialog's parts go into, held until the layout gives it a parent.
    void keepContent(cocos2d::CCNode* content);
    cocos2d::CCNode* content() const { return m_content; }
    void contentPlaced();
    // The big card, the column and the value lines stand at that height.
    void raiseParts(float y);

    EquipCardEx m_card;
    CEquipInfo* m_info = nullptr;
    CValueLabels* m_baseLines = nullptr;
    CValueLabelsEx* m_bonusLines = nullptr;

private:
    cocos2d::CCNode* m_content = nullptr;
    bool m_contentHeld = false;
    int16_t m_lockKind = 0;
};

class CEquipCardDlg : public CEquipCardDlgBase {
public:
    static CEquipCardDlg* create();
    bool init() override;
    void setEquipCard(const EquipCardEx& card) override;

    CEquipCardInfo* getFatePanel() const { return m_fates; }
    cocos2d::CCNode* getTitle() const { return m_title; }
    CScrollView* getScrollView() const { return m_view; }

private:
    void layout();

    CEquipCardInfo* m_fates = nullptr;
    cocos2d::CCNode* m_title = nullptr;
    CScrollView* m_view = nullptr;
};

class CSuitCardDlg : public CEquipCardDlgBase {
public:
    static CSuitCardDlg* create();
    bool init() override;

    void setCardList(BattleCardInfo* lineup);
    void setSuitCard(const EquipCardEx& card);
    void setEquipCard(const EquipCardEx& card) override;
    void onSuitItem(cocos2d::CCObject* sender);

    CSuitInfo* getSuitPanel() const { return m_suit; }
    CScrollView* getScrollView() const { return m_view; }
    const EquipCardEx& getSuitCard() const { return m_suitCard; }

private:
    void layout();

    EquipCardEx m_suitCard;
    CScrollView* m_view = nullptr;
    CSuitInfo* m_suit = nullptr;
    BattleCardInfo* m_lineup = nullptr;
    cocos2d::CCNode* m_title = nullptr;
};

// The host's choice for an equipment card: the set dialog for a card of a set.
CEquipCardDlgBase* createEquipDialog(const EquipCardEx& card, int mode, BattleCardInfo* lineup);

}  // namespace velkor

#endif
