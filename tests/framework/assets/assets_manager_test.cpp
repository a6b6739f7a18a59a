/*
 * Exercises asset loading from preload to release, then images fetched over HTTP. Assets are kept
 * behind static calls, so what one load leaves in place is visible to the next, and the tests
 * compare successive loads to tell a held asset from one read again. Lookups follow a preload and
 * a wait on the stage, because results are delivered through a callback. The web image test swaps
 * in a transport that answers late from local files, which lets one request overtake another.
 */
#include "framework/assets/assets_manager.h"

#include "framework/gpu/ui/loader_image.h"
#include "platform/data/xml.h"
#include "platform/runtime/files.h"
#include "tests/support/application/small_application.h"

namespace test {
namespace {

using namespace testing;

struct Assets : ApplicationTest {
    void load(const Resources& files) {
        // Counted rather than flagged: the callback must run exactly once for a whole list, even
        // when some of its entries fail.
        int calls = 0;
        AssetsManager::preload(owner, files, [&] { ++calls; });
        stage->wait(100ms);
        EXPECT_EQ(calls, 1);
    }

    static std::string text(std::string_view name) {
        const auto bytes = AssetsManager::getAsset<Bytes>(name);
        return bytes ? std::string(asText(*bytes)) : "none";
    }

    Owner owner;
};

TEST_F(Assets, EachKindIsReadAsItselfAndAFailureIsPassedOver) {
    // "forced" is read as a bitmap in spite of its .atf ending because its type says so. "missing"
    // and "nowhere" cannot be loaded, yet `load` still expects its one callback.
    load({{.name = "picture", .url = "splash.png"},
          {.name = "forced", .url = "game.atf", .type = "image"},
          {.name = "missing", .url = "missing.pak"},
          {.name = "xml", .url = "game.xml"},
          {.name = "raw", .url = "start.data", .refresh = true},
          {.name = "nowhere"}});
    EXPECT_TRUE(AssetsManager::getAsset<Bitmap>("forced"));
    EXPECT_TRUE(AssetsManager::getAsset<XmlElement>("xml"));
    EXPECT_EQ(text("raw"), "first");
    EXPECT_EQ(text("missing"), "none");
    EXPECT_THAT(stage->log(), HasSubstr("error occured with missing"));

    AssetsManager::scaleFactor = 2;
    EXPECT_EQ(AssetsManager::getTexture("picture")->width(), 16);
    // Once a texture has been asked for, the bitmap answers to "picture-bmp" and no longer to
    // "picture".
    EXPECT_FALSE(AssetsManager::getAsset<Bitmap>("picture"));
    EXPECT_TRUE(AssetsManager::getAsset<Bitmap>("picture-bmp"));
    EXPECT_FALSE(AssetsManager::getTexture("xml"));
}

TEST_F(Assets, AFileIsHeldUntilItIsUnloadedAsClean) {
    // Both names read the same file and differ only in `clean`, so rewriting the file shows which
    // one was held.
    const Resources files{{.name = "kept", .url = "start.data", .clean = false},
                          {.name = "dropped", .url = "start.data"}};
    load(files);
    assets.write("start.data", "second");
    // Even with `refresh` set, the held bytes stay: "kept" still reads "first" at the end.
    load({{.name = "kept", .url = "start.data", .refresh = true}});
    AssetsManager::unload(files);
    EXPECT_EQ(text("dropped"), "none");
    load(files);
    EXPECT_EQ(text("kept"), "first");
    EXPECT_EQ(text("dropped"), "second");
}

TEST_F(Assets, AnAtlasCachesItsPicturesAndCanBeLoadedAgainAfterItsRelease) {
    const Resources files = atlasFiles("GAME", "game");
    load(files);
    int calls = 0;
    const auto count = [&](const TexturePtr&) { ++calls; };
    // The callback runs only for the lookup that makes the picture; the second one returns the
    // cached texture without it.
    const TexturePtr dot = AssetsManager::getTexture("dot", "GAME", false, count);
    EXPECT_EQ(AssetsManager::getTexture("dot", "GAME", false, count), dot);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AssetsManager::getTexture("absent", "GAME"));
    EXPECT_THAT(stage->log(), HasSubstr("absent"));
    EXPECT_THAT([] { AssetsManager::getTextureAtlas("HELP"); },
                ThrowsMessage<DataError>(StrEq("The xml is not valid for texture atlas <HELP>")));

    AssetsManager::cleanTextureAtlas("GAME");
    load(files);
    // `dot` still holds the old texture, so its address cannot be reused and a different pointer
    // proves a new one.
    EXPECT_THAT(AssetsManager::getTexture("dot", "GAME"), AllOf(NotNull(), Ne(dot)));
}

/// Serves the test's picture under every address but two.
struct PictureSite : HttpTransport {
    void send(const Owner& owner, HttpRequest request, HttpCallback callback) override {
        // A "missing" address still carries a picture as its body, so only the status can get it
        // rejected; "junk" has a good status and unusable bytes.
        HttpResponse response{.status = request.url.ends_with("missing") ? 404 : 200};
        response.body = readFile(assetPath(request.url.ends_with("junk") ? "start.data" : "splash.png"));
        setTimeout(owner, 50ms, [callback, response] { callback(response); });
    }
};

TEST_F(Assets, AWebImageReplacesThePlaceholderOnlyWhenItIsTheOneStillWanted) {
    stage->runtime().provide<HttpTransport>(std::make_shared<PictureSite>());
    const TexturePtr placeholder = Texture::fromBitmap(Bitmap::blank(4, 4));
    const auto image = std::make_shared<LoaderImage>(placeholder);
    // Each address supersedes "face" before its answer arrives. The 200 ms wait outlasts the 50 ms
    // delay, so a stale answer would show.
    for (const char* url : {"http://127.0.0.1/missing", "http://127.0.0.1/junk", ""}) {
        image->load("http://127.0.0.1/face");
        image->load(url);
        stage->wait(200ms);
        EXPECT_EQ(image->texture(), placeholder) << url;
    }

    image->load("http://127.0.0.1/face");
    stage->wait(200ms);
    EXPECT_NE(image->texture(), placeholder);
    EXPECT_EQ(image->width(), 4);

    const auto second = std::make_shared<LoaderImage>(placeholder);
    second->load("http://127.0.0.1/face");
    // There is no wait before this check, so the second image must get the already loaded texture
    // at once.
    EXPECT_EQ(second->texture(), image->texture());
}

}  // namespace
}  // namespace test
