#pragma once
// The names of the five temperature units: the temperature table lists them and the
// formulas select by them, so both read the same constants.

#include <string_view>

namespace orvex::temperature {

inline constexpr std::string_view kCelsius = "degree Celsius";
inline constexpr std::string_view kFahrenheit = "degree Fahrenheit";
inline constexpr std::string_view kRankine = "degree Rankine";
inline constexpr std::string_view kReaumur = "degree Reaumur";
inline constexpr std::string_view kKelvin = "Kelvin";

} // namespace orvex::temperature
