#include "sdk/local/Courier.h"

#include "engine/Engine.h"

#include <utility>

namespace sdk {

Courier::Courier(engine::Engine& engine)
{
    engine.On(engine::Phase::Services, [this] { Deliver(); });
}

void Courier::After(float seconds, std::function<void()> answer)
{
    letters.push_back({engine::Time().Uptime() + seconds, std::move(answer)});
}

void Courier::Deliver()
{
    // An answer may post further letters, which wait for the next frame.
    for (std::size_t i = 0, count = letters.size(); i < count; ++i)
        if (letters[i].answer && letters[i].dueTime <= engine::Time().Uptime())
            std::exchange(letters[i].answer, {})();
    std::erase_if(letters, [](const Letter& letter) { return !letter.answer; });
}

} // namespace sdk
