#include "platform/display/PictureDecoder.h"

#include "platform/display/Bitmap.h"

#include <malloc.h>

#include <utility>

namespace dz {

class PictureDecoder::Job {
public:
    Job(ImageCodec& codec, std::filesystem::path file, std::string bytes)
        : codec_(codec), file_(std::move(file)), bytes_(std::move(bytes)) {}

    // Runs the job here unless another thread has taken it.
    void runUnlessTaken() {
        {
            const std::scoped_lock lock(mutex_);
            if (state_ != State::Queued) return;
            state_ = State::Running;
        }
        std::optional<raster::BlockImage> pixels;
        std::exception_ptr failure;
        try {
            pixels.emplace(codec_.loadBlocks(file_, bytes_));
        } catch (...) {
            failure = std::current_exception();
        }
        std::string().swap(bytes_);
        const std::scoped_lock lock(mutex_);
        pixels_ = std::move(pixels);
        failure_ = failure;
        state_ = State::Done;
        done_.notify_all();
    }

    bool hasFailed() {
        const std::scoped_lock lock(mutex_);
        return state_ == State::Done && failure_ != nullptr;
    }

    raster::BlockImage take() {
        runUnlessTaken();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return state_ == State::Done; });
        if (failure_) std::rethrow_exception(failure_);
        return std::move(*pixels_);
    }

private:
    enum class State { Queued, Running, Done };

    ImageCodec& codec_;
    const std::filesystem::path file_;
    std::string bytes_;
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Queued;
    std::optional<raster::BlockImage> pixels_;
    std::exception_ptr failure_;
};

PictureDecoder::PictureDecoder(ImageCodec& codec, int threads) : codec_(codec) {
    // Pictures made on these threads are freed on the game's. The allocator would keep their memory in the threads'
    // own pools, which only grow; a large block that is always mapped goes back to the system when it is freed.
    constexpr int kLargestPooledBlock = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kLargestPooledBlock);
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    queued_.notify_all();
    // The threads finish the job in hand; the rest waits for whoever asks for its pixels.
    threads_.clear();
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::filesystem::path file, std::string bytes) {
    auto job = std::make_shared<Job>(codec_, std::move(file), std::move(bytes));
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(job);
    }
    queued_.notify_one();
    return job;
}

raster::BlockImage PictureDecoder::take(Job& job) {
    return job.take();
}

bool PictureDecoder::hasFailed(Job& job) {
    return job.hasFailed();
}

void PictureDecoder::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [this] { return isStopping_ || !queue_.empty(); });
            if (isStopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // A picture let go before its turn came is not wanted any more.
        if (job.use_count() > 1) job->runUnlessTaken();
        if (job->hasFailed()) hasFailures_ = true;
    }
    codec_.leaveThread();
}

} // namespace dz
