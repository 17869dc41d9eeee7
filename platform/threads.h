// std::jthread and std::stop_token where the standard library has them; libc++ 14, for one, has
// neither. There a small stand-in gives what the workers use: a stop flag shared by a source
// and its tokens, and a thread that is handed its token first, asked to stop and joined when it
// goes out of scope.
#pragma once

#include <thread>
#include <version>

#if defined(__cpp_lib_jthread)
#include <stop_token>

namespace platform {
using std::jthread;
using std::stop_source;
using std::stop_token;
}  // namespace platform

#else
#include <atomic>
#include <memory>
#include <utility>

namespace platform {

class stop_token {
public:
    stop_token() = default;
    bool stop_requested() const noexcept { return flag_ && flag_->load(std::memory_order_acquire); }

private:
    friend class stop_source;
    explicit stop_token(std::shared_ptr<std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> flag_;
};

class stop_source {
public:
    stop_source() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    stop_token get_token() const noexcept { return stop_token(flag_); }
    bool stop_requested() const noexcept { return flag_ && flag_->load(std::memory_order_acquire); }
    bool request_stop() noexcept { return flag_ && !flag_->exchange(true, std::memory_order_acq_rel); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

class jthread {
public:
    template <typename F, typename... Args>
    explicit jthread(F&& f, Args&&... args)
        : source_(), thread_(std::forward<F>(f), source_.get_token(), std::forward<Args>(args)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        stop_and_join();
        source_ = std::move(other.source_);
        thread_ = std::move(other.thread_);
        return *this;
    }
    ~jthread() { stop_and_join(); }

    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }
    bool request_stop() noexcept { return source_.request_stop(); }
    stop_token get_stop_token() const noexcept { return source_.get_token(); }

private:
    void stop_and_join() {
        if (!thread_.joinable()) return;
        source_.request_stop();
        thread_.join();
    }
    stop_source source_;  // before thread_: the thread is handed its token when it starts
    std::thread thread_;
};

}  // namespace platform
#endif
