#include "AppController.h"

#include <gtest/gtest.h>

namespace {

TEST(AppController, APushTokenIsKeptAsItsBareDigits) {
    EXPECT_EQ(AppController::tokenText("<0a1b2c3d 4e5f6071 8293a4b5>"), "0a1b2c3d4e5f60718293a4b5");
    EXPECT_EQ(AppController::tokenText("abc"), "abc");
}

}  // namespace
