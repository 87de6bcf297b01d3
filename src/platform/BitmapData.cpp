#include "platform/BitmapData.h"
#include "platform/Trace.h"

#include "platform/DisplayObject.h"
#include "platform/internal/RenderContext.h"

#include <cairo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace platform {

namespace {
constexpr int MAX_SIDE = 16384;

cairo_surface_t* asSurface(void* p) {
    return static_cast<cairo_surface_t*>(p);
}

// The integer pixel rectangle of r inside a w x h bitmap.
struct Span {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Span clip(const Rectangle& r, int w, int h) {
    int x0 = static_cast<int>(std::max(0.0, std::floor(r.x)));
    int y0 = static_cast<int>(std::max(0.0, std::floor(r.y)));
    int x1 = static_cast<int>(std::min<double>(w, std::floor(r.x + r.width)));
    int y1 = static_cast<int>(std::min<double>(h, std::floor(r.y + r.height)));
    return {x0, y0, x1, y1};
}
// Packaged images are at most a few MB and a screen or two on a side; the header is checked before
// decoding, because decoding is what costs the time and the memory.
constexpr std::uint64_t MAX_PNG_BYTES = 16u << 20;
constexpr std::uint32_t MAX_PNG_SIDE = 8192;

struct PngSource {
    const std::string* bytes;
    std::size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* src = static_cast<PngSource*>(closure);
    if (src->bytes->size() - src->at < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, src->bytes->data() + src->at, length);
    src->at += length;
    return CAIRO_STATUS_SUCCESS;
}

std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// The decoded image, or null after one line on stderr saying why.
cairo_surface_t* decodePng(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        platform::warn() << "cannot read image " << path << ": " << std::strerror(errno) << "\n";
        return nullptr;
    }
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > MAX_PNG_BYTES)
        problem = "larger than " + std::to_string(MAX_PNG_BYTES) + " bytes";
    std::string bytes;
    char buf[65536];
    while (problem.empty()) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            problem = std::strerror(errno);
        if (n <= 0)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > MAX_PNG_BYTES)
            problem = "larger than " + std::to_string(MAX_PNG_BYTES) + " bytes";
    }
    ::close(fd);
    if (!problem.empty()) {
        platform::warn() << "cannot read image " << path << ": " << problem << "\n";
        return nullptr;
    }
    // Signature, then the IHDR chunk: length, type, width, height.
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, signature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        platform::warn() << path << " is not a PNG image\n";
        return nullptr;
    }
    const std::uint32_t w = bigEndian32(bytes, 16), h = bigEndian32(bytes, 20);
    if (w < 1 || h < 1 || w > MAX_PNG_SIDE || h > MAX_PNG_SIDE) {
        platform::warn() << "image " << path << " is " << w << " x " << h << " pixels; images over "
                         << MAX_PNG_SIDE << " on a side are refused\n";
        return nullptr;
    }
    PngSource src{&bytes};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(readPng, &src);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        // Past the header, cairo reports damaged data as a read error or as running out of memory.
        platform::warn() << "cannot decode image " << path << ": damaged PNG data ("
                         << cairo_status_to_string(cairo_surface_status(png)) << ")\n";
        cairo_surface_destroy(png);
        return nullptr;
    }
    return png;
}
} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw std::invalid_argument("BitmapData: size out of range");
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("BitmapData: cannot allocate pixels");
    }
    mSurface = s;
    mWidth = width;
    mHeight = height;
    mStride = cairo_image_surface_get_stride(s);
    mTransparent = transparent;
    fillRect(rect(), transparent ? fillColor : (fillColor | 0xFF000000u));
}

BitmapData::BitmapData(void* surface, bool transparent) {
    mSurface = surface;
    mWidth = cairo_image_surface_get_width(asSurface(surface));
    mHeight = cairo_image_surface_get_height(asSurface(surface));
    mStride = cairo_image_surface_get_stride(asSurface(surface));
    mTransparent = transparent;
}

BitmapData::~BitmapData() {
    cairo_surface_destroy(asSurface(mSurface));
}

std::shared_ptr<BitmapData> BitmapData::fromPngFile(const std::string& path) {
    cairo_surface_t* png = decodePng(path);
    if (!png)
        return nullptr;
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE) {
        platform::warn() << "image " << path << " has an unusable size " << w << " x " << h << "\n";
        cairo_surface_destroy(png);
        return nullptr;
    }
    // Always keep ARGB32 so pixel access has one layout.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool transparent = cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32;
    cairo_surface_destroy(png);
    cairo_surface_flush(s);
    return std::shared_ptr<BitmapData>(new BitmapData(s, transparent));
}

std::uint32_t* BitmapData::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(asSurface(mSurface)) + y * mStride);
}

