#include "backend/sdl/PictureLoader.h"

#include "backend/sdl/PixelRows.h"
#include "backend/sdl/PngFile.h"

#include <algorithm>

namespace crypta {

namespace {
// A new screen brings a handful of pictures, one of them often a large background: a few workers decode the
// rest beside it, and more would mostly contend for memory bandwidth.
constexpr unsigned maxWorkers = 3;

uint32_t* Row(SDL_Surface* surface, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}
}  // namespace

PictureLoader::PictureLoader(bool premultiply) : premultiply(premultiply) {}

PictureLoader::~PictureLoader()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for(std::thread& worker : workers)
        worker.join();
    for(auto& [key, job] : jobs)
        if(job.result.surface)
            SDL_FreeSurface(job.result.surface);
}

DecodedPicture PictureLoader::Decode(const std::filesystem::path& file, bool premultiply)
{
    DecodedPicture result;
    result.surface = PngFile::Load(file, result.problem, &result.opaque);
    if(!result.surface)
        return result;
    // A background without an alpha channel needs no pass over its pixels to know it covers what is below.
    SDL_Surface* surface = result.surface;
    bool argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    if(!result.opaque && argb)
    {
        result.opaque = true;
        for(int y = 0; y < surface->h && result.opaque; ++y)
            result.opaque = PixelRows::OpaqueRow(Row(surface, y), surface->w);
    }
    // Opaque pixels are already their own premultiplied form.
    result.premultiplied = result.opaque;
    if(premultiply && !result.opaque && argb)
    {
        for(int y = 0; y < surface->h; ++y)
            PixelRows::PremultiplyRow(Row(surface, y), surface->w);
        result.premultiplied = true;
    }
    return result;
}

void PictureLoader::Start(const std::filesystem::path& file)
{
    std::string key = file.string();
    {
        std::lock_guard lock(mutex);
        if(stopping || !jobs.try_emplace(key, Job{file, Stage::Queued, {}}).second)
            return;
        queue.push_back(key);
        if(workers.size() < std::clamp(std::thread::hardware_concurrency(), 2u, maxWorkers + 1) - 1 &&
           workers.size() < queue.size())
            workers.emplace_back([this] { Work(); });
    }
    wake.notify_one();
}

bool PictureLoader::Has(const std::string& key) const
{
    std::lock_guard lock(mutex);
    return jobs.count(key) != 0;
}

bool PictureLoader::Take(const std::string& key, DecodedPicture& result)
{
    std::unique_lock lock(mutex);
    auto it = jobs.find(key);
    if(it == jobs.end())
        return false;
    if(it->second.stage == Stage::Queued)
    {
        // Nobody has started it: decoding it here is sooner than waiting for a worker to reach it.
        std::erase(queue, key);
        std::filesystem::path file = it->second.file;
        jobs.erase(it);
        lock.unlock();
        result = Decode(file, premultiply);
        return true;
    }
    done.wait(lock, [&] { return it->second.stage == Stage::Done; });
    result = std::move(it->second.result);
    jobs.erase(it);
    return true;
}

void PictureLoader::Work()
{
    std::unique_lock lock(mutex);
    while(true)
    {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if(stopping)
            return;
        std::string key = std::move(queue.front());
        queue.pop_front();
        Job& job = jobs.at(key);
        job.stage = Stage::Decoding;
        std::filesystem::path file = job.file;
        lock.unlock();
        DecodedPicture result = Decode(file, premultiply);
        lock.lock();
        // The map's nodes stay put while others are added or taken, and a job in hand is never erased.
        job.result = std::move(result);
        job.stage = Stage::Done;
        done.notify_all();
    }
}

} // namespace crypta
