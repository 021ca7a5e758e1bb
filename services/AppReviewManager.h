#pragma once

#include "core/singleton/Singleton.h"
#include "sdk/StoreReview.h"

/// Runs the store's in-app review, and opens the game's store page when that cannot be done.
class AppReviewManager final : public Zorvik::Core::Runtime::Singleton::Singleton<AppReviewManager> {
public:
    static constexpr Zorvik::Core::Runtime::Singleton::SingletonAttribute kSingleton{"AppReviewManager",
                                                                                     true};

    static void Describe(engine::Fields<AppReviewManager>& fields);

    void Init() override {}

    void RateAndReview() { StartRoutine(LaunchReview()); }

    /// Requests the review information. With `force`, a failure opens the store page.
    engine::Routine InitReview(bool force);
    engine::Routine LaunchReview();
    void DirectlyOpen() const;

private:
    void OnFirstFrame() override;

    sdk::StoreReview* _reviewManager = nullptr;
    std::optional<sdk::ReviewPermit> _playReviewInfo; ///< Good for one launch.
    engine::RoutineHandle _coroutine;
    std::string storeHost;
};
