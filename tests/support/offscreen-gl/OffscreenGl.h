// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QGuiApplication;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLFunctions;

namespace testsupport {

// An RGBA8 picture read back from GL: row 0 is the bottom row, as in window coordinates.
struct TImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    const std::uint8_t* Pixel(int x, int y) const { return &Rgba[(static_cast<std::size_t>(y) * Width + x) * 4]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    friend bool operator==(const TImage&, const TImage&) = default;
};

// Counts and the largest channel difference between two pictures of one size.
struct TImageDifference {
    std::size_t PixelsDiffering = 0;
    int LargestChannelDifference = 0;
};
TImageDifference CompareImages(const TImage& a, const TImage& b);

// A compatibility-profile context on an offscreen surface drawing into a framebuffer
// object with a depth buffer. Needs a QGuiApplication on a platform with OpenGL (xcb).
class TOffscreenGl {
public:
    TOffscreenGl(int width, int height);
    ~TOffscreenGl();

    // Empty when the context came up; otherwise what went wrong.
    const std::string& Error() const { return Problem; }
    int Width() const { return FrameWidth; }
    int Height() const { return FrameHeight; }

    // Makes the context current, binds the framebuffer and sets the whole viewport.
    void Begin();
    TImage ReadPixels();
    QOpenGLFunctions& Functions();

private:
    int FrameWidth;
    int FrameHeight;
    std::string Problem;
    std::unique_ptr<QOffscreenSurface> Surface;
    std::unique_ptr<QOpenGLContext> Context;
    std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;
};

// The application object on the xcb platform (the offscreen platform has no OpenGL);
// none without an X display.
std::unique_ptr<QGuiApplication> CreateGuiApplication(int& argc, char** argv);

}  // namespace testsupport
