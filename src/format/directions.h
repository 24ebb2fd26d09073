// The exits' directions as the world files number them.
#pragma once

// Directions everywhere: 0 North, 1 East, 2 South, 3 West, 4 Up, 5 Down.
constexpr int kDirections = 6;
// The words a builder types for them, and the direction back through an exit.
inline constexpr const char* kDirectionWords[kDirections] = {"north", "east", "south",
                                                             "west",  "up",   "down"};
inline constexpr int kReverseDirection[kDirections] = {2, 3, 0, 1, 5, 4};
