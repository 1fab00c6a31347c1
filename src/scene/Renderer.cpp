// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/Renderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

#include "scene/CameraMaths.h"

namespace scene {

namespace {

// These are beyond OpenGL 1.1 and are only queried, never set.
constexpr GLenum ArrayBufferBinding = 0x8894;
constexpr GLenum ElementArrayBufferBinding = 0x8895;
constexpr GLenum VertexArrayBinding = 0x85B5;

// glLoadMatrixd reads sixteen doubles column by column and replaces the current matrix instead of
// multiplying into it, so callers pass the complete product.
void LoadMatrix(const TMatrix4& m) { glLoadMatrixd(m.M.data()); }

void SetColour(GLenum face, GLenum what, const TColour& c) {
    const GLfloat values[4] = {c.Red, c.Green, c.Blue, c.Alpha};
    glMaterialfv(face, what, values);
}

void SetLightColour(GLenum light, GLenum what, const TColour& c) {
    const GLfloat values[4] = {c.Red, c.Green, c.Blue, c.Alpha};
    glLightfv(light, what, values);
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

// Client-side arrays read from memory only while no buffer object or vertex array object
// of a newer GL is bound; otherwise the pointers would be taken as offsets into it.
bool ClientArraysReadMemory(int major, int minor) {
    // A query that fails leaves this at 0, which counts as nothing bound.
    GLint bound = 0;
    // Buffer bindings exist from GL 1.5 and vertex array objects from 3.0; asking an older context
    // would raise a GL error. Version 2.0 gets in through its major number although its minor is
    // below 5.
    if (major > 1 || minor >= 5) {
        glGetIntegerv(ArrayBufferBinding, &bound);
        if (bound != 0) return false;
        glGetIntegerv(ElementArrayBufferBinding, &bound);
        if (bound != 0) return false;
    }
    if (major >= 3) {
        glGetIntegerv(VertexArrayBinding, &bound);
        if (bound != 0) return false;
    }
    return true;
}

// Also undoes the alpha mask that SetBlending leaves behind.
void SetOpaqueState() {
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// What blends in keeps the alpha already there, so the picture stays opaque: a compositor that
// honours a window's alpha, as on Wayland, would otherwise show the desktop through it.
void SetBlending() {
    glEnable(GL_BLEND);
    // A line colour of 0.91 with alpha 0.5 over black gives 0.91 * 0.5 + 0 * 0.5 = 0.455.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void SetTranslucentState() {
    SetBlending();
    // Depth writes stay on for translucent objects. Without this test a fragment of alpha 0 would
    // leave no colour but still fill the depth buffer and hide what is drawn behind it later.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
}

}  // namespace

void TRenderer::RenderFrame(const TScene& scene, const TCamera& camera, int LogicalWidth, int LogicalHeight) {
    // A major version of 0 doubles as the mark that the version has not been read yet.
    if (GlMajor == 0) ReadGlVersion();
    // Must come before the clear: glClear obeys the scissor box, the colour mask and the depth
    // mask, so leftovers of these would keep part of the old picture.
    ResetFrameState();
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const TFrustum frustum = CameraFrustum(camera, LogicalWidth, LogicalHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(frustum.Left, frustum.Right, frustum.Bottom, frustum.Top, frustum.Near, frustum.Far);
    glMatrixMode(GL_MODELVIEW);
    // View and EyeWorld serve the whole traversal: DrawObject and DrawSphere multiply View into
    // their matrices, and DrawChildren measures distances from EyeWorld. Both must be set before
    // anything is drawn.
    View = ViewMatrix(camera);
    EyeWorld = camera.WorldPosition();
    LoadMatrix(View);

    SetUpLight(camera, View);

    // Starts as the logical size, so the ratio below is about 1 if the query yields nothing. A
    // viewport 1600 wide for a logical width of 800 gives 2; the floor of 1 on both widths
    // prevents a division by zero.
    GLint viewport[4] = {0, 0, LogicalWidth, LogicalHeight};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Line widths are in device pixels: on a denser screen the lattice keeps its look.
    DevicePixelsPerLogical = static_cast<float>(std::max(viewport[2], 1)) / static_cast<float>(std::max(LogicalWidth, 1));

    // Asked anew in each frame, because the caller may bind or release buffers between frames.
    // DrawSphereSurface picks its path by the answer.
    ClientArraysUsable = ClientArraysReadMemory(GlMajor, GlMinor);
    if (ClientArraysUsable) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        // glDrawElements reads from all enabled arrays, so one left on by the caller would be read
        // through a pointer this renderer never set.
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_INDEX_ARRAY);
        glDisableClientState(GL_EDGE_FLAG_ARRAY);
    }
    // The root itself is not drawn, but its matrix still applies to everything below it.
    DrawChildren(scene.Objects(), scene.Objects().WorldMatrix());
    if (ClientArraysUsable) {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    SetOpaqueState();
}

void TRenderer::ResetFrameState() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glDepthRange(0, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Culling relies on the sphere triangles winding counter-clockwise seen from outside.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_POLYGON_SMOOTH);
    glDisable(GL_POLYGON_STIPPLE);
    glShadeModel(GL_SMOOTH);

    glEnable(GL_LIGHTING);
    const GLfloat globalAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, globalAmbient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    // If this were on, the glColor4f in DrawGrid would overwrite material colours.
    glDisable(GL_COLOR_MATERIAL);
    // The modelview matrix carries the objects' scales, which change the length of normals;
    // without this, scaled spheres would be lit too brightly or too darkly.
    glEnable(GL_NORMALIZE);

    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    GLint blueBits = 8;
    glGetIntegerv(GL_BLUE_BITS, &blueBits);
    // Dithering helps only shallow framebuffers: 5 blue bits turn it on, 8 turn it off.
    SetEnabled(GL_DITHER, blueBits < 8);
    SetOpaqueState();
}

void TRenderer::ReadGlVersion() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A version text starting with "4.6" gives 4 and 6. A null or unparsable text counts as 1.1,
    // with which ClientArraysReadMemory makes no queries at all.
    if (version == nullptr || std::sscanf(version, "%d.%d", &GlMajor, &GlMinor) != 2) {
        GlMajor = 1;
        GlMinor = 1;
    }
}

void TRenderer::SetUpLight(const TCamera& camera, const TMatrix4& view) {
    const TLight* light = nullptr;
    // Takes the first light among the camera's direct children; further lights and deeper ones are
    // not used. A failed cast stores null, so light is null after a search without a find.
    for (const auto& child : camera.Children())
        if ((light = dynamic_cast<const TLight*>(child.get())) != nullptr) break;
    // Units a caller may have left on go off: the frame is lit by the camera's light alone.
    for (GLenum id = GL_LIGHT1; id <= GL_LIGHT7; ++id) glDisable(id);
    // Without a light, only the global ambient term and the materials' emission remain visible.
    if (light == nullptr) {
        glDisable(GL_LIGHT0);
        return;
    }
    LoadMatrix(view);  // the light's position is given in the world
    const TLightSettings& settings = light->Settings();
    const TVec3 where = light->WorldPosition();
    // The fourth component 1 makes the light positional; GL transforms it by the modelview matrix
    // current at the glLightfv call.
    const GLfloat position[4] = {where.X, where.Y, where.Z, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    SetLightColour(GL_LIGHT0, GL_AMBIENT, settings.Ambient);
    SetLightColour(GL_LIGHT0, GL_DIFFUSE, settings.Diffuse);
    SetLightColour(GL_LIGHT0, GL_SPECULAR, settings.Specular);
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, settings.ConstantAttenuation);
    glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, settings.LinearAttenuation);
    glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, settings.QuadraticAttenuation);
    // A cutoff of 180 turns the spotlight cone off, so the light shines in all directions.
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);
    glEnable(GL_LIGHT0);
}

