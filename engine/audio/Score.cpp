/*
 * Parses a line of words into notes on a grid. `score.steps` is the step being filled: a word
 * other than a bar line places or extends notes there and then moves it on by one. Bar lines leave
 * it alone and only check it. Bad notes and uneven bars are refused through the node.
 */
#include "engine/audio/Score.h"

#include "engine/data/Node.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace engine {
namespace {

constexpr float kSoftHit = 0.45f;

std::optional<int> SemitonesAboveA4(std::string_view name)
{
    constexpr std::string_view kOctave = "C D EF G A B";
    if (name.size() < 2 || name.back() < '0' || name.back() > '8')
        return std::nullopt;
    // The position in `kOctave` is the number of semitones above C, with blanks where the sharps
    // lie. `A4` gives 9 - 9 = 0, `C4` gives -9, and `Bb5` gives 12 + 11 - 9 - 1 = 13.
    const std::size_t letter = kOctave.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (letter == std::string_view::npos || (!accidental.empty() && accidental != "#" && accidental != "b"))
        return std::nullopt;
    return 12 * (name.back() - '4') + static_cast<int>(letter) - 9 + (accidental == "#") -
           (accidental == "b");
}

void AddChord(Score& score, const std::string& chord, const Node& where)
{
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<int> semitones = SemitonesAboveA4(name);
        if (!semitones)
            where.Refuse("'" + name + "' is not a note");
        // The notes of a chord share one step, which the caller moves past afterwards. Twelve
        // semitones double the ratio.
        score.notes.push_back(
            {.step = score.steps, .frequencyRatio = std::exp2(static_cast<float>(*semitones) / 12)});
    }
}

} // namespace

void ReadPlain(const Node& node, Score& score)
{
    score = {};
    int bars = 0;
    int stepsInBar = 0;
    std::istringstream words(node.AsText());
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The first bar line sets the length. If it comes after 8 steps, the second must come
            // at 16.
            if (++bars == 1)
                stepsInBar = score.steps;
            if (score.steps != bars * stepsInBar)
                node.Refuse("bar " + std::to_string(bars) + " is not as long as the first");
            continue;
        }
        if (word == "-") {
            // Lengthens by one step the notes that end right here, so a whole chord is held
            // together. After a rest none ends here, and `-` is then just another rest.
            for (Score::Note& note : score.notes)
                note.steps += note.step + note.steps == score.steps;
        } else if (word == "x" || word == "o") {
            score.notes.push_back({.step = score.steps, .strength = word == "x" ? 1 : kSoftHit});
        } else if (word != ".") {
            AddChord(score, word, node);
        }
        ++score.steps;
    }
}

} // namespace engine