void BitmapData::changed() const {
    cairo_surface_mark_dirty(asSurface(mSurface));
    DisplayObject::invalidate();
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & 0xFFFFFF;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0;
    cairo_surface_flush(asSurface(mSurface));
    return unpremultiply(row(y)[x]);
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    std::uint32_t a = mTransparent ? (getPixel32(x, y) & 0xFF000000u) : 0xFF000000u;
    row(y)[x] = premultiply(a | (rgb & 0xFFFFFF));
    changed();
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    cairo_surface_flush(asSurface(mSurface));
    if (!mTransparent)
        argb |= 0xFF000000u;
    row(y)[x] = premultiply(argb);
    changed();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    Span s = clip(r, mWidth, mHeight);
    if (s.empty())
        return;
    cairo_surface_flush(asSurface(mSurface));
    if (!mTransparent)
        argb |= 0xFF000000u;
    std::uint32_t p = premultiply(argb);
    for (int y = s.y0; y < s.y1; ++y)
        std::fill(row(y) + s.x0, row(y) + s.x1, p);
    changed();
}

std::vector<std::uint32_t> BitmapData::getVector(const Rectangle& r) const {
    Span s = clip(r, mWidth, mHeight);
    std::vector<std::uint32_t> out;
    if (s.empty())
        return out;
    cairo_surface_flush(asSurface(mSurface));
    out.reserve(static_cast<std::size_t>(s.x1 - s.x0) * (s.y1 - s.y0));
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x)
            out.push_back(unpremultiply(row(y)[x]));
    }
    return out;
}

void BitmapData::setVector(const Rectangle& r, const std::vector<std::uint32_t>& pixels) {
    Span s = clip(r, mWidth, mHeight);
    if (s.empty())
        return;
    cairo_surface_flush(asSurface(mSurface));
    std::size_t i = 0;
    for (int y = s.y0; y < s.y1; ++y) {
        for (int x = s.x0; x < s.x1; ++x) {
            if (i >= pixels.size()) {
                changed();
                platform::warn() << "BitmapData.setVector: fewer pixels than the rectangle holds\n";
                return;
            }
            std::uint32_t argb = pixels[i++];
            if (!mTransparent)
                argb |= 0xFF000000u;
            row(y)[x] = premultiply(argb);
        }
    }
    changed();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    Span s = clip(r, mWidth, mHeight);
    if (s.empty())
        return;
    cairo_surface_flush(asSurface(mSurface));
    for (int y = s.y0; y < s.y1; ++y) {
        std::uint32_t* p = row(y);
        for (int x = s.x0; x < s.x1; ++x) {
            std::uint32_t argb = ct.apply(unpremultiply(p[x]));
            if (!mTransparent)
                argb |= 0xFF000000u;
            p[x] = premultiply(argb);
        }
    }
    changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint) {
    Span s = clip(sourceRect, source.mWidth, source.mHeight);
    if (s.empty())
        return;
    cairo_surface_flush(asSurface(source.mSurface));
    cairo_surface_flush(asSurface(mSurface));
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
            std::uint32_t p = source.row(y)[x];
            row(dy)[dx] = mTransparent ? p : premultiply(unpremultiply(p) | 0xFF000000u);
        }
    }
    changed();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
    cairo_surface_flush(asSurface(mSurface));
    cairo_t* cr = cairo_create(asSurface(mSurface));
    cairo_set_antialias(cr, smoothing ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_DEFAULT);
    RenderContext ctx(cr);
    Matrix own = source.localMatrix();
    Matrix undo = own;
    if (undo.invert()) {
        undo.concat(matrix);
        source.render(ctx, undo, 1.0);
    }
    cairo_destroy(cr);
    changed();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing) {
    cairo_surface_flush(asSurface(mSurface));
    cairo_t* cr = cairo_create(asSurface(mSurface));
    RenderContext ctx(cr);
    ctx.setMatrix(matrix);
    cairo_set_source_surface(cr, asSurface(source.mSurface), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    changed();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(mWidth, mHeight, mTransparent, 0);
    cairo_surface_flush(asSurface(mSurface));
    for (int y = 0; y < mHeight; ++y)
        std::copy(row(y), row(y) + mWidth, copy->row(y));
    copy->changed();
    return copy;
}

namespace {
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}
} // namespace

std::vector<std::uint8_t> BitmapData::encodePng() const {
    std::vector<std::uint8_t> out;
    cairo_surface_flush(asSurface(mSurface));
    if (cairo_surface_write_to_png_stream(asSurface(mSurface), appendBytes, &out) != CAIRO_STATUS_SUCCESS)
        out.clear();
    return out;
}

bool BitmapData::writePng(const std::string& path) const {
    cairo_surface_flush(asSurface(mSurface));
    cairo_status_t st = cairo_surface_write_to_png(asSurface(mSurface), path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        platform::warn() << "cannot write " << path << ": " << cairo_status_to_string(st) << "\n";
        return false;
    }
    return true;
}

} // namespace platform
