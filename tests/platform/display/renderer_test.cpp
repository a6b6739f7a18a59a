/*
 * Renders small scenes to bitmaps and compares single pixels with colours worked out by hand. The
 * helpers build one tiny picture, half white and half blue, either as a PNG or as a texture file,
 * and wrap it in an atlas; the RendererTest cases run once for each kind, so both loading paths
 * must give the same pixels. The remaining tests cover full-frame quads, text, JPEG decoding and
 * what happens to damaged files. A TestStage has to start its engine before anything is added to
 * root.
 */
#include <gtest/gtest.h>

#include "platform/data/texture_file.h"
#include "platform/display/texture_atlas.h"
#include "platform/runtime/files.h"
#include "tests/support/stage/test_stage.h"

namespace test {
namespace {

// Used as both the stage width and the render width, so one unit is one pixel and coordinates can
// be read straight from the bitmap.
constexpr int WIDTH = 320;

// Packs red, green and blue as 0xRRGGBB and ignores opacity.
Color colorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = bitmap.at(x, y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

enum class FileKind { Picture, Texture };

std::shared_ptr<const Bytes> shared(Bytes file) {
    return std::make_shared<const Bytes>(std::move(file));
}

/// A file of 8 x 4 pixels: the left half is white and the right half blue.
Bytes twoColorFile(FileKind kind = FileKind::Picture) {
    // Starts as opaque white; clearing red and green in columns 4 to 7 then leaves pure blue.
    Bitmap bitmap{8, 4, Bytes(8 * 4 * Bitmap::CHANNELS, 0xFF)};
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) bitmap.at(x, y)[0] = bitmap.at(x, y)[1] = 0;
    }
    if (kind == FileKind::Texture) return texture_file::pack(bitmap.width, bitmap.height, bitmap.pixels, 1);
    // The folder has to exist until the file has been read. The return value is built before
    // locals are destroyed, so this order holds.
    const TempFolder folder;
    savePng(bitmap, folder / "picture.png");
    return readFile(folder / "picture.png");
}

// Sizes are pixels / density * 10, so at density 2 each pixel is 5 units wide and a 4 x 4 part
// measures 20 x 20.
TextureAtlas atlasOf(const std::string& pictures, FileKind kind = FileKind::Picture) {
    return {Texture::fromFile(shared(twoColorFile(kind)), 1, true, {}),
            parseXml("<TextureAtlas density='2'>" + pictures + "</TextureAtlas>"), 10};
}

/// The two halves of `twoColorFile`, "white" and "blue".
TextureAtlas halvesOf(FileKind kind) {
    return atlasOf(
        "<SubTexture name='white' width='4' height='4'/><SubTexture name='blue' x='4' width='4' height='4'/>",
        kind);
}

class RendererTest : public testing::TestWithParam<FileKind> {};

// The function gives each run a readable suffix in place of a number.
INSTANTIATE_TEST_SUITE_P(FromEitherFile, RendererTest, testing::Values(FileKind::Picture, FileKind::Texture),
                         [](const auto& info) {
                             return info.param == FileKind::Picture ? "Picture" : "Texture";
                         });

TEST_P(RendererTest, DrawsTintOpacityBlendingAndClipsAndSurvivesALostContext) {
    TestStage device;
    Sprite& root = device.startEngine(WIDTH);
    const TextureAtlas atlas = halvesOf(GetParam());
    // This dark green backdrop shows wherever a square is transparent or clipped.
    root.add<Quad>(WIDTH, 100, 0x004000);
    root.add<Image>(atlas.getTexture("white"))->color = 0xFF8000;
    root.add<Image>(atlas.getTexture("blue"))->x = 20;
    const auto faint = root.add<Quad>(20, 20, WHITE);
    faint->x = 40;
    // Over the backdrop this gives 0.2 * 255 = 51 (0x33) in red and blue, and 51 + 0.8 * 64 = 102
    // (0x66) in green.
    faint->alpha = 0.2;
    const auto glow = root.add<Quad>(20, 20, 0x102030);
    glow->x = 60;
    // Channels are summed: 0x102030 + 0x004000 = 0x106030.
    glow->blendMode = BlendMode::Add;
    const auto window = root.add<Sprite>();
    window->x = 80;
    window->clipRect = Rect{0, 0, 20, 20};
    // Larger than the clip, so the clip alone sets the visible edge.
    window->add<Quad>(100, 100, 0xFF0000);

    const Bitmap frame = device.render(WIDTH);
    const Color expected[] = {0xFF8000, 0x0000FF, 0x336633, 0x106030, 0xFF0000, 0x004000};
    // The squares are 20 wide and stand side by side, so 10 + 20 * i is the middle column of each.
    // The last sample falls on bare backdrop.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(colorAt(frame, 10 + 20 * i, 10), expected[i]) << "square " << i;
    // Row 21 lies just below the 20-unit clip, and in the next check just below the first picture.
    EXPECT_EQ(colorAt(frame, 90, 21), 0x004000u);
    EXPECT_EQ(colorAt(frame, 10, 21), 0x004000u);

    device.loseContext();
    // After the context is lost, everything on the graphics side has to be built again, and the
    // frame must match to the last byte.
    EXPECT_TRUE(device.render().pixels == frame.pixels);
}

TEST_P(RendererTest, AShrunkenPictureShowsTheMeanOfItsPixels) {
    TestStage device;
    device.startEngine(WIDTH)
        .add<Image>(Texture::fromFile(shared(twoColorFile(GetParam())), 8, true, {}))
        ->setSize(1, 1);
    device.settle();
    // Half the pixels are white and half blue, so red and green average 127.5, rounded to 0x80,
    // while blue stays 0xFF. Picking a single source pixel would give pure white or pure blue.
    EXPECT_EQ(colorAt(device.render(WIDTH), 0, 0), 0x8080FFu);
}

TEST_P(RendererTest, ATrimmedPictureKeepsItsPlaceAndSizeAndItsParts) {
    TestStage device;
    Sprite& root = device.startEngine(WIDTH);
    // The blue half of the file, with a transparent edge around it that the atlas left out.
    const TextureAtlas atlas = atlasOf(
        "<SubTexture name='blue' x='4' width='4' height='4' frameX='-4' frameY='-2' frameWidth='12' "
        "frameHeight='8'/>",
        GetParam());
    root.add<Quad>(WIDTH, 200, 0x004000);
    const auto whole = root.add<Image>(atlas.getTexture("blue"));
    // The size comes from the frame, not the stored pixels: 12 * 5 = 60 by 8 * 5 = 40. The
    // negative frame offsets place the blue part at x 20 to 40 and y 10 to 30.
    EXPECT_EQ(whole->width(), 60);
    EXPECT_EQ(whole->height(), 40);
    const auto half = root.add<Image>(atlas.getTexture("blue"));
    half->y = 50;
    // The part is measured against the whole frame, transparent edge included. Its left half is 6
    // pixels stretched over 60 units, so blue, from pixel 4 on, covers x 40 to 60. With y = 50 it
    // covers rows 60 to 80.
    half->texturePart = {0, 0, 0.5, 1};

    const Bitmap frame = device.render(WIDTH);
    // The first four points test the whole picture and its edges on three sides; the last three
    // test the half picture.
    const struct {
        int x, y;
        Color color;
    } expected[] = {
        {10, 20, 0x004000}, {30, 5, 0x004000},  {30, 20, 0x0000FF}, {50, 20, 0x004000},
        {30, 70, 0x004000}, {50, 70, 0x0000FF}, {50, 85, 0x004000},
    };
    for (const auto& [x, y, color] : expected) EXPECT_EQ(colorAt(frame, x, y), color) << x << ", " << y;
}

TEST(Drawing, AnOpaqueQuadFillsTheFrameOnlyAsFarAsItReaches) {
    TestStage device;
    const auto backdrop = device.startEngine(WIDTH).add<Quad>(WIDTH, 2 * WIDTH, 0x102030);
    backdrop->blendMode = BlendMode::None;
    EXPECT_EQ(colorAt(device.render(WIDTH), WIDTH - 1, 0), 0x102030u);
    // Moved one unit left, the quad leaves the last column uncovered. Filling the whole frame with
    // its colour would now be wrong.
    backdrop->x = -1;
    const Bitmap frame = device.render();
    EXPECT_EQ(colorAt(frame, WIDTH - 2, 0), 0x102030u);
    EXPECT_NE(colorAt(frame, WIDTH - 1, 0), 0x102030u);
}

TEST(Drawing, DrawsTextOfEveryScriptInsideItsBox) {
    TestStage device;
    Sprite& root = device.startEngine(WIDTH);
    root.add<Quad>(WIDTH, 200, WHITE);
    // The box covers x 50 to 150 and y 50 to 80.
    const auto field = root.add<TextField>(100, 30, "", "", 24, BLACK);
    field->moveTo(50, 50);

    for (const char* text : {"Türkçe ğış", "Русский язык", "日本語と한국어"}) {
        // One field is reused, so leftovers of the previous text would also be counted.
        field->setText(text);
        const Bitmap frame = device.render(WIDTH);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // Text is black on white, so one channel is enough to tell a dark pixel.
                if (*frame.at(x, y) < 0x80)
                    ++(field->bounds().contains({1.0 * x, 1.0 * y}) ? inside : outside);
            }
        }
        // The lower bound proves that glyphs were drawn; an empty box would satisfy the next check
        // alone.
        EXPECT_GT(inside, 100) << text;
        EXPECT_EQ(outside, 0) << text;
    }
}

Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    // Takes two digits at a time. A single digit left at the end is dropped, and empty text gives
    // no bytes.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Pictures, JpegsDecodeInColourAndInGrey) {
    // 16 x 8 pixels, white on the left and blue on the right; then the same in grey.
    const Bytes colour = fromHex(
        "ffd8ffe000104a46494600010100000100010000ffdb0043000201010101010201010102020202020403020202020504"
        "040304060506060605060606070908060709070606080b08090a0a0a0a0a06080b0c0b0a0c090a0a0affdb0043010202"
        "02020202050303050a0706070a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a"
        "0a0a0a0a0a0a0a0a0a0a0a0a0a0affc00011080008001003011100021101031101ffc400150001010000000000000000"
        "000000000000090affc40014100100000000000000000000000000000000ffc400160101010100000000000000000000"
        "000000000709ffc40014110100000000000000000000000000000000ffda000c03010002110311003f007f010eedfc4a"
        "dfffd9");
    const Bytes grey = fromHex(
        "ffd8ffe000104a46494600010100000100010000ffdb0043000201010101010201010102020202020403020202020504"
        "040304060506060605060606070908060709070606080b08090a0a0a0a0a06080b0c0b0a0c090a0a0affc0000b080008"
        "001001011100ffc400150001010000000000000000000000000000090affc40014100100000000000000000000000000"
        "000000ffda0008010100003f007f1096ffd9");
    // JPEG is lossy, so each channel may be off by up to 8.
    const auto near = [](const Bitmap& bitmap, int x, int y, std::array<int, 4> expected) {
        for (std::size_t channel = 0; channel < expected.size(); ++channel) {
            EXPECT_NEAR(bitmap.at(x, y)[channel], expected[channel], 8) << x << ", " << y << ": " << channel;
        }
    };
    const Bitmap inColour = decodeImage(colour);
    ASSERT_EQ((PixelSize{inColour.width, inColour.height}), (PixelSize{16, 8}));
    near(inColour, 2, 3, {255, 255, 255, 255});
    near(inColour, 13, 4, {0, 0, 255, 255});
    const Bitmap inGrey = decodeImage(grey);
    // A grey picture is also expanded to four channels per pixel, so both bitmaps have the same
    // size in bytes.
    ASSERT_EQ(inGrey.pixels.size(), inColour.pixels.size());
    // The single grey value is repeated in red, green and blue, with full opacity.
    near(inGrey, 13, 4, {18, 18, 18, 255});
}

