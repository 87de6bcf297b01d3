#pragma once

#include "platform/ByteArray.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace platform {

class Worker;

// Creates workers. A worker's "code" is the name of an entry point compiled into the program and
// registered here; the packaged worker file holds that name as text.
class WorkerDomain {
  public:
    static WorkerDomain& current();

    // A new worker (not yet started) running the entry point that bytes name (surrounding white space
    // ignored). An unknown name gives nullptr and one line on stderr.
    std::shared_ptr<Worker> createWorker(const ByteArray& bytes);

    // Whether bytes name a registered entry point, as createWorker reads them; says nothing on stderr.
    bool hasEntry(const ByteArray& bytes) const;

    // Registers an entry point. It runs first on the worker's thread; what it returns (a
    // std::shared_ptr, typically the worker's main object) lives until the worker ends and is destroyed
    // on that thread. An entry returning void keeps nothing.
    template <class F> static void registerEntry(const std::string& name, F entry) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            addEntry(name, [entry = std::move(entry)]() mutable -> std::shared_ptr<void> {
                entry();
                return nullptr;
            });
        } else {
            addEntry(name, [entry = std::move(entry)]() mutable -> std::shared_ptr<void> { return entry(); });
        }
    }

    // Main thread: terminates every worker and waits for their threads. Runs before the runtime is
    // destroyed, and at program exit.
    static void shutdown();

  private:
    friend class Worker;
    WorkerDomain() = default;
    static void addEntry(const std::string& name, std::function<std::shared_ptr<void>()> entry);
    static void forget(const Worker* worker);
};

} // namespace platform
