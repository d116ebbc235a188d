#ifndef VELKOR_TESTS_SUPPORT_WINDOWIMAGE_H
#define VELKOR_TESTS_SUPPORT_WINDOWIMAGE_H

// The window's last frame as a picture (rows from the top, RGBA), saved
// under the build folder (screenshots/<area>/<name>.png) to look at after a
// run, and kept for pixel checks.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CCEGLView.h"
#include "CCImage.h"
#include <GLES2/gl2.h>

struct WindowImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    static WindowImage capture() {
        WindowImage shot;
        const cocos2d::CCSize size = cocos2d::CCEGLView::sharedOpenGLView()->getFrameSize();
        shot.width = static_cast<int>(size.width);
        shot.height = static_cast<int>(size.height);
        const size_t row = static_cast<size_t>(shot.width) * 4;
        std::vector<unsigned char> rows(row * shot.height);
        glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // The window's rows start at the bottom, a picture's at the top.
        shot.rgba.resize(rows.size());
        for (int y = 0; y < shot.height; ++y)
            std::memcpy(&shot.rgba[y * row], &rows[(shot.height - 1 - y) * row], row);
        return shot;
    }

    void save(const std::string& area, const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(VELKOR_SCREENSHOTS) / area;
        std::filesystem::create_directories(dir);
        cocos2d::CCImage picture;
        ASSERT_TRUE(picture.initWithImageData(rgba.data(), static_cast<int>(rgba.size()), cocos2d::CCImage::kFmtRawData,
                                              width, height));
        EXPECT_TRUE(picture.saveToFile((dir / (name + ".png")).string().c_str(), false));
    }

    // The pixel at window coordinates (origin bottom left).
    const unsigned char* at(int x, int y) const {
        return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    }
};

#endif