// Draws the opaque children first, each with its subtree, then the translucent ones from far to
// near so that they blend over what lies behind them. Sorting compares only the children of this
// one node; a subtree is drawn whole in its parent's turn.
void TRenderer::DrawChildren(const TSceneObject& node, const TMatrix4& nodeWorld) {
    struct TTranslucent {
        const TSceneObject* Object;
        TMatrix4 World;
        float Distance;
    };
    std::vector<TTranslucent> translucent;
    for (const auto& child : node.Children()) {
        const TMatrix4 world = nodeWorld * child->LocalMatrix();
        if (child->IsTranslucent()) {
            // The distance is taken from the eye to the node's origin, not to its nearest surface
            // point.
            const TVec3 centre = TransformPoint(world, {0, 0, 0});
            translucent.push_back({child.get(), world, Length(centre - EyeWorld)});
            continue;
        }
        // Set again for each child, since the subtree drawn before it may have ended in
        // translucent state.
        SetOpaqueState();
        DrawObject(*child, world);
    }
    // Equal distances keep their child order, so the picture does not flicker between frames:
    // distances 2, 5, 5 are drawn as 5, 5, 2.
    std::stable_sort(translucent.begin(), translucent.end(),
                     [](const TTranslucent& a, const TTranslucent& b) { return a.Distance > b.Distance; });
    for (const TTranslucent& item : translucent) {
        SetTranslucentState();
        DrawObject(*item.Object, item.World);
    }
}

