#pragma once

#include "engine/input/input.h"
#include "framework/util/game_util.h"

namespace QAL {

/// True in the frame in which the pointer goes down, unless it does so on the UI or on a thing in the world that
/// takes presses.
inline bool WasWorldPressed() { return engine::Input::wasPointerPressed() && !GameUtil::IsPointerOverSceneObject(); }

}  // namespace QAL
