#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace QAL {

/// The shape of a price or effect curve. Its numbers come from the reference that evaluates it.
class GrowthFunction : public engine::Asset {
public:
    /// The order in which a reference gives its numbers.
    virtual std::span<const std::string_view> inputVariableNames() const;
    virtual std::string_view helpText() const { return "f(x) = ..."; }

    /// Throws when an input that the formula needs is missing.
    double EvaluateInternal(std::span<const double> values, float x);

protected:
    virtual double Evaluate(float x) const = 0;
    double ReadInput(std::string_view name) const;

private:
    std::span<const double> inputValues;  ///< Only during an evaluation.
};

class LinearGrowthFunction : public GrowthFunction {
public:
    std::span<const std::string_view> inputVariableNames() const override;
    std::string_view helpText() const override { return "f(x) = baseValue + linearGrowth * x"; }

private:
    double Evaluate(float x) const override;
};

/// baseValue times expo to the power of x, rounded up.
class ExponentialGrowthFunction : public GrowthFunction {
public:
    std::span<const std::string_view> inputVariableNames() const override;
    std::string_view helpText() const override { return "f(x) = baseValue + expo ^ x"; }

private:
    double Evaluate(float x) const override;
};

/// Rounded down.
class LinearAndExpoGrowthFunction : public GrowthFunction {
public:
    std::span<const std::string_view> inputVariableNames() const override;
    std::string_view helpText() const override {
        return "f(x) = baseValue + linearGrowth  * x + expo ^ (x + expoBoost)";
    }

private:
    double Evaluate(float x) const override;
};

/// A curve with its numbers. In data: `[data/curves/linear, [10, 5]]`.
struct GrowthFunctionReference {
    static void Describe(base::TypeBuilder<GrowthFunctionReference>& type);

    /// 0 without a curve.
    double Evaluate(float x) const { return function ? function->EvaluateInternal(inputValues, x) : 0; }

    base::Shared<GrowthFunction> function;
    std::vector<double> inputValues;
};

}  // namespace QAL
