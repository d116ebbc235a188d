/*
 * Opens the exchange store with a layer built for the requested store type, and applies the
 * store's info reply to that layer.
 */
#include "main/ShangPu/SecretStoreScene.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CSecretStoreScene::show(int storeType) {
    presentScene(newScene<CSecretStoreScene>(), [storeType] { return CSecretStoreLayer::create(storeType); });
}

void CSecretStoreScene::onGetCovertStoreInfo(int storeType) {
    CSecretStoreLayer* layer = firstChildOf<CSecretStoreLayer>();
    // The reply is dropped when the first child is not the store layer.
    if (!layer) return;
    layer->reLoadPlayerInfo();
    layer->showStore(storeType);
}

}  // namespace velkor
