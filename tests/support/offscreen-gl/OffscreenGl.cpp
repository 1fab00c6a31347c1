// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OffscreenGl.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// Gives tests an OpenGL picture without a visible window: a framebuffer object is drawn into, read
// back as bytes and compared with another picture. CreateGuiApplication has to succeed before a
// TOffscreenGl is made, and its Error() has to be empty before Begin, because a constructor that
// returned early leaves Context or Framebuffer null. Begin precedes the drawing and ReadPixels
// follows it, relying on the context still being current.
TImageDifference CompareImages(const TImage& a, const TImage& b) {
    TImageDifference difference;
    // Pictures of unequal size can't be matched pixel by pixel, so the larger area counts as
    // differing: 4x4 against 2x3 gives 16 pixels and 255.
    if (a.Width != b.Width || a.Height != b.Height) {
        difference.PixelsDiffering = static_cast<std::size_t>(std::max(a.Width * a.Height, b.Width * b.Height));
        difference.LargestChannelDifference = 255;
        return difference;
    }
    // Alpha is left out. Pixels (10, 20, 30) and (12, 20, 25) count as one differing pixel with a
    // largest difference of 5.
    for (std::size_t i = 0; i < a.Rgba.size(); i += 4) {
        int largest = 0;
        for (std::size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(int(a.Rgba[i + c]) - int(b.Rgba[i + c])));
        if (largest > 0) ++difference.PixelsDiffering;
        difference.LargestChannelDifference = std::max(difference.LargestChannelDifference, largest);
    }
    return difference;
}

std::unique_ptr<QGuiApplication> CreateGuiApplication(int& argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr) return nullptr;
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that.
    qputenv("QT_QPA_PLATFORM", "xcb");
    return std::make_unique<QGuiApplication>(argc, argv);
}

TOffscreenGl::TOffscreenGl(int width, int height) : FrameWidth(width), FrameHeight(height) {
    if (QGuiApplication::instance() == nullptr) {
        Problem = "no X display: run under Xvfb (DISPLAY is not set)";
        return;
    }
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);

    Surface = std::make_unique<QOffscreenSurface>();
    Surface->setFormat(format);
    Surface->create();
    Context = std::make_unique<QOpenGLContext>();
    Context->setFormat(format);
    if (!Surface->isValid() || !Context->create() || !Context->makeCurrent(Surface.get())) {
        Problem = "no OpenGL context on the offscreen surface";
        return;
    }
    Framebuffer = std::make_unique<QOpenGLFramebufferObject>(width, height, QOpenGLFramebufferObject::Depth);
    if (!Framebuffer->isValid()) Problem = "framebuffer object incomplete";
}

TOffscreenGl::~TOffscreenGl() {
    // Framebuffer's GL objects can only be deleted with their context current, so it goes before
    // doneCurrent and before the members are destroyed.
    if (Context && Surface) Context->makeCurrent(Surface.get());
    Framebuffer.reset();
    if (Context) Context->doneCurrent();
}

void TOffscreenGl::Begin() {
    Context->makeCurrent(Surface.get());
    Framebuffer->bind();
    Functions().glViewport(0, 0, FrameWidth, FrameHeight);
}

QOpenGLFunctions& TOffscreenGl::Functions() { return *Context->functions(); }

TImage TOffscreenGl::ReadPixels() {
    TImage image;
    image.Width = FrameWidth;
    image.Height = FrameHeight;
    image.Rgba.resize(static_cast<std::size_t>(FrameWidth) * FrameHeight * 4);
    Framebuffer->bind();
    Functions().glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Functions().glReadPixels(0, 0, FrameWidth, FrameHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.Rgba.data());
    return image;
}

}  // namespace testsupport
