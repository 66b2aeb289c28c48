#pragma once

#include "tools/ui-art/AssetWriter.h"

namespace uiart
{

/// Gems, stars and hearts: the collectible, countable pictures.
class RewardArt
{
public:
    static void Generate(AssetWriter& out);

private:
    static void Gems(AssetWriter& out);
    static void Stars(AssetWriter& out);
    static void Hearts(AssetWriter& out);
    /// A gold star or its empty slot, `size` pixels square.
    static Canvas Star(int size, bool earned);
};

} // namespace uiart
