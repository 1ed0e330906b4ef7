#pragma once

// How many numbers each program holds, sorts and prints: every program's array has this many
// slots, and so have merge's scratch buffer and a race of the page.
inline constexpr int numberCount = 10000;
