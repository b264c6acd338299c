/*
 * Creates, fills and deletes one GL texture, whose name stays 0 until initWithData runs with a
 * current context. The other GL calls test that name, so they do nothing on a texture that has
 * only a size.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace engine {

Texture2D::~Texture2D() {
    // The cache still lists this object by key, so it is told before the memory goes.
    if (removedFromCache_) TextureCache::getInstance().textureDestroyed(this);
    if (name_) glDeleteTextures(1, &name_);
}

bool Texture2D::initWithImage(const Image& image) {
    if (image.empty()) {
        QV_LOGE("Texture2D: empty image");
        return false;
    }
    return initWithData(image.data().data(), image.width(), image.height());
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height) {
    if (!hasCurrentGLContext()) {
        if (width <= 0 || height <= 0) {
            QV_LOGE("Texture2D: bad size %dx%d", width, height);
            return false;
        }
        width_ = width;
        height_ = height;
        return true;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        QV_LOGE("Texture2D: bad size %dx%d (maximum %d)", width, height, maxSize);
        return false;
    }
    // A second init keeps the name and replaces the storage.
    if (!name_) glGenTextures(1, &name_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There are no mipmaps, and GL's default minifying filter would need them; clamping lets ES 2
    // sample sizes that aren't powers of two. A new init resets the filters, so setAntiAlias
    // belongs after it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    width_ = width;
    height_ = height;
    return true;
}

void Texture2D::setAntiAlias(bool on) {
    if (!name_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    GLint filter = on ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture2D::updateRegion(int x, int y, int width, int height, const uint8_t* rgba) {
    // A rectangle that doesn't fit is dropped whole, not clipped: x 60 with width 8 on a 64-pixel
    // texture changes nothing.
    if (!name_ || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace engine
