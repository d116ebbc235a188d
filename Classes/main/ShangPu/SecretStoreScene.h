#ifndef VELKOR_MAIN_SHANGPU_SECRETSTORESCENE_H
#define VELKOR_MAIN_SHANGPU_SECRETSTORESCENE_H

// The exchange store (4000), opened at a store type; it keeps one value for
// the store's replies (1 until set).

#include "data/SceneIds.h"
#include "main/MainScene.h"

namespace velkor {

class CSecretStoreScene : public CMainScene {
public:
    CSecretStoreScene() : CMainScene(kSceneSecretStore) {}
    static void show(int storeType);
    // The strip's figures redrawn and the store of that type shown.
    void onGetCovertStoreInfo(int storeType) override;

    void onCovertStoreRefresh(int value) override { m_storeValue = value; }
    int onGetCovertStoreReward() override { return m_storeValue; }

private:
    int m_storeValue = 1;
};

}  // namespace velkor

#endif
