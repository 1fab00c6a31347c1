#pragma once

#include "scene/Renderer.h"

#include <QOpenGLWidget>

namespace scene {
class TScene;
class TCamera;
}  // namespace scene

// The 3-D view. It draws one frame of the scene whenever Qt asks for a paint (every change of
// the scene asks for one through Repaint) and passes mouse presses and moves on to its owner.
// It never takes the keyboard focus, so every key goes to the main window.
class TGLSViewer : public QOpenGLWidget {
    Q_OBJECT
public:
    TGLSViewer(const scene::TScene& scene, const scene::TCamera& camera, QWidget* parent = nullptr);

    // Number of frames drawn so far.
    long FramesDrawn() const { return Frames; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X, int Y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int X, int Y);
    void FrameDrawn();

protected:
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const scene::TScene& Scene;
    const scene::TCamera& Camera;
    scene::TRenderer Renderer;
    long Frames = 0;
};
