/*
 * Turns a registry row into live objects. Images go through a decoded master that is kept and
 * cloned, while sounds and bytes are made afresh at each call. One flag per object remembers that
 * a failure was reported, and for images it also stops further attempts.
 */
#include "utils/AssetClass.h"
#include "platform/Trace.h"

#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sound.h"
#include "utils/AssetList.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace {
const assets::AssetEntry kUnknown{"unknown", "unknown", assets::AssetKind::Data, ""};
}

AssetClass::AssetClass(const char* registryName) : mEntry(assets::findAsset(registryName)) {
    if (!mEntry) {
        platform::warn() << "no packaged resource is named " << registryName << "\n";
        mEntry = &kUnknown;
    }
}

// Keeps the address, so the entry must outlive this object. Rows of the asset tables do, and extra
// images and fonts can come in only this way.
AssetClass::AssetClass(const assets::AssetEntry& entry) : mEntry(&entry) {}

std::shared_ptr<platform::BitmapData> AssetClass::newBitmapData() const {
    if (!mDecoded && !mReported) {
        const auto path = platform::Assets::resolve(mEntry->path);
        // An image there that cannot be used is refused with its own line.
        if (path)
            mDecoded = platform::BitmapData::fromPngFileOnUse(path->string());
        if (!path)
            platform::warn() << "image " << mEntry->name << " (" << mEntry->path
                             << ") is missing; shown empty\n";
        // Set for a missing and for a refused file alike, so later calls go straight to the 1 x 1
        // image.
        mReported = !mDecoded;
    }
    if (!mDecoded)
        return std::make_shared<platform::BitmapData>(1, 1, true, 0);
    // Shares the pixels (decoded on first use) until the bitmap is written.
    return mDecoded->clone();
}

std::shared_ptr<platform::BitmapData> AssetClass::newOwnBitmapData() const {
    if (!mDecoded && !mReported) {
        if (auto path = platform::Assets::resolve(mEntry->path)) {
            // Not stored in mDecoded: the caller is the sole owner, and a later call decodes
            // again.
            if (auto own = platform::BitmapData::fromPngFileOnUse(path->string()))
                return own;
            mReported = true; // refused, and said why: not tried again
        }
    }
    // Missing (said there), refused, or already decoded for others: a clone, copied when written.
    return newBitmapData();
}

std::shared_ptr<platform::Bitmap> AssetClass::newBitmap() const {
    return std::make_shared<platform::Bitmap>(newBitmapData());
}

std::shared_ptr<platform::Sound> AssetClass::newSound() const {
    return std::make_shared<platform::Sound>(mEntry->path);
}

platform::ByteArray AssetClass::newBytes() const {
    auto path = platform::Assets::resolve(mEntry->path);
    std::ifstream in(path ? *path : std::filesystem::path(), std::ios::binary);
    // The path is tested before the stream because a failed lookup opens an empty path. Unlike an
    // image, the file is tried again at the next call; only the warning is not repeated.
    if (!path || !in) {
        if (!mReported)
            platform::warn() << "data " << mEntry->name << " (" << mEntry->path << ") is missing\n";
        mReported = true;
        return {};
    }
    return platform::ByteArray(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
