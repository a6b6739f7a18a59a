/*
 * Holds the pixels of bitmaps and image files, and lays textures over them as rectangles. A source
 * made from a file knows its size at once; `decode` then decodes a picture file in the background,
 * while a texture file stays packed until its bands are sent. An empty list of bands tells a
 * picture file from a texture file. Pixels leave through `takePixels` or `unpackBands`, and a
 * texture cut from another shares its source.
 */
#include "platform/display/texture.h"

#include <algorithm>
#include <future>
#include <thread>

#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace platform {

namespace {

struct Decoding {
    std::shared_ptr<const Bitmap> bitmap;
    std::string error;
};

// Hands a `DataError` back as text, so a damaged file gives a null bitmap and a reason instead of
// an exception.
Decoding tryDecode(const Bytes& file) {
    try {
        return {.bitmap = std::make_shared<Bitmap>(decodeImage(file))};
    } catch (const DataError& error) {
        return {.error = error.what()};
    }
}

/// A few, since each holds a band until it has gone to the GPU.
std::size_t bandsInFlight() {
    constexpr unsigned MOST = 4;
    // `hardware_concurrency` may return 0 when the number is unknown, which becomes 2 here.
    return std::clamp(std::thread::hardware_concurrency(), 2U, MOST);
}

TexturePtr wholeOf(std::shared_ptr<TextureSource> source, double scale) {
    const Rect whole{0, 0, static_cast<double>(source->size().width),
                     static_cast<double>(source->size().height)};
    return std::make_shared<Texture>(std::move(source), whole, scale);
}

}  // namespace

TextureSource::TextureSource(std::shared_ptr<const Bitmap> bitmap, bool mipmaps)
    : mSize{bitmap->width, bitmap->height}, mMipmaps(mipmaps), mBitmap(std::move(bitmap)) {}

TextureSource::TextureSource(std::shared_ptr<const Bytes> file, bool mipmaps)
    : mMipmaps(mipmaps), mFile(std::move(file)) {
    if (!texture_file::isTextureFile(*mFile)) {
        mSize = measureImage(*mFile);
        return;
    }
    mLayout = texture_file::readLayout(*mFile);
    mSize = {mLayout.width, mLayout.height};
}

void TextureSource::decode(std::function<void(bool)> done) {
    mState = State::Decoding;
    const bool whole = mLayout.bands.empty();
    const auto result = std::make_shared<Decoding>();
    eventLoop().runInBackground(
        *this,
        [file = mFile, result, whole] {
            if (whole) *result = tryDecode(*file);
        },
        [this, result, whole, done = std::move(done)] {
            mBitmap = std::move(result->bitmap);
            // A texture file has no bitmap at this point and is ready all the same; a picture file
            // without one is damaged.
            mState = mBitmap || !whole ? State::Ready : State::Damaged;
            if (mState == State::Damaged) trace(result->error);
            if (done) done(mState == State::Ready);
        });
}

void TextureSource::invalidateRows(int top, int bottom) {
    // An empty range must stay out of the minimum: after a reset to 0, rows 10 to 20 would
    // otherwise become 0 to 20. Adding 40 to 50 then gives 10 to 50.
    mChangedTop = mChangedBottom > mChangedTop ? std::min(mChangedTop, top) : top;
    mChangedBottom = std::max(mChangedBottom, bottom);
}

std::shared_ptr<const Bitmap> TextureSource::takePixels() {
    mChangedTop = mChangedBottom = 0;
    if (!mFile) return mBitmap;
    if (mState != State::Ready || !mLayout.bands.empty()) return nullptr;
    // The decoded bitmap is given away once, which leaves the source with only the file; a later
    // call decodes that again, on the calling thread.
    return mBitmap ? std::exchange(mBitmap, nullptr) : tryDecode(*mFile).bitmap;
}

void TextureSource::unpackBands(int levels, const BandSender& send) const {
    struct Slot {
        Bytes pixels;
        std::future<void> unpacked;
        bool damaged = false;

        // The worker writes into `pixels`, so it must be done before the members go, even when
        // `send` throws half way.
        ~Slot() {
            if (unpacked.valid()) unpacked.wait();
        }
    };
    const auto& bands = mLayout.bands;
    // The count is used below as an end index, so the layout must list the lower levels first.
    const auto count = static_cast<std::size_t>(std::ranges::count_if(
        bands, [levels](const texture_file::Band& band) { return band.level < levels; }));
    std::vector<Slot> slots(bandsInFlight());
    const auto start = [&](std::size_t index) {
        Slot& slot = slots[index % slots.size()];
        slot.pixels.resize(bands[index].size());
        slot.damaged = false;
        slot.unpacked = eventLoop().workers().run([&band = bands[index], &slot] {
            try {
                texture_file::unpack(band, slot.pixels);
            } catch (const DataError&) {
                std::ranges::fill(slot.pixels, 0);
                slot.damaged = true;
            }
        });
    };

    for (std::size_t index = 0; index < std::min(count, slots.size()); ++index) start(index);
    bool damaged = false;
    for (std::size_t index = 0; index < count; ++index) {
        Slot& slot = slots[index % slots.size()];
        slot.unpacked.get();
        damaged = damaged || slot.damaged;
        send(bands[index], slot.pixels.data());
        // The slot's pixels are overwritten, so this must follow `send`. With 4 slots and 10
        // bands, band 4 starts after band 0 is sent, and band 9 after band 5.
        if (index + slots.size() < count) start(index + slots.size());
    }
    if (damaged) trace("A texture is damaged; what cannot be unpacked is left out");
}

Texture::Texture(std::shared_ptr<TextureSource> source, Rect region, double scale, std::optional<Rect> frame)
    : mSource(std::move(source)),
      mRegion(region),
      mScale(scale),
      mFrame(frame.value_or(Rect{0, 0, region.width, region.height})) {}

TexturePtr Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, double scale, bool mipmaps) {
    return wholeOf(std::make_shared<TextureSource>(std::move(bitmap), mipmaps), scale);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale, bool mipmaps) {
    return fromBitmap(std::make_shared<const Bitmap>(std::move(bitmap)), scale, mipmaps);
}

TexturePtr Texture::fromFile(std::shared_ptr<const Bytes> file, double scale, bool mipmaps,
                             std::function<void(bool)> ready) {
    auto source = std::make_shared<TextureSource>(std::move(file), mipmaps);
    source->decode(std::move(ready));
    return wholeOf(std::move(source), scale);
}

TexturePtr Texture::subTexture(const Rect& part, double scale, std::optional<Rect> partFrame) const {
    // What the source holds of the whole picture, and of the part.
    const Rect held{-mFrame.x, -mFrame.y, mRegion.width, mRegion.height};
    const Rect shown = part.intersected(held);
    const Rect region{mRegion.x + shown.x - held.x, mRegion.y + shown.y - held.y, shown.width, shown.height};
    Rect frame{part.x - shown.x, part.y - shown.y, part.width, part.height};
    // `partFrame` counts from the corner of `part`, so it is moved to count from the corner of
    // `shown`.
    if (partFrame)
        frame = {frame.x + partFrame->x, frame.y + partFrame->y, partFrame->width, partFrame->height};
    return std::make_shared<Texture>(mSource, region, scale, frame);
}

}  // namespace platform
