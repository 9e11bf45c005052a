/*
 * Gives each task a thread of its own and keeps it in a mutex-guarded list until it has been
 * joined. A later run() joins the threads whose done flag is set, and waitForAll() joins the rest,
 * also when the static list is destroyed at exit.
 */
#include "nme/utils/BackgroundTasks.h"

#include "qorkit/runtime/MainThreadQueue.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace nme::utils {

namespace {

struct Task {
    std::thread thread;
    std::atomic<bool> done{false};
};

class Tasks {
public:
    Tasks() {
        // The queue tasks post to must outlive this object, so it is made first (and so destroyed last).
        qorkit::MainThreadQueue::instance();
    }
    ~Tasks() { waitForAll(); }

    void run(std::function<void()> fn) {
        std::lock_guard lock(_mutex);
        _reapFinished();
        auto& task = _tasks.emplace_back(std::make_unique<Task>());
        // The thread may hold this raw pointer because the Task sits on the heap and is destroyed
        // only after its thread has been joined.
        Task* t = task.get();
        t->thread = std::thread([t, fn = std::move(fn)] {
            fn();
            t->done = true;
        });
    }

    void waitForAll() {
        std::list<std::unique_ptr<Task>> tasks;
        {
            std::lock_guard lock(_mutex);
            // Taking the list out lets the joins below run without the lock, so a task being
            // waited for can itself call run() without a deadlock.
            tasks.swap(_tasks);
        }
        for (auto& t : tasks) t->thread.join();
    }

private:
    void _reapFinished() {
        for (auto it = _tasks.begin(); it != _tasks.end();) {
            if ((*it)->done) {
                (*it)->thread.join();
                it = _tasks.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex _mutex;
    std::list<std::unique_ptr<Task>> _tasks;
};

Tasks& tasks() {
    static Tasks t;
    return t;
}

}  // namespace

void BackgroundTasks::run(std::function<void()> task) { tasks().run(std::move(task)); }

void BackgroundTasks::waitForAll() { tasks().waitForAll(); }

}  // namespace nme::utils
