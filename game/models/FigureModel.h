#pragma once

#include "game/actors/Skin.h"
#include "game/models/FigureLook.h"

namespace engine
{
class GameObject;
}

/// The parts of a built figure that animations and game code reach. The model faces -z (the player's
/// side of the road); the animated parts are named "Body", "Body/Head", "Body/ArmL", "Body/ArmR",
/// "LegL" and "LegR" below the model.
struct FigureParts
{
    engine::GameObject* model = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* armL = nullptr;
    engine::GameObject* armR = nullptr;
    engine::GameObject* legL = nullptr;
    engine::GameObject* legR = nullptr;
    /// A point in the right hand, where a thrown ball starts.
    engine::GameObject* hand = nullptr;
};

/// Builds the low-poly kids of the game: a chunky body of flat-shaded parts on pivots (hips, shoulders,
/// neck) so that an animator can swing them, and outfits that can be switched per activation.
class FigureModel
{
public:
    /// A figure under `parent`: model object "Model" with legs, body, head and arms (no clothes above
    /// the legs: add an outfit).
    static FigureParts Build(engine::GameObject& parent, const FigureLook& look);
    /// Dresses the figure: coat or shirt, sleeves with hands, hat and scarf, all as objects of their own.
    /// Returns them as one skin.
    static Skin AddOutfit(const FigureParts& parts, const FigureLook& look, const Outfit& outfit);
    /// A soft round shadow on the ground under a figure or a ball.
    static engine::GameObject* AddShadow(engine::GameObject& parent, float radius);
};
