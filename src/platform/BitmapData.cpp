/*
 * Holds a bitmap's pixels as premultiplied ARGB32 and makes them as late as it can. A bitmap is
 * one colour without pixels, an image file not decoded yet, or real pixels in a store that clones
 * may share. readable() turns the first two into real pixels and runs the first-use steps;
 * writable() builds on it and gives the bitmap a store of its own before a write. After writing,
 * the methods call changed(), which raises the version and has the area redrawn. Filling the whole
 * bitmap can lead back to one colour.
 */
#include "platform/BitmapData.h"
#include "platform/Trace.h"

#include "platform/DisplayObject.h"
#include "platform/internal/BoundedRead.h"
#include "platform/internal/RenderContext.h"
#include "platform/internal/ScaledCopies.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>
#include <stdexcept>
#include <system_error>

namespace platform {

// Pixels that several BitmapData may share until one of them writes; an image file is decoded into
// them on first use.
struct PixelStore {
    // Owned by the store; null while the image file has not been decoded.
    cairo_surface_t* surface = nullptr;
    // Set only for an image that is decoded on first use.
    std::string pngPath;
    // The file being decoded on a thread of its own, ahead of its first use.
    std::future<cairo_surface_t*> decoding;
    ~PixelStore() {
        // Waits for a decode still under way and takes its surface over, so that it is freed below
        // and not leaked.
        if (decoding.valid())
            surface = decoding.get();
        if (surface)
            cairo_surface_destroy(surface);
    }
};

namespace {
// The limit for bitmaps made in memory; image files have the tighter MAX_PNG_SIDE.
constexpr int MAX_SIDE = 16384;

// Atomic, because decodePng also runs on the threads that decodeAhead starts.
std::atomic<std::uint64_t> gDecodedImages{0};
// Bitmaps that wait for their first use, oldest first; main thread only.
std::deque<std::weak_ptr<BitmapData>> gPending;
std::atomic<std::uint64_t> gDecodedBytes{0};

cairo_surface_t* asSurface(void* p) {
    return static_cast<cairo_surface_t*>(p);
}

// The integer pixel rectangle of r inside a w x h bitmap.
struct Span {
    // Half-open: x1 and y1 lie one past the last pixel.
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// A pixel coordinate held to 0..limit while still a double: a rectangle far outside the int range (or
// NaN) must not reach the cast.
int toPixel(double v, int limit) {
    v = std::floor(v);
    // Written as a negation so that NaN, for which every comparison is false, ends here too. With
    // limit 100, -3.2 gives 0, 7.9 gives 7 and 1e12 gives 100.
    if (!(v > 0))
        return 0;
    return v < limit ? static_cast<int>(v) : limit;
}

// Both edges are rounded down and then held to the bitmap. In a bitmap 10 wide, x 8.6 with width 3
// gives columns 8 and 9; a rectangle wholly outside comes out empty.
Span clip(const Rectangle& r, int w, int h) {
    return {toPixel(r.x, w), toPixel(r.y, h), toPixel(r.x + r.width, w), toPixel(r.y + r.height, h)};
}

cairo_surface_t* newSurface(int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // cairo reports failure through an error surface and not through null, so the status has to be
    // asked for. On success the caller owns the surface.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("BitmapData: cannot allocate pixels");
    }
    return s;
}

// Only its address matters: under this key decodePng ties the original RGB24 surface to the ARGB32
// one made over it, and fromPngFile takes its presence to mean an opaque image.
const cairo_user_data_key_t kDecodedKey{};

// Packaged images are at most a few MB and a screen or two on a side; the header is checked before
// decoding, because decoding is what costs the time and the memory.
constexpr std::size_t MAX_PNG_BYTES = 16u << 20;
constexpr std::uint32_t MAX_PNG_SIDE = 4096;
// Enough for the chunks before the pixel data of any image we make.
constexpr std::size_t PNG_HEADER_BYTES = 64u << 10;

// Going through uint8_t keeps bytes above 0x7F from being sign-extended. The bytes 00 00 02 80
// give 640. The caller makes sure that four bytes follow from `at`.
std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

// The bytes of an image file, at most `limit` of them; warns and returns false when the file cannot be
// used.
bool readPngBytes(const std::string& path, std::size_t limit, std::string& bytes) {
    const std::string problem = readRegularFile(path, MAX_PNG_BYTES, limit, bytes);
    if (!problem.empty())
        platform::warn() << "cannot read image " << path << ": " << problem;
    return problem.empty();
}

// Size and transparency from the chunks before the pixel data. Warns and returns false for what is
// not a PNG image or is too large to decode.
bool readPngHeader(const std::string& path, const std::string& bytes, int& width, int& height,
                   bool& transparent) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // 29 bytes cover the signature and all of the IHDR data, so the fixed offsets read below (16,
    // 20 and 25) lie inside the string.
    if (bytes.size() < 29 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        platform::warn() << path << " is not a PNG image";
        return false;
    }
    std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    if (w < 1 || h < 1 || w > MAX_PNG_SIDE || h > MAX_PNG_SIDE) {
        platform::warn() << "image " << path << " is " << w << " x " << h << " pixels; images over "
                         << MAX_PNG_SIDE << " on a side are refused";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    int colorType = std::uint8_t(bytes[25]);
    // Types 4 and 6 are grey and RGB with an alpha channel of their own.
    transparent = colorType == 4 || colorType == 6;
    // Chunks follow IHDR (8 + 4 + 4 + 13 + 4 bytes in); a tRNS chunk before IDAT adds transparency.
    for (std::size_t at = 33; !transparent && at + 8 <= bytes.size();) {
        if (bytes.compare(at + 4, 4, "IDAT") == 0)
            break;
        transparent = bytes.compare(at + 4, 4, "tRNS") == 0;
        // A chunk has 12 bytes around its data: length, type and checksum. A chunk at 33 with 9
        // data bytes puts the next one at 54.
        at += 12 + static_cast<std::size_t>(bigEndian32(bytes, at));
    }
    return true;
}

struct PngSource {
    // Borrowed: the string has to outlive the decoding call.
    const std::string* bytes;
    std::size_t at = 0;
};

cairo_status_t readPngStream(void* closure, unsigned char* data, unsigned int length) {
    auto* src = static_cast<PngSource*>(closure);
    // cairo wants exactly `length` bytes, so a shorter rest is an error and not a partial read.
    // `at` never passes the size, so the subtraction cannot wrap.
    if (src->bytes->size() - src->at < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, src->bytes->data() + src->at, length);
    src->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// A decoded PNG as ARGB32, so pixel access has one layout, or null after one line saying why. An
// opaque image comes back from cairo as RGB24 with the same four bytes a pixel: its pixels are used in
// place, with the alpha byte set.
cairo_surface_t* decodePng(const std::string& path) {
    // This also runs on the threads of decodeAhead; apart from warnings it works on local data and
    // the atomic counters and touches no BitmapData.
    std::string bytes;
    int w = 0, h = 0;
    bool transparent = true;
    if (!readPngBytes(path, MAX_PNG_BYTES, bytes) || !readPngHeader(path, bytes, w, h, transparent))
        return nullptr;
    PngSource src{&bytes};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(readPngStream, &src);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        // Past the header, cairo reports damaged data as a read error or as running out of memory.
        platform::warn() << "cannot decode image " << path << ": damaged PNG data ("
                         << cairo_status_to_string(cairo_surface_status(png)) << ")";
        cairo_surface_destroy(png);
        return nullptr;
    }
    ++gDecodedImages;
    gDecodedBytes += static_cast<std::uint64_t>(cairo_image_surface_get_stride(png)) * h;
    if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32)
        return png;
    // Needed before the pixels are accessed directly, so that no drawing is still outstanding.
    cairo_surface_flush(png);
    unsigned char* data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_RGB24) {
        // cairo leaves the top byte of an RGB24 pixel undefined. Read as ARGB32 it is the alpha,
        // so it has to be set to full.
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < w; ++x)
                row[x] |= 0xFF000000u;
        }
        // The new surface only borrows the pixels that png owns. Attaching png as user data hands
        // its reference over, so the pixels live exactly as long as the surface that uses them.
        cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride);
        cairo_surface_set_user_data(s, &kDecodedKey, png,
                                    [](void* p) { cairo_surface_destroy(asSurface(p)); });
        return s;
    }
    // Any other layout is painted over.
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // SOURCE replaces the target's pixels, alpha included, where the default operator would blend.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return s;
}
} // namespace

