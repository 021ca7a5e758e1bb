/*
 * Plays both steps of a store review, request and launch, as operations that finish after the
 * profile's delay. The caller polls the returned operation until isDone is set.
 */
#include "sdk/local/LocalStoreReview.h"

#include "engine/device/Log.h"

namespace sdk {

std::shared_ptr<const ReviewOperation> LocalStoreReview::Request()
{
    if (profile.review == ReviewOutcome::RequestError)
        return EndLater({.error = ReviewError::RequestFailed});
    return EndLater({.info = {++lastTicket}});
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::Launch(ReviewPermit info)
{
    if (profile.review == ReviewOutcome::LaunchError)
        return EndLater({.error = ReviewError::LaunchFailed});
    engine::LogInfo("The store would ask for a review now (request {})", info.ticket);
    return EndLater({});
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::EndLater(ReviewOperation result)
{
    // The callback shares ownership, so the operation survives a caller that drops it early.
    auto operation = std::make_shared<ReviewOperation>();
    result.isDone = true;
    courier.After(profile.reviewDelay, [operation, result] { *operation = result; });
    return operation;
}

} // namespace sdk
