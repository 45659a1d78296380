#pragma once

#include "engine/scene/component.h"

// Markers that scenes carry for authoring tools; they have no fields and no behaviour. They share a file because
// each is a single line, and a file apiece would only scatter them.

class ShelfDisplay : public engine::Component {};
class ShopDisplay : public engine::Component {};
class ShopImposterBaker : public engine::Component {};
class ImageMetaData : public engine::Component {};
class NewFlag : public engine::Component {};