std::uint64_t BitmapData::decodedImages() {
    return gDecodedImages;
}

std::uint64_t BitmapData::decodedBytes() {
    return gDecodedBytes;
}

// Allocates no pixels: the bitmap is only a colour until readable() has to make a surface. An
// opaque bitmap gets full alpha whatever was passed, so 0x00FF0000 becomes 0xFFFF0000.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::invalid_argument("BitmapData: size out of range");
    }
    mWidth = width;
    mHeight = height;
    mTransparent = transparent;
    mFill = premultiply(transparent ? fillColor : (fillColor | 0xFF000000u));
}

// The store may be null, which stands for one colour; clone() uses that and sets mFill afterwards.
BitmapData::BitmapData(std::shared_ptr<PixelStore> store, int width, int height, bool transparent)
    : mStore(std::move(store)), mWidth(width), mHeight(height), mTransparent(transparent) {}

BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::fromPngFile(const std::string& path) {
    cairo_surface_t* s = decodePng(path);
    if (!s)
        return nullptr;
    auto store = std::make_shared<PixelStore>();
    // From here the store owns the surface and frees it.
    store->surface = s;
    // An RGB24 image was made ARGB32 in place; the user data marks it.
    bool transparent = !cairo_surface_get_user_data(s, &kDecodedKey);
    return std::shared_ptr<BitmapData>(new BitmapData(std::move(store), cairo_image_surface_get_width(s),
                                                      cairo_image_surface_get_height(s), transparent));
}

