/*
 * Carries one sign-in over the task bus. upData sends each event id to a step, and the steps use
 * the screens given to setScreens and the session. m_connecting marks the stretch from the connect
 * to the first release of the busy state. The account texts from event 7 are kept until event 9
 * hands them to snConnect, so 7 must come before 9.
 */
#include "taskmanage/TaskLogin.h"

#include <cstring>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "taskmanage/TaskSetup.h"
#include "gamescene.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/session.h"

namespace {

CTaskLogin::Screens* s_screens = nullptr;

// Texts longer than the field are cut to it, never written past it.
void copyAccount(char (&to)[CTaskLogin::kTextCapacity], const void* from) {
    // A null item copies as an empty text. strncpy leaves the field unterminated when the text
    // fills it, so the last byte is set by hand.
    const char* text = static_cast<const char*>(from);
    std::strncpy(to, text ? text : "", sizeof to - 1);
    to[sizeof to - 1] = '\0';
}

void goBusy() { gameScene::beginRequest(); }

}  // namespace

void CTaskLogin::setScreens(Screens* screens) { s_screens = screens; }

CTaskLogin* CTaskLogin::autoSetup() { return registerTask(new CTaskLogin()); }

void CTaskLogin::rememberServer() {
    GameInfo* info = GameInfo::getInstance();
    CServerInfo server;
    info->getServerInfoByIndex(server, static_cast<unsigned>(info->getCurrentServerIndex()));
    velkor::storeServerInDefaults(server);
    info->information_set_server_gid(server.gid);
    GameInfo::setThreadFinish(false);
    goBusy();
    startResolveThread(m_resolver);
}

void CTaskLogin::connectOrReport() {
    // A nonzero lookup result is a failure. The busy state is released, a box with the account's
    // display name is shown, and no connection is tried.
    if (GameInfo::getAnalyzeIpSuccess() != 0) {
        CTaskManage::releaseBusy();
        if (s_screens) s_screens->showMessageBox(std::string("您的网络异常！") + s_screens->accountDisplayName());
        return;
    }
    velkor::PlatformServices* platform = velkor::PlatformServices::get();
    const int16_t channel = static_cast<int16_t>(platform ? platform->lastLoginType() : 0);
    const int32_t version = platform ? platform->appVersion() : 0;
    // Set before snConnect so that the first kEventReplySeen after it closes this connection,
    // unless a server-reply step clears the flag first.
    m_connecting = true;
    Session::getInstance()->snConnect(GameInfo::getIpAddress().c_str(), GameInfo::getPort(), 1, channel,
                                      m_firstAccount, static_cast<int16_t>(m_loginKind), m_secondAccount, version);
}

void CTaskLogin::nicknameDone() {
    CTaskManage::releaseBusy();
    if (s_screens) s_screens->skipHomeFirstEntry();
    GameInfo::getInstance()->setTQTJump(false);
    gameScene* scene = gameScene::getCurrentScene();
    // The role choice is sent, with the scene's onActiveSucceed value, only when the nickname
    // scene is running; otherwise that scene is opened. In both cases the case then falls through
    // to 13.
    if (scene && scene->getSceneId() == kSceneSetNick) {
        gameScene::beginRequest()->snToSelectRole(static_cast<short>(scene->onActiveSucceed()));
    } else if (s_screens) {
        s_screens->showNickScene();
    }
}

void CTaskLogin::upData(CTaskEvent& event) {
    switch (event.getEventId()) {
        case kEventLoginAccount: {
            copyAccount(m_firstAccount, event.popData());
            copyAccount(m_secondAccount, event.popData());
            const auto* kind = static_cast<const int*>(event.popData());
            m_loginKind = kind ? *kind : 0;
            break;
        }
        case kEventLoginServer:
            rememberServer();
            break;
        case kEventLoginResolved:
            connectOrReport();
            break;
        case kEventLoginNewPlayer:
            // The login reply came: the connection is no longer half open,
            // and the busy state ending from here on must not close it.
            m_connecting = false;
            if (s_screens) s_screens->showNickScene();
            CTaskManage::releaseBusy();
            break;
        case kEventLoginNicknameDone:
            // Cleared before nicknameDone because its releaseBusy posts kEventReplySeen at once,
            // nested, to this same task, and a flag still set there would close the connection.
            m_connecting = false;
            nicknameDone();
            [[fallthrough]];
        case kEventLoginAwaitServer:
            m_connecting = false;
            goBusy();
            // sendDelayEvent replaces any pending count, so each pass restarts the 32-tick (16 s)
            // time-out.
            CTaskManage::sendDelayEvent(kEventRequestTimeout, kRequestTimeoutTicks);
            break;
        case kEventLoginEnter:
            if (s_screens) s_screens->showLoadingScene(kSceneShouYe);
            finish();
            break;
        case kEventLoginReady:
            // Cleared before releaseBusy for the same reason as on event 11: the nested
            // kEventReplySeen would otherwise close the connection.
            m_connecting = false;
            CTaskManage::releaseBusy();
            if (s_screens) {
                s_screens->showLoadingScene(kSceneShouYe);
                s_screens->releaseSpriteFrames();
            }
            finish();
            break;
        case kEventReplySeen:
            if (m_connecting) {
                m_connecting = false;
                Session::getInstance()->snClose();
            }
            break;
        default:
            break;
    }
}
