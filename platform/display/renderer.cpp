/*
 * Draws a painter's batches with OpenGL ES 2 calls, through one shader program, one vertex buffer
 * and one index buffer. The constructor sets up and binds what stays the same between frames, and
 * render relies on finding it still bound. For each frame render sends all the vertices at once,
 * then draws batch by batch, and bind uploads a texture when a batch first needs it. Textures are
 * kept by the address of their source and freed at the start of a later frame once that source is
 * gone. The GL context has to be current during all of this, destruction included.
 */
#include "platform/display/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace platform {

namespace {

// Fixed slots, which makeProgram binds to the shader's names and pointAtVertices fills.
enum Attribute : GLuint { POSITION, COORDINATE, COLOR };

// Maps pixels, with y downwards, to clip space, with y upwards. For 800 by 600, pixelToClip is
// (2/800, -2/600), so pixel (0, 0) lands on (-1, 1) and (800, 600) on (1, -1).
constexpr const char* VERTEX_SHADER = R"(
    uniform vec2 pixelToClip;
    attribute vec2 position;
    attribute vec2 coordinate;
    attribute vec4 color;
    varying vec2 vCoordinate;
    varying vec4 vColor;
    void main() {
        gl_Position = vec4(position * pixelToClip + vec2(-1.0, 1.0), 0.0, 1.0);
        vCoordinate = coordinate;
        vColor = color;
    })";

// The bias picks the mipmap that is at least as fine as the screen, so that nothing is ever magnified.
constexpr const char* FRAGMENT_SHADER = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 vCoordinate;
    varying vec4 vColor;
    void main() {
        gl_FragColor = texture2D(picture, vCoordinate, -0.49) * vColor;
    })";

// Two triangles that share the edge from the top right to the bottom left corner, in the corner
// order that Painter::addQuad writes.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};

std::string glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // glGetString gives null on an error, from which no std::string may be made.
    return text ? reinterpret_cast<const char*>(text) : "";
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader for deletion while it is attached, so it lives as long as the
    // program needs it.
    glDeleteShader(shader);
}

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // A binding takes effect at the next link, so these must come before glLinkProgram.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, COORDINATE, "coordinate");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compilation is not checked separately: a shader that failed to compile makes the link fail
    // and ends up here.
    if (!linked) throw std::runtime_error("The graphics driver refuses the shaders: " + glText(GL_RENDERER));
    return program;
}

// Leaves the new buffer bound to its target; fillBuffer writes to whatever is bound there.
GLuint makeBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

template <class Element>
void fillBuffer(GLenum target, const std::vector<Element>& elements, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

// Indices count from the start of a batch, so one constant buffer serves them all: quad 1 has 4,
// 5, 6, 5, 7, 6. The largest index is 4096 * 4 - 1 = 16383, which fits GLushort; a higher
// MAX_QUADS_PER_BATCH must keep within 65535.
std::vector<GLushort> batchIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < Painter::MAX_QUADS_PER_BATCH; ++quad) {
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(quad * Painter::VERTICES_PER_QUAD + corner);
    }
    return indices;
}

