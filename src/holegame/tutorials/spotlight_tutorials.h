#pragma once

#include "engine/scene/component.h"

namespace engine {
class CutOutMask;
}

/// Darkens the screen and lets touches through only to one thing after another. Its own object stays active.
class SpotlightTutorial : public engine::Component {
public:
    static void Describe(base::TypeBuilder<SpotlightTutorial>& type);

    /// One step.
    struct FTUE {
        static void Describe(base::TypeBuilder<FTUE>& type);

        base::Ref<engine::SceneObject> area;  ///< Carries the cut-out.
        base::Ref<engine::SceneObject> hand;
        /// Stays hidden until its step, and for good only once the tutorial is done. May be absent.
        base::Ref<engine::SceneObject> revealElement;
    };

    void ShowFTUE(int index);
    void HideFTUE();
    /// Begins the tutorial if this is its moment.
    virtual void CheckFirstTimeInMenu() = 0;

    base::Ref<engine::SceneObject> panel;
    std::vector<FTUE> ftues;
    /// The screens that may be up beside it. While any other is, such as a dialog over the menu, the spotlight, its
    /// text and its hand wait, and they come back when it closes.
    std::vector<base::Ref<engine::SceneObject>> shownWith;

protected:
    void OnCreate() override;
    void LateTick() override;
    virtual bool isDone() const = 0;

    bool showingFTUE = false;

private:
    void SetStep(std::optional<int> current);
    bool isCovered() const;

    base::Ref<engine::CutOutMask> unmaskRaycast;
};

/// On the second level: has the player buy speed, time and size. Play cannot start meanwhile.
class UIUpgradeFTUE : public SpotlightTutorial {
public:
    static void Describe(base::TypeBuilder<UIUpgradeFTUE>& type);

    static bool hasBeenShown();
    static void setHasBeenShown(bool shown);

    void CheckFirstTimeInMenu() override;

    static inline base::Ref<UIUpgradeFTUE> instance;

    base::Ref<engine::SceneObject> upgradePanel;  ///< The menu's upgrade buttons, which appear with this tutorial.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    bool isDone() const override { return hasBeenShown(); }
};

/// On the third level: has the player take the magnet, income and timer boosters.
class UIBoosterFTUE : public SpotlightTutorial {
public:
    static bool hasBeenShown();
    static void setHasBeenShown(bool shown);

    void CheckFirstTimeInMenu() override;

private:
    void OnFirstFrame() override;
    bool isDone() const override { return hasBeenShown(); }
    /// Shows the first step from `index` on whose booster is still free, or else finishes.
    void ContinueFrom(size_t index);
};