std::shared_ptr<BitmapData> BitmapData::fromPngFileOnUse(const std::string& path) {
    int w = 0, h = 0;
    bool transparent = true;
    std::string header;
    // The start of the file is enough for size and transparency, which are therefore known at
    // once. The pixels follow in readable(), which also deals with a file that has changed by
    // then.
    if (!readPngBytes(path, PNG_HEADER_BYTES, header) || !readPngHeader(path, header, w, h, transparent))
        return nullptr;
    auto store = std::make_shared<PixelStore>();
    store->pngPath = path;
    std::shared_ptr<BitmapData> data(new BitmapData(std::move(store), w, h, transparent));
    // The queue holds weak pointers, so waiting for preparation does not keep a bitmap alive.
    gPending.push_back(data);
    return data;
}

void BitmapData::decodeAhead() {
    // Does nothing for a bitmap of one colour, for pixels already there, or for a decode already
    // started.
    if (!mStore || mStore->surface || mStore->decoding.valid())
        return;
    try {
        // The thread gets its own copy of the path and never touches the store. readable()
        // collects the surface, waiting if it is not finished.
        mStore->decoding = std::async(std::launch::async, decodePng, mStore->pngPath);
    } catch (const std::system_error&) {
        // Without a thread the image is decoded on first use, as any other.
    }
}

void BitmapData::whenFirstUsed(std::function<void(BitmapData&)> step) {
    if (!step)
        return;
    // Steps run in the order they were added, at the next readable(), even if the pixels exist by
    // then.
    mFirstUse.push_back(std::move(step));
    // Queueing needs a shared owner. A bitmap without one is only left out of preparePending; its
    // steps still run on first use.
    if (auto self = weak_from_this(); !self.expired())
        gPending.push_back(std::move(self));
}

