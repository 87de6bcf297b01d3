#pragma once

#include "platform/ByteArray.h"

#include <memory>

namespace assets {
struct AssetEntry;
}
namespace platform {
class Bitmap;
class BitmapData;
class Sound;
} // namespace platform

// A class bound to one packaged resource: each creation gives a new object of the resource's kind.
// Images are decoded once, on first use; every bitmap made from them shares those pixels until it is
// written, so each behaves as a copy of its own.
class AssetClass {
  public:
    // The registry row of the constant with this name.
    explicit AssetClass(const char* registryName);
    explicit AssetClass(const assets::AssetEntry& entry);

    const assets::AssetEntry& entry() const { return *mEntry; }

    // A missing or unreadable file is reported once on stderr and gives an empty 1 x 1 image, a silent
    // sound or no bytes, so the game goes on.
    std::shared_ptr<platform::Bitmap> newBitmap() const;
    std::shared_ptr<platform::BitmapData> newBitmapData() const;
    // Pixels of its own, decoded on first use and shared with nothing: for a picture that is changed
    // right after decoding, so that the change is made in place instead of on a copy.
    std::shared_ptr<platform::BitmapData> newOwnBitmapData() const;
    std::shared_ptr<platform::Sound> newSound() const;
    platform::ByteArray newBytes() const;

  private:
    const assets::AssetEntry* mEntry;
    mutable std::shared_ptr<platform::BitmapData> mDecoded;
    mutable bool mReported = false;
};
