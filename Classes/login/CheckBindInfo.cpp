/*
 * Builds the binding-check request path and reads its JSON reply. It turns the "status" text into
 * either the switch-account dialog or onCheckBindInfo(false) on the running scene.
 */
#include "login/CheckBindInfo.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "gamescene.h"
#include "tcpengine/http/WebService.h"

std::string CCheckBindInfo::path(int snsKind, const std::string& openId) {
    return "/install/checkUserBindStatus?snskind=" + std::to_string(snsKind) + "&openid=" + velkor::urlEncode(openId);
}

bool CCheckBindInfo::onGetPage(const std::string* page, int) {
    if (!page) return false;
    // With exceptions off, unparsable text gives a discarded value, which fails is_object below.
    const nlohmann::json doc = nlohmann::json::parse(*page, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return false;
    const auto status = doc.find("status");
    // atoi reads the leading number, so "1" and "1x" count as bound, while "01a" reads 1 too and
    // "" reads 0.
    const bool bound = status != doc.end() && status->is_string() && std::atoi(status->get<std::string>().c_str()) == 1;
    gameScene* scene = gameScene::getCurrentScene();
    // With no running scene the reply still counts as handled.
    if (!scene) return true;
    if (bound) scene->showSwitchAccountDlg();
    else scene->onCheckBindInfo(false);
    return true;
}