TEST(Pictures, DamagedOnesGiveAnError) {
    const Bytes sound = twoColorFile();
    Bytes huge = sound;
    // A PNG keeps its width in bytes 16 to 19, highest byte first. This turns 8 into 0x00100008,
    // over a million pixels.
    huge[17] = 0x10;
    const Bytes cutShort(sound.begin(), sound.end() - 30);
    // Has a start, a frame header and an end, but no picture data between them.
    const Bytes jpegWithoutPicture = {0xFF, 0xD8, 0xFF, 0xC0, 0,    11, 8,    0,   8,
                                      0,    16,   1,    1,    0x11, 0,  0xFF, 0xD9};
    for (const Bytes& file :
         {Bytes{}, Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0}, huge, cutShort, jpegWithoutPicture}) {
        EXPECT_THROW(decodeImage(file), DataError);
    }

    TestStage device;
    // Empty until the callback runs, so a callback that never comes fails the check as well.
    std::optional<bool> verdict;
    const TexturePtr texture =
        Texture::fromFile(shared(cutShort), 1, false, [&](bool isSound) { verdict = isSound; });
    device.settle();
    EXPECT_EQ(verdict, false);
    // The part would end at 6 + 4 = 10, beyond the file's 8 columns.
    EXPECT_THROW(atlasOf("<SubTexture name='outside' x='6' width='4' height='4'/>"), DataError);
    // The picture starts 1 pixel into its frame and is 4 wide, so it would need 5 of the frame's 4
    // columns.
    EXPECT_THROW(atlasOf("<SubTexture name='loose' width='4' height='4' frameX='-1' frameWidth='4' "
                         "frameHeight='4'/>"),
                 DataError);
}

TEST(Pictures, ADamagedBandOfATextureFileIsLeftOutAndTheRestDrawn) {
    Bytes file = twoColorFile(FileKind::Texture);
    const texture_file::Layout layout = texture_file::readLayout(file);
    // The first band is all of the full size; its last byte belongs to its checksum.
    file[layout.bands[0].packed.data() + layout.bands[0].packed.size() - 1 - file.data()] ^= 0x5A;

    TestStage device;
    Sprite& root = device.startEngine(WIDTH);
    root.add<Quad>(WIDTH, 100, 0x004000);
    std::optional<bool> verdict;
    root.add<Image>(Texture::fromFile(shared(file), 1, false, [&](bool isSound) { verdict = isSound; }));
    device.settle();
    // Losing one band still counts as a sound file, unlike the PNG that was cut short above.
    EXPECT_EQ(verdict, true);
    const Bitmap frame = device.render(WIDTH);
    // The missing band is transparent, so the backdrop shows through inside the picture's area.
    EXPECT_EQ(colorAt(frame, 2, 2), 0x004000u);
}

}  // namespace
}  // namespace test
