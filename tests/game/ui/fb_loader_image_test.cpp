/*
 * Checks which picture address a player leads to and that no picture appears for the wrong player.
 * The fake web notes an address at once and answers 100 ms later, so a wait of 200 ms sees the
 * picture and a wait of 50 ms catches it under way.
 */
#include "game/ui/fb_loader_image.h"

#include "game/config/config.h"
#include "platform/net/http.h"
#include "platform/runtime/files.h"
#include "tests/game/ui/widget_fixture.h"

namespace test {
namespace {

/// A web on which every address holds the game's icon, a tenth of a second away.
class PictureWeb final : public HttpTransport {
public:
    void send(const Owner& owner, HttpRequest request, HttpCallback callback) override {
        urls.push_back(request.url);
        setTimeout(owner, 100ms,
                   [callback] { callback({.status = 200, .body = readFile(assetPath("icon.png"))}); });
    }

    std::vector<std::string> urls;
};

class AvatarTest : public WidgetTest {
protected:
    // The members, image among them, are built before this body provides the web. That works as
    // long as the image asks for nothing until show() is called.
    AvatarTest() {
        stage.runtime().provide<HttpTransport>(web);
        Config::SOCIAL_PICTURE_HOST = "http://social.test";
        Config::AVATAR_HOST = "http://avatar.test";
    }

    void show(VO_Player player) { image->setPlayerImage(std::make_shared<VO_Player>(std::move(player))); }
    bool showsPlaceholder() const { return image->texture() == commonTexture("avator"); }

    std::shared_ptr<PictureWeb> web = std::make_shared<PictureWeb>();
    std::shared_ptr<FBLoaderImage> image = root.add<FBLoaderImage>();
};

TEST_F(AvatarTest, TheAddressComesFromTheSocialIdOrElseTheEmail) {
    // Four players give two addresses: the social id wins over the email and is escaped, a player
    // with neither asks for nothing, and an email asks for nothing once AVATAR_HOST is empty.
    for (const VO_Player& player : {VO_Player{.fb_id = "7/../x?y", .email = "abc"}, {.email = "abc"}, {}}) {
        show(player);
        stage.wait(200ms);
    }
    Config::AVATAR_HOST.clear();
    show({.email = "other"});
    stage.wait(200ms);

    EXPECT_THAT(web->urls,
                testing::ElementsAre(
                    "http://social.test/7%2F..%2Fx%3Fy/picture?width=96&height=96",
                    "http://avatar.test/avatar/900150983cd24fb0d6963f7d28e17f72?size=64&rating=r&d=mm"));
}

TEST_F(AvatarTest, APictureKeepsTheSizeAndNeverShowsForAnotherPlayer) {
    show({.fb_id = "1"});
    stage.wait(200ms);
    EXPECT_FALSE(showsPlaceholder());
    EXPECT_EQ(image->width(), 50);

    show({.fb_id = "2"});
    EXPECT_TRUE(showsPlaceholder());
    stage.wait(50ms);
    // The answer for player 2 is due 50 ms after this call and must be dropped.
    image->setPlayerImage(nullptr);
    stage.wait(200ms);
    EXPECT_TRUE(showsPlaceholder());

    // There is no wait here: the picture must still be at hand from its first showing.
    show({.fb_id = "1"});
    EXPECT_FALSE(showsPlaceholder());
}

}  // namespace
}  // namespace test
