#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <string>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The few widgets the ad network's own pages are made of (the game's page factory is not ours to use).
namespace AdWidgets
{
/// A root canvas of the reference size, drawn at `sortingOrder`. It takes touches before every canvas of
/// the game (whose pages' casters rank lower orders first), and the higher order of two of ours first.
engine::GameObject* Canvas(const std::string& name, engine::GameObject* parent, int sortingOrder,
                           engine::Vector2 reference);
engine::ui::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 size, engine::Vector2 position);
engine::ui::Text* Words(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::Vector2 box, engine::Vector2 position, engine::Color color, bool bold);
/// A picture that calls `onClick` when tapped.
engine::ui::Image* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vector2 size, engine::Vector2 position, std::function<void()> onClick);
} // namespace AdWidgets
