#pragma once
// Title of the program's message boxes.

inline constexpr char kMessageTitle[] = "Dunmire Orvex";
