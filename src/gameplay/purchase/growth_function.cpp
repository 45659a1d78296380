/*
 * Turns a curve's list of numbers into a value at a given x. EvaluateInternal keeps a view of the
 * caller's numbers and calls the subclass's formula, which fetches each number by name through
 * ReadInput. That view is a member of the shared asset, so the numbers must outlive the call and
 * evaluations of one asset must not overlap.
 */
#include "gameplay/purchase/growth_function.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using Names = std::span<const std::string_view>;

Names GrowthFunction::inputVariableNames() const {
    static constexpr std::string_view NAMES[] = {"test"};
    return NAMES;
}

double GrowthFunction::EvaluateInternal(std::span<const double> values, float x) {
    inputValues = values;
    return Evaluate(x);
}

double GrowthFunction::ReadInput(std::string_view name) const {
    const Names names = inputVariableNames();
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives an index of names.size(), and a short list has fewer values than
    // names; the smaller size catches both. With one value, "linearGrowth" at index 1 throws.
    if (index >= std::min(names.size(), inputValues.size()))
        throw base::Error("{} has no value for {}", DebugName(), name);
    return inputValues[index];
}

Names LinearGrowthFunction::inputVariableNames() const {
    // Data is matched by position, so reordering these names changes the meaning of existing
    // lists.
    static constexpr std::string_view NAMES[] = {"baseValue", "linearGrowth"};
    return NAMES;
}

double LinearGrowthFunction::Evaluate(float x) const { return ReadInput("baseValue") + ReadInput("linearGrowth") * x; }

Names ExponentialGrowthFunction::inputVariableNames() const {
    static constexpr std::string_view NAMES[] = {"baseValue", "expo"};
    return NAMES;
}

double ExponentialGrowthFunction::Evaluate(float x) const {
    // With baseValue 10, expo 1.5 and x 3, 33.75 becomes 34.
    return std::ceil(ReadInput("baseValue") * std::pow(ReadInput("expo"), x));
}

Names LinearAndExpoGrowthFunction::inputVariableNames() const {
    static constexpr std::string_view NAMES[] = {"baseValue", "linearGrowth", "expo", "expoBoost"};
    return NAMES;
}

double LinearAndExpoGrowthFunction::Evaluate(float x) const {
    // With inputs 10, 5, 1.5, 1 and x 2, 10 + 10 + 3.375 becomes 23.
    return std::floor(ReadInput("baseValue") + ReadInput("linearGrowth") * x +
                      std::pow(ReadInput("expo"), x + ReadInput("expoBoost")));
}

void GrowthFunctionReference::Describe(base::TypeBuilder<GrowthFunctionReference>& type) {
    type.Field("function", &GrowthFunctionReference::function);
    type.Field("inputValues", &GrowthFunctionReference::inputValues);
}

}  // namespace QAL
