#pragma once

#include "platform/DisplayObjectContainer.h"

#include <memory>

namespace testsupport {

// The first child of the container that is a T; null when there is none.
template <class T> T* childOf(const platform::DisplayObjectContainer& container) {
    for (const auto& child : container.children()) {
        if (auto found = std::dynamic_pointer_cast<T>(child))
            return found.get();
    }
    return nullptr;
}

} // namespace testsupport