bool BitmapData::preparePending(int count) {
    while (count > 0 && !gPending.empty()) {
        auto data = gPending.front().lock();
        gPending.pop_front();
        // Only bitmaps that still need work count. With count 1 and a queue of one used, one
        // destroyed and two waiting bitmaps, the first two are dropped, the third is prepared, and
        // the result is true because the fourth remains.
        if (data && ((data->mStore && !data->mStore->surface) || !data->mFirstUse.empty())) {
            data->readable();
            --count;
        }
    }
    return !gPending.empty();
}

bool BitmapData::uniformColor(std::uint32_t& premultiplied) const {
    // Steps that have not run yet may still paint something, so a bitmap with pending steps does
    // not pass as one colour even without a store.
    if (mStore || !mFirstUse.empty())
        return false;
    premultiplied = mFill;
    return true;
}

cairo_surface_t* BitmapData::surfaceHandle() const {
    return readable();
}

ScaledCopies& BitmapData::scaledCopies() const {
    // Made on first request, so a bitmap that is never drawn scaled carries no cache.
    if (!mScaled)
        mScaled = std::make_unique<ScaledCopies>();
    return *mScaled;
}

cairo_surface_t* BitmapData::readable() const {
    if (!mStore) {
        auto store = std::make_shared<PixelStore>();
        store->surface = newSurface(mWidth, mHeight);
        auto* s = store->surface;
        int stride = cairo_image_surface_get_stride(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        // Rows are stepped by the stride, which cairo chooses and which may be more than four
        // bytes times the width. mFill is premultiplied already and goes in as it is.
        for (int y = 0; y < mHeight; ++y) {
            auto* r = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            std::fill(r, r + mWidth, mFill);
        }
        cairo_surface_mark_dirty(s);
        mStore = std::move(store);
        // Drawn from its pixels from now on, not as one colour: the edges and levels may differ a shade,
        // wherever it shows. Transparent, it showed nothing either way.
        if (mFill != 0)
            DisplayObject::invalidate(*this, rect());
    }
    PixelStore& store = *mStore;
    if (!store.surface) {
        // A decode started ahead is waited for and not begun a second time; get() also leaves
        // `decoding` invalid, so its result is taken once.
        cairo_surface_t* s = store.decoding.valid() ? store.decoding.get() : decodePng(store.pngPath);
        // The size was fixed when the header was read, and the clipping and row access rely on it.
        // A smaller surface would be read past its end.
        if (s &&
            (cairo_image_surface_get_width(s) != mWidth || cairo_image_surface_get_height(s) != mHeight)) {
            platform::warn() << "image " << store.pngPath << ": its size changed since it was first read";
            cairo_surface_destroy(s);
            s = nullptr;
        }
        if (!s) {
            platform::warn() << "image " << store.pngPath << " is shown empty";
            // A new surface is fully transparent. It is kept in the store like a decoded one, so
            // the file is not tried again at each use.
            s = newSurface(mWidth, mHeight);
        }
        store.surface = s;
    }
    if (!mFirstUse.empty() && !mPreparing) {
        // Preparation is part of the first picture, not a change of it.
        mPreparing = true;
        // mPreparing lets a step that reads or writes this bitmap come back into readable()
        // without starting the steps again. Moving the list out first means that a step may add
        // another while the loop runs; that one waits for a later readable().
        auto steps = std::move(mFirstUse);
        mFirstUse.clear();
        auto* self = const_cast<BitmapData*>(this);
        for (auto& step : steps)
            step(*self);
        mPreparing = false;
    }
    // mStore is looked up again, because a step that wrote to pixels shared with a clone has put a
    // new store in its place.
    cairo_surface_flush(mStore->surface);
    return mStore->surface;
}

cairo_surface_t* BitmapData::writable() {
    // Comes first, so that the pixels exist and the first-use steps have run before the sharing is
    // checked.
    readable();
    // A count above 1 means that a clone, or a caller holding the store for a moment, still needs
    // the old pixels. The copy leaves them untouched. A surface pointer fetched before this call
    // may belong to the old store, so writers use the one returned here.
    if (mStore.use_count() > 1) {
        auto copy = std::make_shared<PixelStore>();
        copy->surface = newSurface(mWidth, mHeight);
        cairo_surface_t* from = mStore->surface;
        int fromStride = cairo_image_surface_get_stride(from);
        int toStride = cairo_image_surface_get_stride(copy->surface);
        const unsigned char* src = cairo_image_surface_get_data(from);
        unsigned char* dst = cairo_image_surface_get_data(copy->surface);
        for (int y = 0; y < mHeight; ++y)
            std::memcpy(dst + static_cast<std::size_t>(y) * toStride,
                        src + static_cast<std::size_t>(y) * fromStride, static_cast<std::size_t>(mWidth) * 4);
        cairo_surface_mark_dirty(copy->surface);
        mStore = std::move(copy);
    }
    return mStore->surface;
}

// There is no range check: callers pass a y inside the bitmap.
std::uint32_t* BitmapData::row(cairo_surface_t* surface, int y) const {
    auto* s = asSurface(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                            static_cast<std::size_t>(y) * cairo_image_surface_get_stride(s));
}

void BitmapData::changed() {
    // Has to follow direct writes: cairo may otherwise go on using what it cached from the old
    // pixels, and the raised version tells the scaled copies that theirs are out of date.
    cairo_surface_mark_dirty(asSurface(mStore->surface));
    ++mVersion;
    if (!mPreparing)
        DisplayObject::invalidate(*this, rect());
}

// Reports just the half-open rectangle from x0, y0 to x1, y1, so less has to be drawn again.
void BitmapData::changed(int x0, int y0, int x1, int y1) {
    cairo_surface_mark_dirty(asSurface(mStore->surface));
    ++mVersion;
    if (!mPreparing)
        DisplayObject::invalidate(*this,
                                  Rectangle{static_cast<double>(x0), static_cast<double>(y0),
                                            static_cast<double>(x1 - x0), static_cast<double>(y1 - y0)});
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0;
    std::uint32_t fill = 0;
    // One colour is answered without making pixels. Colours are stored premultiplied in eight
    // bits, so a translucent one may come back slightly different from what was set.
    if (uniformColor(fill))
        return unpremultiply(fill);
    return unpremultiply(row(readable(), y)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    // Checked before writable(), so a write outside the bitmap costs no pixels and no copy.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    if (!mTransparent)
        argb |= 0xFF000000u;
    row(writable(), y)[x] = premultiply(argb);
    changed(x, y, x + 1, y + 1);
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    Span s = clip(r, mWidth, mHeight);
    if (s.empty())
        return;
    if (!mTransparent)
        argb |= 0xFF000000u;
    std::uint32_t p = premultiply(argb);
    // Pending steps rule the shortcut out: they would run later, on top of the new colour. Below,
    // writable() runs them first and the fill then covers their result.
    if (s.x0 == 0 && s.y0 == 0 && s.x1 == mWidth && s.y1 == mHeight && mFirstUse.empty()) {
        // Every pixel is this colour now: no pixels needed until something else is written.
        mStore.reset();
        // Clones hold the old store through references of their own and keep their pixels.
        mFill = p;
        ++mVersion;
        DisplayObject::invalidate(*this, rect());
        return;
    }
    cairo_surface_t* surface = writable();
    for (int y = s.y0; y < s.y1; ++y)
        std::fill(row(surface, y) + s.x0, row(surface, y) + s.x1, p);
    changed(s.x0, s.y0, s.x1, s.y1);
}

std::vector<std::uint32_t> BitmapData::getVector(const Rectangle& r) const {
    // Just the part inside the bitmap is returned, row by row: a 4 x 4 rectangle at x -2, y 0
    // gives the 2 x 4 pixels inside, 8 values.
    Span s = clip(r, mWidth, mHeight);
    std::vector<std::uint32_t> out;
    if (s.empty())
        return out;
    cairo_surface_t* surface = readable();
    out.reserve(static_cast<std::size_t>(s.x1 - s.x0) * (s.y1 - s.y0));
    for (int y = s.y0; y < s.y1; ++y) {
        const std::uint32_t* line = row(surface, y);
        for (int x = s.x0; x < s.x1; ++x)
            out.push_back(unpremultiply(line[x]));
    }
    return out;
}

bool BitmapData::unchangedBy(int x0, int y0, int x1, int y1, const std::vector<std::uint32_t>& pixels) const {
    // A write that leaves every pixel as it was is no change: no copy, no new version, no redraw.
    std::size_t count = static_cast<std::size_t>(x1 - x0) * (y1 - y0);
    // Too few pixels count as a change, so that setVector writes those it has and gives its
    // warning.
    if (pixels.size() < count)
        return false;
    // Pixels are compared in the form setVector would store them: premultiplied, and with full
    // alpha in an opaque bitmap.
    std::uint32_t alpha = mTransparent ? 0 : 0xFF000000u;
    std::uint32_t fill = 0;
    if (uniformColor(fill))
        return std::all_of(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count),
                           [&](std::uint32_t p) { return premultiply(p | alpha) == fill; });
    cairo_surface_t* surface = readable();
    std::size_t i = 0;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* line = row(surface, y);
        for (int x = x0; x < x1; ++x) {
            if (line[x] != premultiply(pixels[i++] | alpha))
                return false;
        }
    }
    return true;
}

