#pragma once

namespace engine
{
class Camera;
class GameObject;
class Texture;
} // namespace engine

/// The background preview's pictures sized to the second camera's view at their depth, copies of the
/// picture it replaces to its left and of its own to its right: while the new one slides in from the
/// right, the old one slides out, and the view never shows bare sky, in a wide window neither.
class PreviewBoards
{
public:
    /// Copies on each side of the board: enough for a 16:9 window and the slide's 50 units.
    static constexpr int SIDE_COPIES = 2;

    /// The preview's own picture of a board (nullptr when it has none).
    static const engine::Texture* PictureOf(const engine::GameObject* preview);
    /// Sizes the board of `preview` to fill `camera`'s view, its picture cropped, not stretched, and adds
    /// the trailing board with `outgoing` (the new picture itself when nullptr).
    static void Fit(engine::GameObject& preview, const engine::Camera& camera, const engine::Texture* outgoing);
};
