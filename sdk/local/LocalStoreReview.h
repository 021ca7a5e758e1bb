#pragma once

#include "sdk/StoreReview.h"
#include "sdk/local/Courier.h"
#include "sdk/local/ServiceProfile.h"

namespace sdk {

/// A store whose review dialogue is a line in the log.
class LocalStoreReview final : public StoreReview {
public:
    LocalStoreReview(const ServiceProfile& profile, Courier& courier) : profile(profile), courier(courier) {}

    std::shared_ptr<const ReviewOperation> Request() override;
    std::shared_ptr<const ReviewOperation> Launch(ReviewPermit info) override;

private:
    std::shared_ptr<const ReviewOperation> EndLater(ReviewOperation result);

    const ServiceProfile& profile;
    Courier& courier;
    int lastTicket = 0;
};

} // namespace sdk