void BitmapData::setVector(const Rectangle& r, const std::vector<std::uint32_t>& pixels) {
    // The pixels fill the clipped rectangle, the same layout that getVector returns for the same
    // rectangle.
    Span s = clip(r, mWidth, mHeight);
    if (s.empty())
        return;
    if (unchangedBy(s.x0, s.y0, s.x1, s.y1, pixels))
        return;
    cairo_surface_t* surface = writable();
    std::size_t i = 0;
    for (int y = s.y0; y < s.y1; ++y) {
        std::uint32_t* line = row(surface, y);
        for (int x = s.x0; x < s.x1; ++x) {
            if (i >= pixels.size()) {
                // The pixels written so far stay, so the area has to be reported before leaving.
                changed(s.x0, s.y0, s.x1, s.y1);
                platform::warn() << "BitmapData.setVector: fewer pixels than the rectangle holds\n";
                return;
            }
            std::uint32_t argb = pixels[i++];
            if (!mTransparent)
                argb |= 0xFF000000u;
            line[x] = premultiply(argb);
        }
    }
    changed(s.x0, s.y0, s.x1, s.y1);
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    Span s = clip(r, mWidth, mHeight);
    if (s.empty())
        return;
    cairo_surface_t* surface = writable();
    for (int y = s.y0; y < s.y1; ++y) {
        std::uint32_t* p = row(surface, y);
        for (int x = s.x0; x < s.x1; ++x) {
            // The transform works on plain colour values, so each pixel is unpremultiplied for it
            // and premultiplied again.
            std::uint32_t argb = ct.apply(unpremultiply(p[x]));
            if (!mTransparent)
                argb |= 0xFF000000u;
            p[x] = premultiply(argb);
        }
    }
    changed(s.x0, s.y0, s.x1, s.y1);
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint) {
    Span s = clip(sourceRect, source.mWidth, source.mHeight);
    if (s.empty())
        return;
    // Fetched before writable(), which may give this bitmap a new store.
    cairo_surface_t* from = source.readable();
    // Keeps the source's pixels alive should writing here replace them (a copy into itself).
    auto keep = source.mStore;
    cairo_surface_t* to = writable();
    if (&source == this)
        from = to;
    // Columns cut off at the source's edge move the target by as much: with source x -3 clipped to
    // 0 and target x 10, the first copied pixel lands on 13.
    int dx0 = static_cast<int>(std::floor(destPoint.x)) + (s.x0 - static_cast<int>(std::floor(sourceRect.x)));
    int dy0 = static_cast<int>(std::floor(destPoint.y)) + (s.y0 - static_cast<int>(std::floor(sourceRect.y)));
    for (int y = s.y0; y < s.y1; ++y) {
        int dy = dy0 + (y - s.y0);
        if (dy < 0 || dy >= mHeight)
            continue;
        for (int x = s.x0; x < s.x1; ++x) {
            int dx = dx0 + (x - s.x0);
            if (dx < 0 || dx >= mWidth)
                continue;
            std::uint32_t p = row(from, y)[x];
            // Pixels replace those of the target, alpha included, without blending. An opaque
            // target takes the plain colour at full alpha.
            row(to, dy)[dx] = mTransparent ? p : premultiply(unpremultiply(p) | 0xFF000000u);
        }
    }
    changed(dx0, dy0, dx0 + (s.x1 - s.x0), dy0 + (s.y1 - s.y0));
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
    cairo_t* cr = cairo_create(asSurface(writable()));
    cairo_set_antialias(cr, smoothing ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_DEFAULT);
    RenderContext ctx(cr);
    Matrix own = source.localMatrix();
    Matrix undo = own;
    // The inverse of the source's own matrix goes in front of the given one and cancels the
    // source's own placement. A matrix without an inverse, such as one with scale 0, leaves
    // nothing to draw.
    if (undo.invert()) {
        undo.concat(matrix);
        source.render(ctx, undo, 1.0);
    }
    cairo_destroy(cr);
    // Which pixels the source touched is not known here, so the whole bitmap is reported.
    changed();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
    cairo_surface_t* from = asSurface(source.readable());
    // The extra reference keeps `from` valid and makes writable() copy if the store is shared. A
    // bitmap drawn into itself is thus read from its old pixels while the new ones are written.
    auto keep = source.mStore;
    cairo_t* cr = cairo_create(asSurface(writable()));
    RenderContext ctx(cr);
    ctx.setMatrix(matrix);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Blends over what is there, where copyPixels replaces it.
    cairo_paint(cr);
    cairo_destroy(cr);
    changed();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    std::uint32_t fill = 0;
    // The clone of a one-colour bitmap copies the colour alone; neither side gets pixels.
    if (uniformColor(fill)) {
        auto copy = std::shared_ptr<BitmapData>(new BitmapData(nullptr, mWidth, mHeight, mTransparent));
        copy->mFill = fill;
        return copy;
    }
    // The clone does not take over pending steps, so they have to run before the pixels are
    // shared. A file not decoded yet is shared as it is and decoded once for both.
    if (!mFirstUse.empty())
        readable();
    // The pixels are shared until either side writes.
    return std::shared_ptr<BitmapData>(new BitmapData(mStore, mWidth, mHeight, mTransparent));
}

namespace {
// cairo delivers the file in pieces, so each call adds to the end.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::vector<std::uint8_t> BitmapData::encodePng() const {
    std::vector<std::uint8_t> out;
    // A failure gives an empty vector and not the start of a file.
    if (cairo_surface_write_to_png_stream(asSurface(readable()), appendBytes, &out) != CAIRO_STATUS_SUCCESS)
        out.clear();
    return out;
}

bool BitmapData::writePng(const std::string& path) const {
    cairo_status_t st = cairo_surface_write_to_png(asSurface(readable()), path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        platform::warn() << "cannot write " << path << ": " << cairo_status_to_string(st) << "\n";
        return false;
    }
    return true;
}

} // namespace platform
