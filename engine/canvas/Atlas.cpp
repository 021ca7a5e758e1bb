/*
 * Packs pictures into one square and paints each at most once, on whichever thread claims its job
 * first. `Insert` gives a picture its place and a job whose future will hold the image. `Stock`
 * hands new jobs to a background batch, while `TakePatches` paints unclaimed pictures that are
 * shown, waits for shown ones claimed elsewhere, and gives out the results. Only the jobs are
 * shared with the background; the lists and indices belong to the calling thread.
 */
#include "engine/canvas/Atlas.h"

#include "engine/device/Parallel.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr int kSpareRows = 64;

} // namespace

// The context keeps pointers into `nodes` and into itself, so a packer must stay at one address.
struct Atlas::Packer {
    Packer() { stbrp_init_target(&context, kSize, kSize, nodes.data(), static_cast<int>(nodes.size())); }

    std::optional<glm::ivec2> Place(glm::ivec2 size)
    {
        stbrp_rect rect{.w = size.x, .h = size.y};
        stbrp_pack_rects(&context, &rect, 1);
        return rect.was_packed ? std::optional(glm::ivec2(rect.x, rect.y)) : std::nullopt;
    }

    stbrp_context context;
    std::array<stbrp_node, kSize> nodes;
};

Atlas::Atlas() : packer(std::make_unique<Packer>()) {}

Atlas::~Atlas()
{
    for (std::future<void>& batch : stocking)
        batch.wait();
}

void Atlas::Stock(const std::function<void()>& find)
{
    isStocking = true;
    try {
        find();
    } catch (...) {
        // Left set, the flag would make later finds pass for stocking, and their pictures would
        // not be waited for.
        isStocking = false;
        throw;
    }
    isStocking = false;

    // One thread in the background shares out the new pictures, so that the frame starts no more.
    std::vector<std::shared_ptr<Job>> jobs;
    // Also picks up pictures found outside `Stock` since the last batch. Those already taken have
    // no job left.
    for (; firstUnstocked < entries.size(); ++firstUnstocked)
        if (entries[firstUnstocked].job)
            jobs.push_back(entries[firstUnstocked].job);
    // Only finished batches are dropped, as destroying the future of a running one would block.
    std::erase_if(stocking, [](const std::future<void>& batch) {
        return batch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!jobs.empty())
        stocking.push_back(std::async(std::launch::async, [jobs = std::move(jobs)] {
            InParallel(jobs.size(), [&jobs](std::size_t i) { TakeOn(*jobs[i]); });
        }));
}

Rect Atlas::Insert(Key key, glm::ivec2 size, std::function<Image()> paint)
{
    std::optional<glm::ivec2> corner = packer->Place(size);
    // When full, everything is forgotten and packing starts afresh. Texels given out earlier no
    // longer hold, which the new edition tells callers.
    if (!corner) {
        packer = std::make_unique<Packer>();
        places.clear();
        entries.clear();
        firstUntaken = firstUnstocked = 0;
        ++edition;
        corner = packer->Place(size);
    }
    if (!corner)
        throw std::length_error("The picture is too large for the canvas atlas");

    auto job = std::make_shared<Job>();
    job->paint = std::move(paint);
    entries.push_back(
        {.corner = *corner, .job = job, .image = job->image.get_future(), .isShown = !isStocking});
    // The spare rows save growing for each picture: a bottom edge at 100 gives a height of 164.
    if (corner->y + size.y > height)
        height = std::min(corner->y + size.y + kSpareRows, kSize);

    // From the middle of the first texel to that of the last, so that filtering takes in no neighbour.
    const Rect texels = Rect{*corner, *corner + size}.Grown(-0.5f);
    places[key] = {texels, entries.size() - 1};
    return texels;
}

std::vector<Atlas::Patch> Atlas::TakePatches()
{
    // What is shown and that the background has not come to yet is painted here, side by side.
    std::vector<Job*> unclaimed;
    for (std::size_t i = firstUntaken; i < entries.size(); ++i)
        if (Entry& entry = entries[i]; entry.isShown && !entry.isTaken && !entry.job->isClaimed)
            unclaimed.push_back(entry.job.get());
    InParallel(unclaimed.size(), [&unclaimed](std::size_t i) { TakeOn(*unclaimed[i]); });

    std::vector<Patch> patches;
    for (std::size_t i = firstUntaken; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (!entry.isTaken &&
            (entry.isShown || entry.image.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
            // Taken before it is looked at, so that a painting that failed is not met again.
            entry.isTaken = true;
            entry.job.reset();
            // Waits if another thread is still painting, and rethrows what the painting threw.
            patches.push_back({entry.corner, std::exchange(entry.image, {}).get()});
        }
        entry.isShown = false;
    }
    // Stops at the first picture not taken; later ones may be taken already, hence the flag on
    // each.
    while (firstUntaken < entries.size() && entries[firstUntaken].isTaken)
        ++firstUntaken;
    return patches;
}

void Atlas::TakeOn(Job& job)
{
    // The exchange lets one caller through, even if the background claims the job after
    // `TakePatches` looked.
    if (job.isClaimed.exchange(true))
        return;
    try {
        Image image = job.paint();
        for (glm::u8vec4& pixel : image.pixels)
            pixel = {glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a};
        job.image.set_value(std::move(image));
    } catch (...) {
        job.image.set_exception(std::current_exception());
    }
}

} // namespace engine
