#pragma once
// Title of the program's message boxes.

namespace orvex {

inline constexpr char kMessageTitle[] = "Dunmire Orvex";

} // namespace orvex
