// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/SceneGraph.h"

#include <algorithm>

namespace scene {

// ---- TSceneObject ----

void TSceneObject::AttachChild(std::unique_ptr<TSceneObject> child) {
    // The child must not be null; AddChild checks that. The report comes last, so the callback
    // already finds the child in place.
    child->ParentNode = this;
    ChildNodes.push_back(std::move(child));
    NotifyChange();
}

std::unique_ptr<TSceneObject> TSceneObject::Detach() {
    if (ParentNode == nullptr) return nullptr;
    // Looked up while the parent link still stands; afterwards the walk to the root would end at
    // this node and find no scene.
    TScene* scene = Scene();
    auto& siblings = ParentNode->ChildNodes;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<TSceneObject>& sibling) { return sibling.get() == this; });
    // Ownership moves out before the erase, which would otherwise destroy this object while its
    // own method runs.
    std::unique_ptr<TSceneObject> self = std::move(*it);
    siblings.erase(it);
    ParentNode = nullptr;
    if (scene != nullptr) scene->NotifyChange();
    return self;
}

// Detach reports the change before the subtree is freed, so the callback runs while the node still
// exists but is out of the tree.
void TSceneObject::Destroy() { Detach().reset(); }

void TSceneObject::SetPosition(TVec3 position) {
    LocalPosition = position;
    NotifyChange();
}

void TSceneObject::SetPositionCoord(int axis, float value) {
    SetCoord(LocalPosition, axis, value);
    NotifyChange();
}

void TSceneObject::SetScale(TVec3 scale) {
    LocalScale = scale;
    NotifyChange();
}

TMatrix4 TSceneObject::LocalMatrix() const {
    // The right-hand factor applies first: with scale 2 and position 5 along x, a local x of 1
    // becomes 1 * 2 + 5 = 7.
    return TranslationMatrix(LocalPosition) * ScaleMatrix(LocalScale);
}

TMatrix4 TSceneObject::WorldMatrix() const {
    // Recomputed up to the root on each call, with nothing cached, so moving a parent needs no
    // invalidation below it.
    return ParentNode == nullptr ? LocalMatrix() : ParentNode->WorldMatrix() * LocalMatrix();
}

TVec3 TSceneObject::WorldPosition() const {
    // The node's own scale is left out because it cannot move the node's origin.
    return ParentNode == nullptr ? LocalPosition : TransformPoint(ParentNode->WorldMatrix(), LocalPosition);
}

TVec3 TSceneObject::WorldToParentFrame(TVec3 world) const {
    // With the parent at x 5 and scale 2, a world x of 9 becomes (9 - 5) / 2 = 2.
    return ParentNode == nullptr ? world : TransformPoint(AffineInverse(ParentNode->WorldMatrix()), world);
}

TScene* TSceneObject::Scene() const {
    const TSceneObject* root = this;
    while (root->ParentNode != nullptr) root = root->ParentNode;
    return root->RootOfScene;
}

void TSceneObject::NotifyChange() const {
    // Changes to a detached tree reach no callback.
    if (TScene* scene = Scene()) scene->NotifyChange();
}

// ---- TXYZGrid ----

TXYZGrid::TXYZGrid() {
    // Coordinates run from 0 to 3, so the lattice is not centred on the node's origin. Three axes
    // with 4 * 4 lines each give 48 strips.
    constexpr int Lower = 0, Upper = 3;
    // The fixed coordinates a and b fill the two remaining axes in x, y, z order: axis 1 with a =
    // 2, b = 3 runs from (2, 0, 3) to (2, 3, 3).
    auto along = [](int axis, float a, float b) {
        TStrip strip;
        for (int step = Lower; step <= Upper; ++step) {
            TVec3 point;
            const float s = static_cast<float>(step);
            switch (axis) {
                case 0:
                    point = {s, a, b};
                    break;
                case 1:
                    point = {a, s, b};
                    break;
                default:
                    point = {a, b, s};
                    break;
            }
            strip[static_cast<std::size_t>(step - Lower)] = point;
        }
        return strip;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (int outer = Lower; outer <= Upper; ++outer)
            for (int inner = Lower; inner <= Upper; ++inner)
                LineStrips.push_back(along(axis, static_cast<float>(outer), static_cast<float>(inner)));
}

// ---- TSphere ----

void TSphere::SetRadius(float radius) {
    SphereRadius = radius;
    // Drops only this sphere's hold on the mesh; Mesh() fetches one for the new shape when next
    // asked.
    SurfaceMesh.reset();
    NotifyChange();
}

void TSphere::SetSlices(int slices) {
    // BuildSphereMesh divides by the slice and stack counts, so neither may reach 0.
    SliceCount = std::max(1, slices);
    SurfaceMesh.reset();
    NotifyChange();
}

void TSphere::SetStacks(int stacks) {
    StackCount = std::max(1, stacks);
    SurfaceMesh.reset();
    NotifyChange();
}

void TSphere::AssignDiffuse24(std::uint32_t colour24) {
    // Colour24 returns alpha 1, so this overwrites an earlier SetDiffuseAlpha; set the alpha after
    // the colour.
    SurfaceMaterial.Diffuse = Colour24(colour24);
    NotifyChange();
}

void TSphere::AssignSpecular24(std::uint32_t colour24) {
    SurfaceMaterial.Specular = Colour24(colour24);
    NotifyChange();
}

void TSphere::SetDiffuseAlpha(float alpha) {
    SurfaceMaterial.Diffuse.Alpha = alpha;
    NotifyChange();
}

void TSphere::SetShininess(std::uint8_t shininess) {
    // GL accepts shininess only up to 128: 200 becomes 128.
    SurfaceMaterial.Shininess = std::min<std::uint8_t>(shininess, 128);
    NotifyChange();
}

void TSphere::SetBlending(TBlending blending) {
    SurfaceMaterial.Blending = blending;
    NotifyChange();
}

const std::shared_ptr<const TSphereMesh>& TSphere::Mesh() const {
    // The returned reference is to the member itself, which a later change of shape empties; copy
    // the pointer to keep the mesh longer.
    if (!SurfaceMesh) SurfaceMesh = SharedSphereMesh(SphereRadius, SliceCount, StackCount);
    return SurfaceMesh;
}

// ---- TCamera ----

void TCamera::SetTarget(TSceneObject* target) {
    TargetObject = target;
    NotifyChange();
}

TVec3 TCamera::WorldUp() const {
    constexpr TVec3 up{0, 1, 0};
    if (Parent() == nullptr) return up;
    // The parent's scale can stretch the direction, hence the normalising; the camera's own scale
    // plays no part.
    return Normalised(TransformDirection(Parent()->WorldMatrix(), up));
}

// ---- TScene ----

TScene::TScene() : ObjectRoot(std::make_unique<TSceneObject>()), CameraRoot(std::make_unique<TSceneObject>()) {
    // This mark on the roots is what Scene() finds at the end of its walk, and so what links a
    // node to the callback.
    ObjectRoot->RootOfScene = this;
    CameraRoot->RootOfScene = this;
}

// The trees go before the callback and report nothing on the way out.
TScene::~TScene() {
    OnChange = nullptr;
    ObjectRoot.reset();
    CameraRoot.reset();
}

void TScene::NotifyChange() const {
    // Calling an empty std::function would throw.
    if (OnChange) OnChange();
}

}  // namespace scene