// Nodes that are neither grid nor sphere draw nothing themselves but still pass their matrix on to
// their children. No matrix stack is used: whatever draws loads its full matrix.
void TRenderer::DrawObject(const TSceneObject& object, const TMatrix4& world) {
    if (const auto* grid = dynamic_cast<const TXYZGrid*>(&object)) {
        LoadMatrix(View * world);
        DrawGrid(*grid);
    } else if (const auto* sphere = dynamic_cast<const TSphere*>(&object)) {
        DrawSphere(*sphere, world);
    }
    DrawChildren(object, world);
}

void TRenderer::DrawGrid(const TXYZGrid& grid) {
    const TColour colour = grid.LineColour();
    // With lighting on, GL would take the colour from the material and ignore glColor4f.
    glDisable(GL_LIGHTING);
    glEnable(GL_LINE_SMOOTH);
    glDisable(GL_LINE_STIPPLE);
    // Smooth lines put their edge coverage into alpha, so they need blending to show it.
    SetBlending();
    // The driver draws smooth lines no thinner than its smallest width; on a denser screen the
    // lattice must stay as thick as that in logical pixels, so the scaling applies after it.
    GLfloat widths[2] = {1, 1};
    glGetFloatv(GL_LINE_WIDTH_RANGE, widths);
    // With a smallest width of 1 and a ratio of 2, the grid's 0.3 is first raised to 1 and then
    // drawn at 2 device pixels.
    glLineWidth(std::max(grid.LineWidth(), widths[0]) * DevicePixelsPerLogical);
    glColor4f(colour.Red, colour.Green, colour.Blue, colour.Alpha);
    for (const TXYZGrid::TStrip& strip : grid.Strips()) {
        glBegin(GL_LINE_STRIP);
        for (const TVec3& point : strip) glVertex3f(point.X, point.Y, point.Z);
        glEnd();
    }
    // Spheres drawn later rely on lighting and do not switch it on themselves, so the state
    // changed here is put back.
    glLineWidth(1);
    glDisable(GL_LINE_SMOOTH);
    SetOpaqueState();
    glEnable(GL_LIGHTING);
}

void TRenderer::DrawSphere(const TSphere& sphere, const TMatrix4& world) {
    LoadMatrix(View * world);
    const TMaterial& material = sphere.Material();
    SetColour(GL_FRONT, GL_AMBIENT, material.Ambient);
    // The alpha of a lit fragment comes from the diffuse colour alone, so this one sets how
    // translucent the sphere is.
    SetColour(GL_FRONT, GL_DIFFUSE, material.Diffuse);
    SetColour(GL_FRONT, GL_SPECULAR, material.Specular);
    SetColour(GL_FRONT, GL_EMISSION, material.Emission);
    glMaterialf(GL_FRONT, GL_SHININESS, material.Shininess);
    DrawSphereSurface(sphere);
}

void TRenderer::DrawSphereSurface(const TSphere& sphere) {
    const TSphereMesh& mesh = *sphere.Mesh();
    // A sphere with a single stack has no triangles.
    if (mesh.Indices.empty()) return;
    if (ClientArraysUsable) {
        // The stride is a whole TVec3. GL reads the mesh's own memory during glDrawElements, so
        // nothing has to outlive that call.
        glVertexPointer(3, GL_FLOAT, sizeof(TVec3), mesh.Positions.data());
        glNormalPointer(GL_FLOAT, sizeof(TVec3), mesh.Normals.data());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Indices.size()), GL_UNSIGNED_INT, mesh.Indices.data());
        return;
    }
    // Path for when a bound buffer rules out client arrays: the indices are resolved here, and the
    // normal goes first because glVertex3f takes the current one.
    glBegin(GL_TRIANGLES);
    for (const std::uint32_t index : mesh.Indices) {
        const TVec3& normal = mesh.Normals[index];
        const TVec3& position = mesh.Positions[index];
        glNormal3f(normal.X, normal.Y, normal.Z);
        glVertex3f(position.X, position.Y, position.Z);
    }
    glEnd();
}

}  // namespace scene
