#pragma once

#include <cstddef>
#include <thread>

namespace platform {

// Fresh memory reaches a process a page at a time, each page on its first touch, and on some machines
// that costs more than drawing into it. A warmer touches a new buffer's pages on a thread of its own
// while the main thread goes on; call finish() before the buffer is used or freed.
class PageWarmer {
  public:
    PageWarmer() = default;
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;
    ~PageWarmer();

    // Starts touching bytes [data, data + size); the previous buffer is finished first. The pages keep
    // their contents. Without a thread to spare nothing happens: the pages come on first use as ever.
    void start(void* data, std::size_t size);
    // Waits until the pages are touched.
    void finish();

  private:
    std::thread mThread;
};

} // namespace platform
