#pragma once

#include <string_view>

/// The food worlds.
enum class FoodType { BURGER, HOTDOG, ICE_CREAM, PIZZA, DONUT, COFFEE };

struct FoodTypeExtensions {
    /// The name that the player sees; empty for a world that has none.
    static constexpr std::string_view ToCustomString(FoodType food) {
        switch (food) {
            case FoodType::BURGER: return "Burger";
            case FoodType::HOTDOG: return "Hot Dog";
            case FoodType::ICE_CREAM: return "Ice Cream";
            case FoodType::PIZZA: return "Pizza";
            case FoodType::DONUT: return "Donut";
            default: return "";
        }
    }
};
