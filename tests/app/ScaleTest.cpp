// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen of twice the density (QT_SCALE_FACTOR=2, set by this program's main):
// the same picture at twice the resolution, and toolbar images drawn for that density.

#include "AppTestSupport.h"

#include "ExpectedQt.h"
#include "OffscreenGl.h"
#include "scene/Renderer.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The view in logical pixels, and in device pixels at twice the density.
constexpr int Width = expected::ViewWidth, Height = expected::ViewHeight;
constexpr int BigWidth = 2 * Width, BigHeight = 2 * Height;

}  // namespace

TEST(DoubleDensity, TheWindowKeepsItsSizeInLogicalPixels) {
    auto main = ShowMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowHandle()->devicePixelRatio(), 2.0);
    EXPECT_EQ(main->size(), expected::ClientSize);
    EXPECT_EQ(main->GLSViewer->size(), expected::ViewSize);
    EXPECT_EQ(main->GLSViewer->grabFramebuffer().size(), QSize(BigWidth, BigHeight));
}

TEST(DoubleDensity, ToolbarImagesAreDrawnForTheDensity) {
    auto main = ShowMainWindow();
    ASSERT_NE(main, nullptr);
    const std::vector<std::pair<QToolButton*, const char*>> buttons = {{main->tb_NewGame, ":/icons/newgame@2x.png"},
                                                                       {main->tb_Help, ":/icons/help@2x.png"}};
    for (const auto& [button, file] : buttons) {
        const QImage shown = button->icon().pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), drawn.size()) << file;
        // Premultiplied storage rounds the half-transparent edge pixels a little; nothing more may differ.
        int worst = 0;
        for (int y = 0; y < std::min(shown.height(), drawn.height()); ++y)
            for (int x = 0; x < std::min(shown.width(), drawn.width()); ++x) {
                const QRgb a = qPremultiply(shown.pixel(x, y)), b = qPremultiply(drawn.pixel(x, y));
                for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)})
                    worst = std::max(worst, std::abs(d));
            }
        EXPECT_LE(worst, 1) << file;
    }
}

TEST(DoubleDensity, ThePictureIsTheSamePictureAtTwiceTheResolution) {
    TBoxCloser closer;
    auto main = ShowMainWindow();
    ASSERT_NE(main, nullptr);
    PressKey(*main, Qt::Key_N, Qt::ControlModifier);
    PressKey(*main, Qt::Key_Return);  // a red and an aqua piece and the cursor join the lattice
    const QImage big = main->GLSViewer->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(big.size(), QSize(BigWidth, BigHeight));

    // The same scene drawn offscreen into so many device pixels, for the view's logical size.
    const auto drawnOffscreen = [&](int width, int height) {
        testsupport::TOffscreenGl gl(width, height);
        if (!gl.Error().empty()) {
            ADD_FAILURE() << gl.Error();
            return testsupport::TImage{};
        }
        gl.Begin();
        scene::TRenderer renderer;
        renderer.RenderFrame(main->Scene.GLScene, *main->Scene.GLCamera, Width, Height);
        return gl.ReadPixels();
    };
    const testsupport::TImage small = drawnOffscreen(Width, Height);
    ASSERT_EQ(small.Width, Width);

    // Each pixel of the ordinary picture against the average of the four it became.
    int differing = 0, lit = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint8_t* s = small.Pixel(x, Height - 1 - y);
            int worst = 0;
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const QRgb p = big.pixel(2 * x + dx, 2 * y + dy);
                        sum += channel == 0 ? qRed(p) : channel == 1 ? qGreen(p) : qBlue(p);
                    }
                worst = std::max(worst, std::abs(sum / 4 - s[channel]));
            }
            lit += s[0] + s[1] + s[2] > 0;
            differing += worst > 48;
        }
    EXPECT_GT(lit, 5000);
    // Only the thin lattice lines may come out a little differently at the finer resolution.
    EXPECT_LT(differing, lit / 20) << differing << " of " << lit << " lit pixels differ";

    // And it is drawn at the full resolution, not drawn small and enlarged: it is the picture the
    // renderer makes straight into twice as many device pixels each way.
    const testsupport::TImage direct = drawnOffscreen(BigWidth, BigHeight);
    ASSERT_EQ(direct.Width, BigWidth);
    testsupport::TImage shown = direct;
    for (int y = 0; y < BigHeight; ++y)
        for (int x = 0; x < BigWidth; ++x) {
            const QRgb p = big.pixel(x, BigHeight - 1 - y);
            std::uint8_t* to = &shown.Rgba[(static_cast<std::size_t>(y) * BigWidth + x) * 4];
            to[0] = std::uint8_t(qRed(p)), to[1] = std::uint8_t(qGreen(p)), to[2] = std::uint8_t(qBlue(p)), to[3] = 255;
        }
    const testsupport::TImageDifference difference = testsupport::CompareImages(shown, direct);
    EXPECT_LE(difference.LargestChannelDifference, 2) << difference.PixelsDiffering << " pixels differ";
}
