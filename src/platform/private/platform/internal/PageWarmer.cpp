#include "platform/internal/PageWarmer.h"

#include <system_error>

namespace platform {

namespace {
constexpr std::size_t PAGE = 4096;
} // namespace

PageWarmer::~PageWarmer() {
    finish();
}

void PageWarmer::start(void* data, std::size_t size) {
    finish();
    if (!data || size == 0)
        return;
    try {
        mThread = std::thread([bytes = static_cast<volatile unsigned char*>(data), size] {
            // A byte written back unchanged makes its page present and writable; a read alone might
            // map the shared zero page.
            for (std::size_t at = 0; at < size; at += PAGE)
                bytes[at] = bytes[at];
        });
    } catch (const std::system_error&) {
    }
}

void PageWarmer::finish() {
    if (mThread.joinable())
        mThread.join();
}

} // namespace platform
