// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene/Renderer.h"

#include <QOpenGLWidget>

namespace scene {
class TScene;
class TCamera;
}  // namespace scene

namespace app {

// The 3-D view. Every change of the scene asks for a paint (SceneChanged), and the paint that
// follows draws one frame. A paint that Qt asks for on its own (the window exposed again, shown
// for the first time) draws only when the picture kept in the view's framebuffer is out of date.
// It passes mouse presses and moves on to its owner and never takes the keyboard focus, so every
// key goes to the main window.
class TGLSViewer : public QOpenGLWidget {
    Q_OBJECT
public:
    TGLSViewer(const scene::TScene& scene, const scene::TCamera& camera, QWidget* parent = nullptr);

    // Number of frames drawn so far.
    long FramesDrawn() const { return Frames; }
    // The scene has changed: the next paint draws it.
    void SceneChanged();

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void FrameDrawn();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const scene::TScene& Scene;
    const scene::TCamera& Camera;
    scene::TRenderer Renderer;
    long Frames = 0;
    // Whether the framebuffer holds the current picture, and the size it was drawn at.
    bool PictureCurrent = false;
    QSize DrawnSize;
    qreal DrawnPixelRatio = 0;
};

}  // namespace app
