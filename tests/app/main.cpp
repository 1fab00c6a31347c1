// The window tests run inside the program's own application object, on the xcb platform.

#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SetDefaultSurfaceFormat();
    qputenv("QT_QPA_PLATFORM", "xcb");
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
