#pragma once

#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace sdk {

/// Delivers the stand-ins' answers between frames, also while the game is paused or in the background.
class Courier {
public:
    explicit Courier(engine::Engine& engine);

    /// Even with no delay, `answer` waits for the start of the next frame.
    void After(float seconds, std::function<void()> answer);

private:
    struct Letter {
        double dueTime;
        std::function<void()> answer;
    };

    void Deliver();

    std::vector<Letter> letters;
};

} // namespace sdk
