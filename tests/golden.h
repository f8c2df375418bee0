// Golden frames: the headless platform's last frame compared with a reviewed PNG
// kept in tests/golden/. Run the tests with BRISKEL_UPDATE_GOLDEN=1 to write the
// pictures anew, then look at them before committing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/headless/headless.h"

inline ::testing::AssertionResult matchesGoldenFrame(const std::string& name)
{
    const std::string path = std::string(BRISKEL_SOURCE_DIR) + "/tests/golden/" + name + ".png";
    if (std::getenv("BRISKEL_UPDATE_GOLDEN")) {
        if (!headless::saveFramePng(path))
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    std::vector<uint8_t> golden;
    int width = 0, height = 0;
    if (!readPng(path, golden, width, height))
        return ::testing::AssertionFailure() << "no golden frame " << path;
    const std::vector<uint8_t> frame = headless::frameRgb();
    if (golden != frame) {
        int differing = 0;
        for (size_t i = 0; i + 2 < frame.size() && i + 2 < golden.size(); i += 3)
            differing += frame[i] != golden[i] || frame[i + 1] != golden[i + 1] || frame[i + 2] != golden[i + 2];
        headless::saveFramePng(std::string(name) + ".actual.png");
        return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ (frame written to "
                                             << name << ".actual.png)";
    }
    return ::testing::AssertionSuccess();
}
