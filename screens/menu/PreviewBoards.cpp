#include "screens/menu/PreviewBoards.h"

#include "engine/core/GameObject.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <numbers>

namespace
{
/// The part of a picture of `texture`'s shape that covers a view of `aspect` (width / height), centred.
engine::Rect CoverCrop(const engine::Texture* texture, float aspect)
{
    if (!texture || texture->height() <= 0 || aspect <= 0.0f) return {0, 0, 1, 1};
    const float picture = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    if (picture > aspect)
    {
        const float width = aspect / picture;
        return {(1.0f - width) / 2.0f, 0.0f, width, 1.0f};
    }
    const float height = picture / aspect;
    return {0.0f, (1.0f - height) / 2.0f, 1.0f, height};
}
} // namespace

const engine::Texture* PreviewBoards::PictureOf(const engine::GameObject* preview)
{
    const auto* board = preview ? preview->GetComponent<engine::BillboardRenderer>() : nullptr;
    return board ? board->texture : nullptr;
}

void PreviewBoards::Fit(engine::GameObject& preview, const engine::Camera& camera, const engine::Texture* outgoing)
{
    auto* board = preview.GetComponent<engine::BillboardRenderer>();
    if (!board || camera.pixelHeight() <= 0) return;
    const engine::Vector3 at = preview.transform().position();
    const float depth = std::abs(at.z - camera.transform().position().z);
    const float height = 2.0f * depth * std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f);
    const float aspect = static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
    board->size = {height * aspect, height};
    board->uv = CoverCrop(board->texture, aspect);

    // Copies beside it, every other one mirrored so that neighbours meet without an edge: a window wider
    // than the upright area sees past the board on both sides.
    for (int k = -SIDE_COPIES; k <= SIDE_COPIES; ++k)
    {
        if (k == 0) continue;
        engine::GameObject* copy = engine::GameObject::Create(k < 0 ? "Outgoing" : "Beside", &preview);
        copy->transform().SetLocalPosition({board->size.x * static_cast<float>(k), 0.0f, 0.0f});
        auto* side = copy->AddComponent<engine::BillboardRenderer>();
        side->texture = k < 0 && outgoing ? outgoing : board->texture;
        side->size = board->size;
        side->uv = CoverCrop(side->texture, aspect);
        if (k % 2 != 0) side->uv = {side->uv.x + side->uv.width, side->uv.y, -side->uv.width, side->uv.height};
    }
}
