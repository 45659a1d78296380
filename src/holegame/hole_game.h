#pragma once

/// The game's place in the application.
class HoleGame {
public:
    /// Enters the game's components into the type registry.
    static void RegisterTypes();
    /// Fills the slots through which the frameworks reach the game. Call it before the first scene is loaded.
    static void ConnectToFrameworks();
};
