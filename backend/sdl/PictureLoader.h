#pragma once
// Decodes PNG pictures on worker threads ahead of their first draw, so that a new screen's pictures are decoded
// side by side instead of one after another inside the frame that first shows them.

#include <SDL2/SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crypta {

// One decoded picture: the surface (nullptr when it could not be decoded, with the problem), whether every pixel
// is opaque, and whether the pixels are already premultiplied by their alpha.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    bool premultiplied = false;
    std::string problem;
};

// Contract: Start and Take are called from one thread (the drawing one); workers only decode. Take hands over
// the surface (the caller frees it); a picture still waiting in the queue when it is taken is decoded by the
// calling thread at once rather than waited for. Pictures started but never taken are freed with the loader,
// which finishes the decodes in progress and drops the queued ones.
class PictureLoader {
public:
    // With premultiply, decoded pixels that are not opaque are premultiplied on the worker (for targets whose
    // textures are the surfaces themselves).
    explicit PictureLoader(bool premultiply);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Queues the file's decode unless it is already queued, in progress or done; the first call starts the
    // workers.
    void Start(const std::filesystem::path& file);
    bool Has(const std::string& key) const;
    // The decoded picture of a started file, waiting for it if a worker has it in hand; false when the file was
    // never started.
    bool Take(const std::string& key, DecodedPicture& result);

    // The decode itself, on whichever thread calls it.
    static DecodedPicture Decode(const std::filesystem::path& file, bool premultiply);

private:
    enum class Stage { Queued, Decoding, Done };
    struct Job {
        std::filesystem::path file;
        Stage stage = Stage::Queued;
        DecodedPicture result;
    };

    void Work();

    const bool premultiply;
    mutable std::mutex mutex;
    std::condition_variable wake;   // workers: a job was queued, or stop
    std::condition_variable done;   // the drawing thread: a job finished
    std::map<std::string, Job> jobs;
    std::deque<std::string> queue;
    std::vector<std::thread> workers;
    bool stopping = false;
};

} // namespace crypta
