#pragma once

#include <vector>

namespace engine {

struct Node;

/// Notes on a grid of equal steps.
struct Score {
    struct Note {
        int step = 0;
        int steps = 1;
        float frequencyRatio = 1; ///< To A4.
        float strength = 1;
    };

    std::vector<Note> notes;
    int steps = 0;
};

/// One word a step: a note (`C4`, `F#3`, `Bb5`), a chord (`C4+E4+G4`), a hit (`x`) or a soft one (`o`),
/// `-` to hold the last and `.` to rest. Bar lines (`|`) take no time, and must come at even intervals.
void ReadPlain(const Node& node, Score& score);

} // namespace engine
