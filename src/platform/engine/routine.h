// Timed routines: coroutines that wait on the scheduler, and the things they can wait for.
//
//   Routine Lamp::Blink() {
//     co_await Seconds(0.5);
//     Routine fade = Fade();          // Another routine: name it, then await it.
//     co_await fade;
//     Reply<bool> saved;              // A callback's result.
//     store_.Save(saved.Callback());
//     if (co_await saved) ...
//   }
//
// Take parameters by value, and never make a capturing lambda a routine: references and captures
// do not outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/task.h"

namespace engine {

// Does nothing until it is given to `Tasks::Start` or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      if (caller && !task->HasFailed()) task->ContinueWith(caller);
      return {};
    }
    void return_void() {}
    // Ends the whole task, callers included, and tells its owner (`Tasks::OnFault`).
    void unhandled_exception() { task->Fail(std::current_exception()); }

    Task* task = nullptr;
    std::coroutine_handle<> caller;
  };
  using Frame = std::coroutine_handle<promise_type>;

  struct Awaiter {
    bool await_ready() const { return callee.done(); }
    void await_suspend(Frame caller) const {
      callee.promise().task = caller.promise().task;
      callee.promise().caller = caller;
      caller.promise().task->ContinueWith(callee);
    }
    void await_resume() const {}

    Frame callee;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Awaiter operator co_await() & { return {frame_}; }
  // g++ 12 frees the temporaries of a `co_await` expression twice, so routines must be named.
  void operator co_await() && = delete;

 private:
  friend class Tasks;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Seconds {
 public:
  explicit Seconds(double seconds) : seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { frame.promise().task->Sleep(frame, seconds_); }
  void await_resume() const {}

 private:
  double seconds_;
};

// Gives the seconds that the wait took.
class NextFrame {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) {
    Task& task = *frame.promise().task;
    scheduler_ = &task.scheduler();
    since_ = scheduler_->Now();
    task.Sleep(frame, scheduler_->NextFrameTime() - since_);
  }
  double await_resume() const { return scheduler_->Now() - since_; }

 private:
  Scheduler* scheduler_ = nullptr;
  double since_ = 0;
};

// The first value that reaches `Callback()`. Later values, and any that arrive after the routine
// has ended, are dropped.
template <class T>
class Reply {
  struct State {
    std::optional<T> value;
    Task* waiting = nullptr;
  };

  struct TimedAwaiter {
    bool await_ready() const { return state->value.has_value(); }
    void await_suspend(Routine::Frame frame) const {
      state->waiting = frame.promise().task;
      state->waiting->Sleep(frame, seconds);
    }
    std::optional<T> await_resume() const {
      state->waiting = nullptr;
      return state->value;
    }

    State* state;
    std::optional<double> seconds;
  };

  struct Awaiter : TimedAwaiter {
    T await_resume() const { return *TimedAwaiter::await_resume(); }
  };

 public:
  std::function<void(T)> Callback() const {
    return [weak = std::weak_ptr(state_)](T value) {
      const auto state = weak.lock();
      if (!state || state->value) return;
      state->value = std::move(value);
      if (state->waiting) state->waiting->Wake();
    };
  }

  Awaiter operator co_await() & { return {{state_.get(), std::nullopt}}; }
  void operator co_await() && = delete;

  // Awaited, gives nothing when no value arrives in time.
  TimedAwaiter Within(double seconds) & { return {state_.get(), seconds}; }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
