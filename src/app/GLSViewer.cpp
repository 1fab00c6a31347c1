// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GLSViewer.h"

#include <QMouseEvent>

namespace app {

TGLSViewer::TGLSViewer(const scene::TScene& scene, const scene::TCamera& camera, QWidget* parent)
    : QOpenGLWidget(parent), Scene(scene), Camera(camera) {
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(1, 1);
    // The framebuffer keeps its contents between paints, so a paint with nothing new to show can
    // leave the last frame in place.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

void TGLSViewer::SceneChanged() {
    PictureCurrent = false;
    update();
}

// A new context or new framebuffer holds nothing yet.
void TGLSViewer::initializeGL() { PictureCurrent = false; }
void TGLSViewer::resizeGL(int, int) { PictureCurrent = false; }

void TGLSViewer::paintGL() {
    if (PictureCurrent && DrawnSize == size() && DrawnPixelRatio == devicePixelRatioF()) return;
    // Qt has set the viewport in device pixels; the projection works from the logical size.
    Renderer.RenderFrame(Scene, Camera, width(), height());
    PictureCurrent = true;
    DrawnSize = size();
    DrawnPixelRatio = devicePixelRatioF();
    ++Frames;
    emit FrameDrawn();
}

void TGLSViewer::mousePressEvent(QMouseEvent* event) {
    // The widget keeps the mouse from a press until the release, so a drag goes on outside it.
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TGLSViewer::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

}  // namespace app
