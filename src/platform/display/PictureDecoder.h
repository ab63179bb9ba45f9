#pragma once

#include "platform/display/raster/BlockImage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dz {

class ImageCodec;

// Decodes pictures on threads of its own, so that the pictures of a level that loads in one frame are decoded side by
// side. Only a few at a time, since each holds its picture twice while it is made.
class PictureDecoder {
public:
    class Job;

    // Each thread tells the codec when it ends. The codec must outlive the decoder and every job it makes.
    PictureDecoder(ImageCodec& codec, int threads);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // From what the file holds, which the job lets go of once it is decoded.
    std::shared_ptr<Job> decode(std::filesystem::path file, std::string bytes);
    // Waits for the pixels, or decodes them on this thread if no other has begun. A damaged file is a Failure.
    static raster::BlockImage take(Job& job);
    // Whether the job is done and its file was damaged, without waiting.
    static bool hasFailed(Job& job);
    // Whether a job has failed on the decoder's threads since the last call.
    bool takeFailures() { return hasFailures_.exchange(false); }

private:
    void work();

    ImageCodec& codec_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool isStopping_ = false;
    std::atomic<bool> hasFailures_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace dz
