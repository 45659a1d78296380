#pragma once

#include "gameplay/economy/currency.h"
#include "gameplay/economy/resource.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class ObjectStackRenderer;

/// Shows one amount, with a stack of models if it has one, coloured by whether the player has as much.
///
/// Its operations are compiled for `Currency` and `Resource`.
template <class Asset>
class BaseQuantityDisplay : public engine::Component {
public:
    using Reference = typename Asset::Reference;

    enum class ColorType { REQUIRE_FULL_VALUE, REQUIRE_MORE_THAN_ZERO };

    static void Describe(base::TypeBuilder<BaseQuantityDisplay>& type);

    virtual void SetReference(const Reference& newReference, std::optional<double> newAmount = std::nullopt);
    virtual void SetAmount(double newAmount);
    /// How much one model of the stack stands for; at least 1.
    virtual void SetAmountPerStack(double amountPerModel);
    virtual void SetVisible(bool on = true);
    virtual void Refresh();

    base::Ref<engine::SceneObject> displayBaseObject;  ///< What is shown and hidden.
    bool colorBasedOnPlayersResources = false;
    ColorType colorType = ColorType::REQUIRE_FULL_VALUE;
    base::Color affordableColor;
    base::Color unaffordableColor;
    bool doNotDisplayZeroResources = true;
    base::Ref<ObjectStackRenderer> modelStack;  ///< May be absent.
    int defaultResourcesPerStack = 1;

protected:
    virtual void RefreshVisibility() { displayBaseObject->SetActive(isVisible); }
    virtual void RefreshColor();
    virtual void SetDisplayAmount(double shown) = 0;
    virtual void SetTextColor(base::Color color) = 0;
    virtual void SetupModelStack() = 0;

    /// Gives the stack the look of a template.
    void StackModelsOf(base::Ref<engine::SceneObject> model);

    Reference reference;
    bool isReferenceSet = false;

private:
    double amount = 0;
    std::optional<double> resourcesPerStack;
    bool isVisible = true;
    base::Ref<BaseScriptableTypeInventoryEntityModule<Asset>> databaseOnLocalPlayer;
};

class CurrencyDisplay : public BaseQuantityDisplay<Currency> {
public:
    static void Describe(base::TypeBuilder<CurrencyDisplay>& type);

    base::Ref<engine::Label> displayAmount;  ///< May be absent.

private:
    void SetDisplayAmount(double shown) override;
    void SetTextColor(base::Color color) override;
    void SetupModelStack() override;
};

class ResourceDisplay : public BaseQuantityDisplay<Resource> {
public:
    static void Describe(base::TypeBuilder<ResourceDisplay>& type);

    void Refresh() override;

    // Either may be absent.
    base::Ref<engine::UiImage> displayIcon;
    base::Ref<engine::Label> displayAmount;

private:
    void SetDisplayAmount(double shown) override;
    void SetTextColor(base::Color color) override;
    void SetupModelStack() override;
};

}  // namespace QAL
