#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/time.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace sandbox {

/// An ad on screen that can be clicked: all that the test banner is.
class TestAd : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TestAd>& type);

    void Click() const { onClicked.Raise(); }

    base::Event<> onClicked;
};

/// A test ad that covers the game and holds its time. It closes by itself when it has run its length.
class FullscreenTestAd : public TestAd {
public:
    static void Describe(base::TypeBuilder<FullscreenTestAd>& type);

    /// Starts the countdown of `seconds`, in real time that passes only while frames run.
    void Play(float seconds);
    void Skip() { Close(false); }

    /// Raised once, with whether the ad ran to its end.
    base::Event<bool> onClosed;

    base::Ref<engine::Label> countdown;
    base::Ref<engine::UiImage> progress;

private:
    void Tick() override;
    void ShowProgress();
    void Close(bool wasFinished);

    std::optional<engine::Time::Hold> _hold;  ///< Present while the ad plays.
    float _length = 0;
    float _elapsed = 0;
};

}  // namespace sandbox
