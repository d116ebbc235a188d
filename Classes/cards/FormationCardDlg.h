#ifndef VELKOR_CARDS_FORMATIONCARDDLG_H
#define VELKOR_CARDS_FORMATIONCARDDLG_H

// The detail dialog of a formation card: the big card, the information
// column and the bonus the formation gives its front, middle and rear rows,
// with the buttons of its mode.

#include "cards/CardDlgBase.h"
#include "data/Card.h"

namespace velkor {

class CFormationInfo;
class CValueLabelsEx;

// The name of a row bonus's attribute kind; kinds outside the table are nameless.
const char* formationAttributeName(int kind);

class CFormationCardDlg : public CCardDlgBase {
public:
    enum Mode { kModeStrengthen = 0x01, kModeChange = 0x04, kModeLock = 0x10 };
    enum Tag { kTagStrengthen = 1, kTagChange = 2, kTagLock = 3 };

    static CFormationCardDlg* create();
    bool init() override;

    void setFormationCard(const FormationCardEx& card);
    void initMenu(int mode, const FormationCardEx& card);
    void onMenu(cocos2d::CCObject* sender);

    CValueLabelsEx* getRowLines() const { return m_rows; }
    CFormationInfo* getInfo() const { return m_info; }

private:
    FormationCardEx m_card;
    CFormationInfo* m_info = nullptr;
    CValueLabelsEx* m_rows = nullptr;
    cocos2d::CCNode* m_content = nullptr;
};

// The host's dialog for a card that is no card (silver, gold): none.
CCardDlgBase* createEmptyCardDlg(const char* name, const char* image, const char* text, int kind);

}  // namespace velkor

#endif
