// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "scene/Colour.h"
#include "scene/SphereMesh.h"
#include "scene/Vector.h"

namespace scene {

class TScene;

// A node of the scene: placed and scaled in its parent's frame (never turned), owning its
// children in order.
// Nodes are plain data; only the renderer turns them into GL calls. Every change made to
// a node that hangs in a TScene reports to that scene's one change callback.
class TSceneObject {
public:
    TSceneObject() = default;
    virtual ~TSceneObject() = default;
    TSceneObject(const TSceneObject&) = delete;
    TSceneObject& operator=(const TSceneObject&) = delete;

    TSceneObject* Parent() const { return ParentNode; }
    const std::vector<std::unique_ptr<TSceneObject>>& Children() const { return ChildNodes; }
    std::size_t ChildCount() const { return ChildNodes.size(); }
    TSceneObject& Child(std::size_t index) const { return *ChildNodes.at(index); }

    // Appends child as the last child and returns it.
    template <class T>
    T* AddChild(std::unique_ptr<T> child) {
        static_assert(std::is_base_of_v<TSceneObject, T>);
        T* added = child.get();
        if (added != nullptr) AttachChild(std::unique_ptr<TSceneObject>(std::move(child)));
        return added;
    }
    // Takes this node out of its parent and hands its ownership to the caller.
    std::unique_ptr<TSceneObject> Detach();
    // Removes this node from its parent and frees it with its subtree; this must not be
    // used afterwards. A node without a parent is not owned by the tree and is left alone.
    void Destroy();

    TVec3 Position() const { return LocalPosition; }
    void SetPosition(TVec3 position);
    void SetPositionCoord(int axis, float value);
    TVec3 Scale() const { return LocalScale; }
    void SetScale(TVec3 scale);

    // Scale, then position.
    TMatrix4 LocalMatrix() const;
    TMatrix4 WorldMatrix() const;
    TVec3 WorldPosition() const;
    // A world point expressed in the frame this node is positioned in (its parent's).
    TVec3 WorldToParentFrame(TVec3 world) const;

    virtual bool IsTranslucent() const { return false; }

    // The scene this node hangs in, found at the root of its tree; null when detached.
    TScene* Scene() const;

protected:
    void NotifyChange() const;

private:
    friend class TScene;
    void AttachChild(std::unique_ptr<TSceneObject> child);

    TSceneObject* ParentNode = nullptr;
    TScene* RootOfScene = nullptr;  // set only on the roots of a scene's trees
    std::vector<std::unique_ptr<TSceneObject>> ChildNodes;
    TVec3 LocalPosition{0, 0, 0};
    TVec3 LocalScale{1, 1, 1};
};

// Group node: draws nothing itself.
class TDummyCube : public TSceneObject {};

// The 4 x 4 x 4 lattice: 16 lines along each axis, each an open strip through the four
// lattice points on it.
class TXYZGrid : public TSceneObject {
public:
    using TStrip = std::array<TVec3, 4>;

    TXYZGrid();
    // Along x (y outer, z inner), then along y (x outer, z inner), then along z (x outer, y inner).
    const std::vector<TStrip>& Strips() const { return LineStrips; }
    TColour LineColour() const { return {0.91f, 0.91f, 0.91f, 0.5f}; }
    float LineWidth() const { return 0.3f; }

private:
    std::vector<TStrip> LineStrips;
};

class TSphere : public TSceneObject {
public:
    float Radius() const { return SphereRadius; }
    void SetRadius(float radius);
    int Slices() const { return SliceCount; }
    void SetSlices(int slices);  // values below 1 become 1
    int Stacks() const { return StackCount; }
    void SetStacks(int stacks);  // values below 1 become 1

    const TMaterial& Material() const { return SurfaceMaterial; }
    void AssignDiffuse24(std::uint32_t colour24);
    void AssignSpecular24(std::uint32_t colour24);
    void SetDiffuseAlpha(float alpha);
    void SetShininess(std::uint8_t shininess);  // clamped to 128
    void SetBlending(TBlending blending);

    bool IsTranslucent() const override { return SurfaceMaterial.Blending == TBlending::Translucent; }

    // The surface for the current radius, slices and stacks, fetched on first use after
    // a change of shape and shared with every other sphere of the same shape.
    const std::shared_ptr<const TSphereMesh>& Mesh() const;

private:
    float SphereRadius = 0.5f;
    int SliceCount = 16;
    int StackCount = 16;
    TMaterial SurfaceMaterial;
    mutable std::shared_ptr<const TSphereMesh> SurfaceMesh;
};

class TCamera : public TSceneObject {
public:
    // Not owned; the camera looks at its world position.
    TSceneObject* Target() const { return TargetObject; }
    void SetTarget(TSceneObject* target);
    // The lens: the board's view is drawn through this one alone.
    float FocalLength() const { return 160; }
    float DepthOfView() const { return 100; }
    // The camera's up direction in the world, of unit length.
    TVec3 WorldUp() const;

private:
    TSceneObject* TargetObject = nullptr;
};

struct TLightSettings {
    TColour Ambient{0, 0, 0, 1};
    TColour Diffuse{1, 1, 1, 1};
    TColour Specular{1, 1, 1, 1};
    float ConstantAttenuation = 1;
    float LinearAttenuation = 0;
    float QuadraticAttenuation = 0;
};

// Positional light shining in all directions from its world position; a child of the camera, it
// lights the frames drawn through that camera.
class TLight : public TSceneObject {
public:
    const TLightSettings& Settings() const { return LightSettings; }

private:
    TLightSettings LightSettings;
};

// The two trees (drawn objects, cameras) and the one callback every change reports to.
class TScene {
public:
    TScene();
    ~TScene();
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    TSceneObject& Objects() { return *ObjectRoot; }
    const TSceneObject& Objects() const { return *ObjectRoot; }
    TSceneObject& Cameras() { return *CameraRoot; }
    const TSceneObject& Cameras() const { return *CameraRoot; }

    void SetOnChange(std::function<void()> onChange) { OnChange = std::move(onChange); }
    void NotifyChange() const;

private:
    std::function<void()> OnChange;
    std::unique_ptr<TSceneObject> ObjectRoot;
    std::unique_ptr<TSceneObject> CameraRoot;
};

}  // namespace scene
