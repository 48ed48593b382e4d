/*
 * Lets art be drawn with cairo, then copies it out of cairo's memory as frame points or as an
 * opaque bitmap. Callers draw through cr(); toFrame and toBitmap read the same surface, so they
 * show whatever was drawn before the call and leave it unchanged. framesOf runs this cycle once
 * per animation frame and hands the collected frames to pictureOf.
 */
#include "resources/art/Canvas.h"

#include <stdexcept>

namespace blixes::art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports a failed surface, such as one with a negative size, through its status and not
    // through a null pointer.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot make a canvas");
    cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// Cairo keeps colours premultiplied by alpha; the game's points are plain colours.
std::uint32_t unpremultiply(std::uint32_t argb, std::uint32_t& alpha) {
    alpha = argb >> 24;
    // Fully transparent pixels hold no colour, and the division below would be by zero.
    if (alpha == 0) return 0;
    auto channel = [&](int shift) {
        std::uint32_t c = (argb >> shift) & 0xff;
        // Adding half of alpha rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return std::min<std::uint32_t>(255, (c * 255 + alpha / 2) / alpha);
    };
    return (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

PictureFrame Canvas::toFrame(int originX, int originY) const {
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    PictureFrame frame;
    for (int y = 0; y < height_; ++y) {
        // The stride counts bytes and may include padding, so the row is found on the byte pointer
        // before the cast.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t alpha = 0;
            std::uint32_t rgb = unpremultiply(row[x], alpha);
            if (alpha < 128) continue;
            // Points carry the colour as 0x00BBGGRR.
            std::uint32_t bgr = ((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff);
            frame.points.push_back(PicturePoint{static_cast<std::int16_t>(x - originX),
                                                static_cast<std::int16_t>(y - originY), bgr});
        }
    }
    return frame;
}

Bitmap Canvas::toBitmap(std::uint32_t backgroundRgb) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    Bitmap bitmap;
    bitmap.width = width_;
    bitmap.height = height_;
    bitmap.pixels.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            auto mix = [&](int shift) {
                std::uint32_t c = (p >> shift) & 0xff;  // premultiplied
                std::uint32_t b = (backgroundRgb >> shift) & 0xff;
                // The stored channel is already scaled by alpha, so only the background is
                // weighted: 64 at alpha 128 over 200 gives 64 + 100 = 164.
                return std::min<std::uint32_t>(255, c + (b * (255 - a) + 127) / 255);
            };
            bitmap.pixels[static_cast<std::size_t>(y) * width_ + x] = (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
    return bitmap;
}

Picture pictureOf(std::vector<PictureFrame> frames) {
    Picture p;
    p.frames = std::move(frames);
    return p;
}

Picture framesOf(int count, int width, int height, const std::function<void(cairo_t*, int)>& draw, int extraBelow,
                 int originX, int originY) {
    std::vector<PictureFrame> frames;
    for (int f = 0; f < count; ++f) {
        // A new surface starts transparent with default cairo state, so nothing carries over from
        // the previous frame.
        Canvas canvas(width, height + extraBelow);
        draw(canvas.cr(), f);
        frames.push_back(canvas.toFrame(originX, originY));
    }
    return pictureOf(std::move(frames));
}

}  // namespace blixes::art
