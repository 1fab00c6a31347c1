#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/SceneGraph.h"
#include "scene/Vector.h"

namespace scene {

// Draws whole frames of a scene with OpenGL 1.1 and GLU into whatever framebuffer and
// viewport the caller has made current. Every state a frame relies on is set at the start
// of the frame, so nothing left behind by the caller or the previous frame shows.
class TRenderer {
public:
    TRenderer() = default;
    virtual ~TRenderer() = default;
    TRenderer(const TRenderer&) = delete;
    TRenderer& operator=(const TRenderer&) = delete;

    // The projection follows the logical size; the viewport (device pixels) is the caller's.
    // A call made while a frame is being drawn does nothing.
    void RenderFrame(const TScene& scene, const TCamera& camera, int LogicalWidth, int LogicalHeight);

    // Sphere triangles that certainly leave no trace can be left out: those facing away from
    // the eye (culling would drop them) and those wholly behind a nearer opaque sphere (the
    // depth test would). The picture stays the same; the rasteriser is spared their set-up.
    enum class TFacetCulling { EveryFacet, FacingAway, FacingAwayAndHidden };
    void SetFacetCulling(TFacetCulling culling) { Culling = culling; }
    // Whether GL drops the back faces of opaque spheres (translucent ones always need it).
    void SetGlCullsOpaque(bool culls) { GlCullsOpaque = culls; }
    // Sphere triangles handed to OpenGL during the last frame.
    std::size_t TrianglesSent() const { return SentTriangles; }

protected:
    // Draws the sphere's surface; the modelview matrix (sphere frame to eye) and the material
    // are set. Eye is the camera position in the sphere's frame.
    virtual void DrawSphereSurface(const TSphere& sphere, TVec3 Eye);
    void CountTriangles(std::size_t count) { SentTriangles += count; }

private:
    void ApplySettings();
    void SetUpLights(const TScene& scene, const TMatrix4& view);
    void DrawChildren(const TSceneObject& node, const TMatrix4& nodeWorld);
    void DrawObject(const TSceneObject& object, const TMatrix4& world);
    void DrawGrid(const TXYZGrid& grid);
    void DrawSphere(const TSphere& sphere, const TMatrix4& world);
    void CollectOccluders(const TSceneObject& node, const TMatrix4& nodeWorld);
    void FindOccludersOf(const TSphere& sphere, const TMatrix4& world);
    bool HiddenByOccluder(const std::uint32_t* corners) const;

    // An opaque sphere that certainly covers every pixel whose ray passes within its inner
    // cone, at no more than its centre's distance.
    struct TOccluder {
        const TSphere* Sphere;
        TVec3 Axis;      // unit, from the eye towards the centre
        float Distance;  // from the eye to the centre
        float CosInner;  // cosine of the inner cone's half angle, less a margin
        float SinOuter;  // sine of the half angle of the cone round the whole sphere
    };

    bool Drawing = false;
    float DevicePixelsPerLogical = 1;
    TFacetCulling Culling = TFacetCulling::FacingAwayAndHidden;
    bool GlCullsOpaque = true;
    bool ClientArraysUsable = true;
    std::size_t SentTriangles = 0;
    TMatrix4 View;
    TVec3 EyeWorld;
    // Scratch for the triangles and vertices of one sphere that are sent.
    static constexpr std::uint32_t Unassigned = 0xFFFFFFFF;
    std::vector<std::uint32_t> FrontIndices;
    std::vector<TVec3> FrontPositions;
    std::vector<TVec3> FrontNormals;
    std::vector<std::uint32_t> VertexSlot;
    double NearPlane = 0;
    double FarPlane = 0;
    float PixelAngle = 0;  // the largest angle one pixel of the viewport spans
    std::vector<TOccluder> Occluders;
    std::vector<const TOccluder*> Covering;  // occluders in front of the sphere being drawn
    std::vector<TVec3> VertexDirections;     // from the eye, unit, world
    std::vector<float> VertexDistances;
    float HiddenEdgeAllowance = 0;
};

}  // namespace scene
