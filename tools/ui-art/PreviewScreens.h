#pragma once

#include "tools/ui-art/AssetWriter.h"
#include "tools/ui-art/Image.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace uiart
{

/// Mock screens built from the written pictures (menu, play, result, settings), side by side at
/// half size, to judge whether the pictures sit together as one game. Nothing of it is shipped.
class PreviewScreens
{
public:
    /// Reads the pictures of `folder` as listed in its manifest; none when one is missing.
    static std::optional<PreviewScreens> Load(const std::filesystem::path& folder);

    Image Compose() const;

private:
    struct Picture
    {
        Image image;
        std::optional<Slice> slice;
    };

    const Image& Get(const std::string& name) const;
    /// Draws a picture centred at (cx, cy), scaled, its colours multiplied by `tint`.
    void Put(Canvas& canvas, const std::string& name, float cx, float cy, float scale = 1.0f,
             const Color& tint = Color::white()) const;
    /// A button with an icon on its face, as the pages lay them out.
    void IconButton(Canvas& canvas, const std::string& button, const std::string& icon, float cx, float cy,
                    float scale = 1.0f, const Color& iconTint = Color::white()) const;
    /// Stretches a nine-slice picture over a rectangle, keeping its borders.
    void Stretch(Canvas& canvas, const std::string& name, int left, int top, int width, int height) const;
    void Background(Canvas& canvas, const std::string& name) const;
    /// A dialog over a dimmed landscape: the panel, its title plate and a close button.
    void Dialog(Canvas& canvas, const std::string& background, int left, int top, int width, int height) const;

    Image Menu() const;
    Image Play() const;
    Image Result() const;
    Image Settings() const;
    Image Backgrounds() const;

    std::map<std::string, Picture> m_pictures;
};

} // namespace uiart
