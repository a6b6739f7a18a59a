#include "platform/display/texture.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace platform {

namespace {

struct Decoding {
    std::shared_ptr<const Bitmap> bitmap;
    std::string error;
};

Decoding tryDecode(const Bytes& file) {
    try {
        return {.bitmap = std::make_shared<Bitmap>(decodeImage(file))};
    } catch (const DataError& error) {
        return {.error = error.what()};
    }
}

TexturePtr wholeOf(std::shared_ptr<TextureSource> source, double scale) {
    const Rect whole{0, 0, static_cast<double>(source->size().width),
                     static_cast<double>(source->size().height)};
    return std::make_shared<Texture>(std::move(source), whole, scale);
}

}  // namespace

TextureSource::TextureSource(std::shared_ptr<const Bitmap> bitmap, bool mipmaps)
    : mSize{bitmap->width, bitmap->height}, mMipmaps(mipmaps), mBitmap(std::move(bitmap)) {}

TextureSource::TextureSource(Bytes file, bool mipmaps)
    : mSize(measureImage(file)), mMipmaps(mipmaps), mFile(std::make_shared<Bytes>(std::move(file))) {}

void TextureSource::decode(std::function<void(bool)> done) {
    mState = State::Decoding;
    const auto result = std::make_shared<Decoding>();
    eventLoop().runInBackground(
        *this, [file = mFile, result] { *result = tryDecode(*file); },
        [this, result, done = std::move(done)] {
            mBitmap = std::move(result->bitmap);
            mState = mBitmap ? State::Ready : State::Damaged;
            if (!mBitmap) trace(result->error);
            if (done) done(mState == State::Ready);
        });
}

void TextureSource::invalidateRows(int top, int bottom) {
    mChangedTop = mChangedBottom > mChangedTop ? std::min(mChangedTop, top) : top;
    mChangedBottom = std::max(mChangedBottom, bottom);
}

std::shared_ptr<const Bitmap> TextureSource::takePixels() {
    mChangedTop = mChangedBottom = 0;
    if (!mFile) return mBitmap;
    if (mState != State::Ready) return nullptr;
    return mBitmap ? std::exchange(mBitmap, nullptr) : tryDecode(*mFile).bitmap;
}

Texture::Texture(std::shared_ptr<TextureSource> source, Rect region, double scale)
    : mSource(std::move(source)), mRegion(region), mScale(scale) {}

TexturePtr Texture::fromBitmap(std::shared_ptr<const Bitmap> bitmap, double scale, bool mipmaps) {
    return wholeOf(std::make_shared<TextureSource>(std::move(bitmap), mipmaps), scale);
}

TexturePtr Texture::fromBitmap(Bitmap bitmap, double scale, bool mipmaps) {
    return fromBitmap(std::make_shared<const Bitmap>(std::move(bitmap)), scale, mipmaps);
}

TexturePtr Texture::fromFile(Bytes file, double scale, bool mipmaps, std::function<void(bool)> ready) {
    auto source = std::make_shared<TextureSource>(std::move(file), mipmaps);
    source->decode(std::move(ready));
    return wholeOf(std::move(source), scale);
}

TexturePtr Texture::subTexture(const Rect& region, double scale) const {
    const Rect placed{mRegion.x + region.x, mRegion.y + region.y, region.width, region.height};
    return std::make_shared<Texture>(mSource, placed, scale);
}

}  // namespace platform