void sendLevel(GLint level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

/// Not left to the driver, since a software rasteriser would first compile shaders for it.
void sendMipmaps(const Bitmap& larger, GLint level = 1) {
    // The chain has to go down to 1 by 1, or GL regards the texture as incomplete under a mipmap
    // filter and samples it as black.
    if (larger.width == 1 && larger.height == 1) return;
    const Bitmap half{texture_file::sideAt(larger.width, 1), texture_file::sideAt(larger.height, 1),
                      texture_file::halve(larger.width, larger.height, larger.pixels)};
    sendLevel(level, half);
    sendMipmaps(half, level + 1);
}

void pointAtVertices(std::size_t firstQuad) {
    using Vertex = Painter::Vertex;
    const auto describe = [&](Attribute attribute, GLint count, GLenum type, std::size_t member) {
        // Draw calls in ES 2 take no base vertex, so the attributes are pointed at the batch's
        // first vertex instead. With vertices of 20 bytes, firstQuad 10 starts at byte 800 and its
        // colours at 816. The offset refers to the buffer then bound to GL_ARRAY_BUFFER.
        const std::size_t offset = firstQuad * Painter::VERTICES_PER_QUAD * sizeof(Vertex) + member;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers.
        const auto* pointer = reinterpret_cast<const void*>(offset);
        // Only the colour bytes are normalised, from 0..255 to 0..1.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), pointer);
    };
    describe(POSITION, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(COORDINATE, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void setBlendMode(BlendMode mode) {
    if (mode == BlendMode::None) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor is GL_ONE because colours are already multiplied by their opacity;
    // GL_SRC_ALPHA would apply it twice.
    glBlendFunc(GL_ONE, mode == BlendMode::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void setClip(const Rect& clip, PixelSize framebuffer) {
    const auto pixel = [](double edge) { return static_cast<GLint>(std::lround(edge)); };
    // GL measures the scissor box from the bottom: in a framebuffer 600 high, a clip from y 100 to
    // 300 starts at 300. Edges are rounded, not sizes, so clips that share an edge neither overlap
    // nor leave a gap.
    glScissor(pixel(clip.x), framebuffer.height - pixel(clip.bottom()), pixel(clip.right()) - pixel(clip.x),
              pixel(clip.bottom()) - pixel(clip.y));
}

/// The colour of a frame's first batch when that is one plain quad over every pixel, as a scene's backdrop
/// is. Clearing to it gives the same picture, and spares a software rasteriser its largest quad.
std::optional<Color> backdropColor(const Painter& painter, PixelSize framebuffer) {
    if (painter.batches().empty()) return std::nullopt;
    const Painter::Batch& batch = painter.batches().front();
    // Blending must be off, since otherwise what lies beneath could show through and a clear would
    // differ.
    if (batch.source || batch.blendMode != BlendMode::None || batch.quadCount != 1) return std::nullopt;

    const auto& corners = painter.vertices();
    const Painter::Vertex& first = corners[0];
    const Rect covered =
        Rect{first.x, first.y, corners[1].x - first.x, corners[2].y - first.y}.intersected(batch.clip);
    const bool upright = corners[1].y == first.y && corners[2].x == first.x;
    // Coverage is decided at pixel centres, so for 800 by 600 it is enough to contain (0.5, 0.5)
    // and (799.5, 599.5).
    const Point lastPixel{framebuffer.width - 0.5, framebuffer.height - 0.5};
    if (!upright || !covered.contains({0.5, 0.5}) || !covered.contains(lastPixel)) return std::nullopt;
    return first.color[0] << 16 | first.color[1] << 8 | first.color[2];
}

void clear(Color color) {
    const auto channel = [](Color value) { return static_cast<GLfloat>(value & 0xFF) / 0xFF; };
    // glClear obeys the scissor test, and the last clip of the previous frame would confine it.
    // The test is switched on again here for the batches, which rely on it for their clips.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(channel(color >> 16), channel(color >> 8), channel(color), 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace

// Plain ES 2 allows mipmaps only for sides that are powers of two, unless the extension lifts that
// limit. The white pixel lets plain colour pass through the same shader as pictures, because
// multiplying by it changes nothing.
Renderer::Renderer()
    : mProgram(makeProgram()),
      mPixelToClip(glGetUniformLocation(mProgram, "pixelToClip")),
      mVertexBuffer(makeBuffer(GL_ARRAY_BUFFER)),
      mIndexBuffer(makeBuffer(GL_ELEMENT_ARRAY_BUFFER)),
      mMipmapsAnySize(!glText(GL_VERSION).starts_with("OpenGL ES 2") ||
                      glText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string::npos),
      mWhite(Texture::fromBitmap(Bitmap{1, 1, Bytes(Bitmap::CHANNELS, 0xFF)})->source()) {
    glUseProgram(mProgram);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIndices(), GL_STATIC_DRAW);
    for (const Attribute attribute : {POSITION, COORDINATE, COLOR}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    // The map holds bare GL names, which nothing else would release.
    for (const auto& [source, texture] : mTextures) glDeleteTextures(1, &texture.name);
    glDeleteBuffers(1, &mIndexBuffer);
    glDeleteBuffers(1, &mVertexBuffer);
    glDeleteProgram(mProgram);
}

std::string Renderer::driverInfo() {
    const std::string name = glText(GL_RENDERER);
    const bool software = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    return glText(GL_VERSION) + ", " + name + (software ? " (software)" : "");
}

void Renderer::render(const Painter& painter, PixelSize framebuffer, Color background) {
    // Has to come before any bind: the textures are found by address, and a new source may lie
    // where a dead one was.
    freeAbandonedTextures();
    glViewport(0, 0, framebuffer.width, framebuffer.height);
    glUniform2f(mPixelToClip, 2 / static_cast<GLfloat>(framebuffer.width),
                -2 / static_cast<GLfloat>(framebuffer.height));
    const std::optional<Color> backdrop = backdropColor(painter, framebuffer);
    clear(backdrop.value_or(background));
    // The whole frame is sent even when the first batch is skipped, so that firstQuad stays valid
    // for the others.
    fillBuffer(GL_ARRAY_BUFFER, painter.vertices(), GL_STREAM_DRAW);
    for (const Painter::Batch& batch : std::span(painter.batches()).subspan(backdrop ? 1 : 0))
        drawBatch(batch, framebuffer);
}

Bitmap Renderer::readPixels(PixelSize framebuffer) {
    Bitmap bitmap = Bitmap::blank(framebuffer.width, framebuffer.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL's rows run from the bottom up.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        // Swaps whole rows from the outside in; the middle row of an odd height stays where it is.
        std::swap_ranges(bitmap.at(0, top), bitmap.at(0, top + 1), bitmap.at(0, bottom));
    }
    return bitmap;
}

void Renderer::drawBatch(const Painter::Batch& batch, PixelSize framebuffer) {
    // A picture that cannot be uploaded yet is left out of this frame, and the rest is drawn
    // without it.
    if (!bind(batch.source ? *batch.source : *mWhite, batch.smoothing)) return;
    setBlendMode(batch.blendMode);
    setClip(batch.clip, framebuffer);
    pointAtVertices(batch.firstQuad);
    // The null pointer is an offset of zero into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDICES.size()),
                   GL_UNSIGNED_SHORT, nullptr);
}

bool Renderer::bind(TextureSource& source, Smoothing smoothing) {
    auto entry = mTextures.find(&source);
    if (entry == mTextures.end()) {
        const std::optional<GpuTexture> texture = upload(source);
        // Nothing is stored, so the next batch that needs this source tries again.
        if (!texture) return false;
        entry = mTextures.emplace(&source, *texture).first;
    }
    const GpuTexture& texture = entry->second;
    glBindTexture(GL_TEXTURE_2D, texture.name);

    // Sends just the changed rows: with top 40 and bottom 60, 20 rows from row 40. They go at full
    // width because ES 2 cannot skip pixels between rows in memory.
    if (const int top = source.mChangedTop, rows = source.mChangedBottom - top; rows > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, source.size().width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        source.takePixels()->at(0, top));
        // The smaller levels still show the old rows until they are made anew.
        if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }

    const bool smooth = smoothing == Smoothing::Bilinear;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    // Filters belong to the texture and not to the draw call, so they are set at each bind, as one
    // source may be drawn with either smoothing. A mipmap filter on a texture without mipmaps
    // would make it sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? mipmapFilter : filter);
    return true;
}

std::optional<Renderer::GpuTexture> Renderer::upload(TextureSource& source) const {
    const texture_file::Layout& layout = source.layout();
    const std::shared_ptr<const Bitmap> pixels = source.takePixels();
    // There are two ways to get the picture, a bitmap or the bands of a file; without a bitmap,
    // the bands must exist and be ready.
    if (!pixels && (layout.bands.empty() || !source.ready())) return std::nullopt;

    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    const PixelSize size = source.size();
    // 256 by 128 passes in any case, 300 by 128 only where mipmaps may have any size.
    const bool canHaveMipmaps = mMipmapsAnySize || (isPowerOfTwo(size.width) && isPowerOfTwo(size.height));
    GpuTexture texture{.source = source, .mipmaps = source.mipmaps() && canHaveMipmaps};

    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // ES 2 requires clamping for sides that are not powers of two, and it keeps the opposite edge
    // from bleeding in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The driver reads the filter to decide whether to make room for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (pixels) {
        sendLevel(0, *pixels);
        if (texture.mipmaps) sendMipmaps(*pixels);
    } else {
        // Without mipmaps only the full size is sent.
        sendBands(source, texture.mipmaps ? layout.levels : 1);
    }
    return texture;
}

void Renderer::sendBands(const TextureSource& source, int levels) {
    const PixelSize size = source.size();
    for (int level = 0; level < levels; ++level) {
        // The null pointer reserves the level without filling it. Every level needs its storage
        // first, since glTexSubImage2D below can only write into an existing one.
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, texture_file::sideAt(size.width, level),
                     texture_file::sideAt(size.height, level), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    source.unpackBands(levels, [](const texture_file::Band& band, const std::uint8_t* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.width, band.rows, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels);
    });
}

void Renderer::freeAbandonedTextures() {
    std::erase_if(mTextures, [](const auto& entry) {
        const GpuTexture& texture = entry.second;
        // The name is deleted before the entry that holds it is erased.
        if (!texture.source.alive()) glDeleteTextures(1, &texture.name);
        return !texture.source.alive();
    });
}

}  // namespace platform
