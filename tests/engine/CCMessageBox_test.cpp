#include "CCMessageBox.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// Headless runs must never wait for a button: the box is only logged.
TEST(CCMessageBox, HeadlessBoxReturnsAtOnce) {
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    cocos2d::CCMessageBox("协议解析问题", "BUG");
    std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, out.find("BUG: 协议解析问题"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
