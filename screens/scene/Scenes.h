#pragma once

class GameProgress;

/// The game's two scenes, "Menu" and "GamePlay", built from code. Each load first makes whatever of
/// the kept-alive managers is missing (progress store, catalogue, season, backgrounds, scene loader,
/// picture table, ad facade), so either scene can open first.
class Scenes
{
public:
    static void Register();
    /// Registers the scenes and loads the menu at the end of the frame.
    static void StartAtMenu();
    static void BuildMenu();
    /// The play scene; `progress`, when given, stands in for the progress store (a watched replay saves nothing).
    static void BuildGamePlay(GameProgress* progress = nullptr);
    /// The kept-alive managers that do not exist yet.
    static void EnsureManagers();
};
