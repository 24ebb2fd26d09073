// The threads the check's pieces run on, started once: starting a thread for
// every piece cost more than many pieces' work (its stack, its memory arena,
// and unmapping them again).
#include "pieces.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

struct Batch {
  size_t left;  // tasks not yet ended
};

struct Queued {
  const std::function<void()>* task;
  Batch* batch;
};

class Pool {
 public:
  Pool() {
    for (size_t i = 1; i < cores(); ++i) std::thread([this] { serve(); }).detach();
  }

  void run(const std::vector<std::function<void()>>& tasks) {
    Batch batch{tasks.size()};
    std::unique_lock lock(mutex_);
    for (const std::function<void()>& t : tasks) {
      queue_.push_back({&t, &batch});
      idle_.notify_one();
    }
    waiting_.notify_all();
    // Waiting, this thread runs what is queued, its own tasks or others':
    // a task that waits for tasks of its own never waits for nobody.
    while (batch.left > 0) {
      if (queue_.empty())
        waiting_.wait(lock);
      else
        run_one(lock);
    }
  }

 private:
  // Idle workers wait for tasks; they end with the process.
  [[noreturn]] void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      idle_.wait(lock, [this] { return !queue_.empty(); });
      run_one(lock);
    }
  }

  void run_one(std::unique_lock<std::mutex>& lock) {
    const Queued q = queue_.front();
    queue_.pop_front();
    lock.unlock();
    (*q.task)();
    lock.lock();
    if (--q.batch->left == 0) waiting_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable idle_;     // workers, for a task
  std::condition_variable waiting_;  // threads that wait for their tasks, for an end or a task
  std::deque<Queued> queue_;
};

}  // namespace

void run_tasks(const std::vector<std::function<void()>>& tasks) {
  // Never destroyed: its workers may still wait when the process ends.
  static Pool* const pool = new Pool;
  pool->run(tasks);
}
