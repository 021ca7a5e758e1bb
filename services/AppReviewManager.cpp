/*
 * Asks the store for a review permit on the first frame and holds it until the player is to rate
 * the game. LaunchReview spends the permit, or first requests one if none is at hand. When the
 * request it makes or the launch itself fails, the store page opens instead. Both routines wait by
 * polling their operation once a frame.
 */
#include "services/AppReviewManager.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"

#include <cctype>

namespace {

std::string EscapeForQuery(std::string_view text)
{
    constexpr std::string_view kHarmlessMarks = "-._~";
    std::string escaped;
    for (const char character : text) {
        // A plain char may be negative, which isalnum does not accept. The unsigned byte also
        // gives two hex digits: a space becomes %20.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || kHarmlessMarks.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

void AppReviewManager::Describe(engine::Fields<AppReviewManager>& fields)
{
    fields.Required("storeHost", &AppReviewManager::storeHost);
}

void AppReviewManager::OnFirstFrame()
{
    // The handle is kept so that LaunchReview can stop this request.
    _coroutine = StartRoutine(InitReview(false));
}

engine::Routine AppReviewManager::InitReview(bool force)
{
    engine::LogInfo("start init review");
    if (!_reviewManager)
        _reviewManager = &engine::The<sdk::StoreReview>();

    const auto request = _reviewManager->Request();
    while (!request->isDone)
        co_await engine::NextFrame();

    if (request->error == sdk::ReviewError::None) {
        _playReviewInfo = request->info;
        engine::LogInfo("init review complete");
    } else if (force) {
        // Without force a failure passes silently, as at start-up, where nobody has asked for a
        // review.
        DirectlyOpen();
    }
}

engine::Routine AppReviewManager::LaunchReview()
{
    engine::LogInfo("Open Review");
    if (!_playReviewInfo) {
        // Stopping the early request keeps two from running side by side.
        _coroutine.Stop();
        co_await InitReview(true);
        // InitReview has already opened the store page by now, so there is nothing left to do.
        if (!_playReviewInfo)
            co_return;
    }

    const auto launch = _reviewManager->Launch(*_playReviewInfo);
    while (!launch->isDone)
        co_await engine::NextFrame();

    // The permit is spent whether or not the launch worked; the next review requests a new one.
    _playReviewInfo.reset();
    if (launch->error != sdk::ReviewError::None)
        DirectlyOpen();
}

void AppReviewManager::DirectlyOpen() const
{
    const std::string id = EscapeForQuery(engine::Device().Identifier());
    engine::Device().OpenUrl(fmt::format("https://{}/store/apps/details?id={}", storeHost, id));
}
