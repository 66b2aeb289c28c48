#pragma once

/// The actors' sound effects (assets/sounds/throw.wav, hit.wav, miss.wav), played as one-shots on the
/// game's mixer while the saved sound setting is on. Each file is read once, on first use; a file that
/// does not load is logged once and stays silent.
class ActorSounds
{
public:
    enum class Effect
    {
        Throw,
        Hit,
        Miss,
    };

    static void Play(Effect effect);
    /// Whether the player wants sound effects: the saved setting as the play scene's progress link gives it,
    /// on when there is none.
    static bool SoundOn();
};
