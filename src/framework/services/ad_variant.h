#pragma once

#include "framework/core/catalogues.h"

namespace QAL {

/// An ad placement. Its id is the placement's name.
class AdVariant : public BaseScriptableType {};

class AdVariantDatabase : public BaseScriptableTypeDatabase<AdVariant> {};

using AdVariantReference = BaseScriptableTypeReference<AdVariant>;

}  // namespace QAL
