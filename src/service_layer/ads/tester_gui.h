#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/type_info.h"
#include "engine/scene/component.h"
#include "engine/window/screen.h"

namespace Stavin::Jaxvale {

enum class ScreenCorner { TopLeft, BottomLeft, TopRight, BottomRight, None };

/// A hidden panel for testers. One drag through the corners of `Sequence` opens it, and another closes it.
class TesterGUI : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TesterGUI>& type);

    static base::Ref<TesterGUI> Instance() { return _instance; }

    bool Hidden() const { return _hidden; }
    void ShowTesterGUI();
    void HideTesterGUI() { _hidden = true; }

    /// `position` is in pixels from the bottom left corner.
    ScreenCorner GetCorner(base::Vec2 position) const;
    void TrackTouch(base::Vec2 position);
    void ResetTracking();
    /// Recomputes the corners now.
    void RecalculateScreenSize() { CalculateScreenCorners(); }
    /// Recomputes them once the screen has settled.
    base::Routine RecalculateScreen();

    static std::string CheckSemicolonAtSequenceEnd(std::string sequence);
    /// Turns the codes for up and down into those for top and bottom.
    static std::string ConvertSequence(std::string sequence);
    static void CrashTest();
    /// Quits the application after one frame.
    static base::Routine DelayedQuit();
    /// A described field, public or not; empty when `instance` has none of that name.
    static base::Value GetInstanceField(base::Value instance, std::string_view fieldName);

    bool EnableGUI = true;
    /// Corner codes (TL, TR, BL, BR) joined by ";". It is read in the first frame.
    std::string Sequence = "TL;TR;BR;BL;TL";
    /// The reach of a corner, as a fraction of the screen's width and height.
    float CornerSize = 0.2f;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnImmediateGui() override;
    void OnDeactivate() override { ResetTracking(); }

    void ReadSequence();
    void CalculateScreenCorners();
    void AddToInputSequence(ScreenCorner corner);
    void CheckSequence();
    bool CheckInputSequence();
    void Initialize();

    static inline base::Ref<TesterGUI> _instance;

    // The inner limits of the corners, in pixels.
    base::Vec2 _vBottomLeft;
    base::Vec2 _vTopRight;
    engine::ScreenOrientation _orientation = engine::ScreenOrientation::Portrait;
    ScreenCorner _lastCorner = ScreenCorner::None;
    std::vector<std::string> _sequenceArray;
    std::vector<std::string> _inputSequence;
    bool _hidden = true;
};

}  // namespace Stavin::Jaxvale
