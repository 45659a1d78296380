#pragma once

namespace TavraSDK::UI {

/// Lets the rewards client open the screens of this layer: the message box for its errors and the sign-in screen.
void FillScreenSlots();

}  // namespace TavraSDK::UI
