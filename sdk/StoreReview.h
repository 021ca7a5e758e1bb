#pragma once

#include <memory>

namespace sdk {

enum class ReviewError { None, RequestFailed, LaunchFailed };

/// The store's permission to show its review dialogue once.
struct ReviewPermit {
    int ticket = 0;
};

/// A request or a launch under way, to be looked at frame by frame.
struct ReviewOperation {
    bool isDone = false;
    ReviewError error = ReviewError::None;
    ReviewPermit info; ///< The result of a successful request.
};

/// The store's in-app review.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual std::shared_ptr<const ReviewOperation> Request() = 0;
    virtual std::shared_ptr<const ReviewOperation> Launch(ReviewPermit info) = 0;
};

} // namespace sdk
