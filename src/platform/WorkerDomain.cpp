/*
 * Keeps one process-wide registry of entry points by name and of the workers made from them.
 * Registering fills the entries; createWorker trims the given bytes to a name, looks it up and
 * stores the new worker, which the caller starts. The registry's reference keeps a worker alive
 * until Worker::terminate has joined its thread and calls forget, or until shutdown takes the
 * whole list. One mutex guards both collections.
 */
#include "platform/WorkerDomain.h"
#include "platform/Trace.h"

#include "platform/Worker.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::function<std::shared_ptr<void>()>> entries;
    // Every worker not yet terminated and joined: a running worker lives at least as long as its thread.
    std::vector<std::shared_ptr<Worker>> workers;
};
// Never destroyed: shutdown runs from atexit and must find it intact.
Registry& registry() {
    static auto* r = new Registry;
    return *r;
}

// Shown in messages: the bytes may be anything.
std::string printable(const std::string& name) {
    std::string out;
    for (char c : name.substr(0, 60))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (name.size() > 60)
        out += "...";
    return out;
}
} // namespace

WorkerDomain& WorkerDomain::current() {
    static WorkerDomain domain;
    return domain;
}

void WorkerDomain::addEntry(const std::string& name, std::function<std::shared_ptr<void>()> entry) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its entry; workers already created keep their own copy.
    r.entries[name] = std::move(entry);
}

namespace {
std::string entryName(const ByteArray& bytes) {
    std::string name(bytes.begin(), bytes.end());
    const char* space = " \t\r\n\v\f";
    // For all-blank input the search gives npos, so everything is erased; below, npos + 1 wraps to
    // 0, which is valid on the empty string.
    name.erase(0, name.find_first_not_of(space));
    name.erase(name.find_last_not_of(space) + 1);
    return name;
}
} // namespace

bool WorkerDomain::hasEntry(const ByteArray& bytes) const {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries.count(entryName(bytes)) != 0;
}

std::shared_ptr<Worker> WorkerDomain::createWorker(const ByteArray& bytes) {
    const std::string name = entryName(bytes);

    static std::once_flag atExit;
    // Registered once, however many workers are created.
    std::call_once(atExit, [] { std::atexit([] { WorkerDomain::shutdown(); }); });

    auto& r = registry();
    std::shared_ptr<Worker> worker;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.entries.find(name);
        if (it == r.entries.end()) {
            platform::warn() << "no worker entry point named \"" << printable(name)
                             << "\"; no worker created\n";
            return nullptr;
        }
        worker.reset(new Worker(false, name, it->second));
        r.workers.push_back(worker);
    }
    return worker;
}

void WorkerDomain::forget(const Worker* worker) {
    auto& r = registry();
    // Declared before the lock, so it is destroyed after it: ending the last reference runs
    // ~Worker, which must not happen under the registry mutex.
    std::shared_ptr<Worker> last; // released after the lock
    std::lock_guard lock(r.mutex);
    auto it = std::find_if(r.workers.begin(), r.workers.end(), [&](auto& w) { return w.get() == worker; });
    if (it != r.workers.end()) {
        last = std::move(*it);
        r.workers.erase(it);
    }
}

void WorkerDomain::shutdown() {
    std::vector<std::shared_ptr<Worker>> workers;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        // Emptying the list first lets terminate run unlocked. It calls forget, which takes this
        // same mutex and then finds nothing to erase.
        workers.swap(r.workers);
    }
    for (auto& w : workers)
        w->terminate();
    workers.clear();
}

} // namespace platform
