#include "main/ShangPu/SecretStoreScene.h"

#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"

namespace velkor {

void CSecretStoreScene::show(int storeType) {
    presentScene(newScene<CSecretStoreScene>(), [storeType] { return CSecretStoreLayer::create(storeType); });
}

}  // namespace velkor
