#include "data/GameInfo.h"

namespace {
GameInfo* s_instance = nullptr;
}

GameInfo* GameInfo::getInstance() {
    if (!s_instance) s_instance = new GameInfo();
    return s_instance;
}

void GameInfo::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
