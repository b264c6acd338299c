/*
 * Turns a UTF-8 string and a glyph source (FreeType atlas, bitmap font or grid of cells) into
 * textured quads, grouped by pass and by texture page. A setter that affects layout stores its
 * value and calls markDirty, which runs updateContent at once: the code points are measured
 * through metricsOf, laid out, given a content size and turned into node-space quads by
 * rebuildQuads. draw then only transforms and colours those quads and submits one command per
 * non-empty page. Letters handed out by getLetter become child sprites and leave the fill pass,
 * while their shadow and outline stay with the label. Setting a font drops these sprites, because
 * they hold a texture and rectangle of the previous one.
 */
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/FileUtils.h"
#include "engine/render/BMFont.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PathParts.h"
#include "engine/render/QuadGeometry.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SystemFonts.h"
#include "engine/render/TextureCache.h"

namespace engine {

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleasedWith<Label>([&](Label& l) {
        if (!l.init() || !l.setTTFFont(fontFile, fontSize, 0, Kind::TTF)) return false;
        l.hAlign_ = hAlign;
        l.vAlign_ = vAlign;
        l.dimensions_ = dimensions;
        l.setString(text);
        return true;
    });
}

// The line width becomes a box of height 0, so the text grows downwards as it wraps. A negative
// maxLineWidth is clamped to 0, which means no wrapping.
Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign, int maxLineWidth) {
    return createAutoreleasedWith<Label>([&](Label& l) {
        if (!l.init() || !l.setTTFConfig(config)) return false;
        l.hAlign_ = hAlign;
        l.dimensions_ = Size(static_cast<float>(std::max(0, maxLineWidth)), 0);
        l.setString(text);
        return true;
    });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createAutoreleasedWith<Label>([&](Label& l) {
        if (!l.init()) return false;
        l.systemFontName_ = fontName;
        // The name is resolved to a font file first; from there on the label works like a TrueType
        // one, and only the kind tells them apart.
        if (!l.setTTFFont(systemFontFile(fontName), fontSize, 0, Kind::SystemFont)) return false;
        l.hAlign_ = hAlign;
        l.vAlign_ = vAlign;
        l.dimensions_ = dimensions;
        l.setString(text);
        return true;
    });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                               int maxLineWidth) {
    return createAutoreleasedWith<Label>([&](Label& l) {
        if (!l.init() || !l.setBMFontFilePath(fntFile)) return false;
        l.hAlign_ = hAlign;
        l.dimensions_ = Size(static_cast<float>(std::max(0, maxLineWidth)), 0);
        l.setString(text);
        return true;
    });
}

// Takes no text: the label starts empty and measures its cells once setString is called.
Label* Label::createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    return createAutoreleasedWith<Label>(
        [&](Label& l) { return l.init() && l.setCharMap(charMapFile, itemWidth, itemHeight, startCharMap); });
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Letter sprites are children, so cascading is what makes them fade with the label; getLetter
    // relies on it and sets only the text colour's own alpha.
    setCascadeOpacityEnabled(true);
    return true;
}

// Common path of TrueType and system fonts. The checks and the fill atlas come before any field
// changes, so a missing or unreadable file returns false with the previous font still in use.
bool Label::setTTFFont(const std::string& file, float size, int outline, Kind kind) {
    if (file.empty() || FileUtils::getInstance().fullPathForFilename(file).empty()) {
        QV_LOGW("Label: font file %s is missing", file.c_str());
        return false;
    }
    FontAtlas* atlas = FontAtlasCache::getInstance().atlas(file, size, 0);
    if (!atlas) return false;
    // The ring has an atlas of its own beside the plain one. If it cannot be made, the label still
    // gets its font, with outlineWidth_ 0 and so no margin.
    FontAtlas* outlined = outline > 0 ? FontAtlasCache::getInstance().atlas(file, size, outline) : nullptr;
    removeLetters();
    kind_ = kind;
    fontFile_ = file;
    fontSize_ = size;
    ttf_ = TTFConfig{file, size, outline};
    atlas_ = atlas;
    outlineAtlas_ = outlined;
    outlineWidth_ = outlined ? outline : 0;
    // Clearing the other sources matters because metricsOf and pageTexture pick the source by
    // which pointer is set, not by kind_.
    bmfont_.reset();
    pageFrame_.reset();
    charMap_.reset();
    markDirty();
    return true;
}

bool Label::setTTFConfig(const TTFConfig& config) {
    return setTTFFont(config.fontFilePath, config.fontSize, config.outlineSize, Kind::TTF);
}

// Looks the font up before touching the label, so a failure keeps the old font. Bitmap fonts have
// no ring atlas, hence the outline width, and with it the margin, returns to 0.
bool Label::setBMFontFilePath(const std::string& fntFile) {
    BMFont* font = BMFont::get(fntFile);
    if (!font) return false;
    removeLetters();
    kind_ = Kind::BMFont;
    fontFile_ = fntFile;
    fontSize_ = static_cast<float>(font->config.fontSize);
    bmfont_ = font;
    pageFrame_.reset();
    atlas_.reset();
    outlineAtlas_.reset();
    outlineWidth_ = 0;
    charMap_.reset();
    markDirty();
    return true;
}

namespace {

// Whether every glyph cell of the font lies inside the frame.
bool holdsGlyphs(const SpriteFrame& frame, const BMFontConfiguration& config) {
    // Glyph cells are relative to the frame's corner, so only the frame's size counts here, not
    // its place on the sheet. A cell at x 50 of width 14 needs a frame at least 64 wide.
    const Rect& area = frame.getRect();
    return std::all_of(config.glyphs.begin(), config.glyphs.end(), [&](const auto& entry) {
        const BMFontGlyph& g = entry.second;
        return g.x >= 0 && g.y >= 0 && static_cast<float>(g.x + g.width) <= area.size.width &&
               static_cast<float>(g.y + g.height) <= area.size.height;
    });
}

}  // namespace

bool Label::drawPageFromSheet() {
    SpriteFrame* frame = nullptr;
    // Fonts of several pages keep their own pictures, since pageFrame_ can stand for page 0 only.
    if (bmfont_ && bmfont_->config.pages.size() == 1) {
        frame = SpriteFrameCache::getInstance().getSpriteFrameByName(directoryOf(fontFile_) + bmfont_->config.pages[0]);
        // A rotated frame is refused because metricsOf merely adds the frame's origin to the glyph
        // coordinates and could not follow turned cells.
        if (frame && (!frame->getTexture() || frame->isRotated() || !holdsGlyphs(*frame, bmfont_->config))) {
            QV_LOGE("Label: the sheet's frame of %s cannot draw its glyphs", fontFile_.c_str());
            frame = nullptr;
        }
    }
    // Layout is redone only when the frame differs from the current one, so repeated calls cost
    // just the lookup. A frame that is no longer found counts as a change too and leads back to
    // the font's own page.
    if (frame != pageFrame_.get()) {
        pageFrame_ = frame;
        markDirty();
    }
    return frame != nullptr;
}

bool Label::setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap) {
    // Both sizes are divisors in metricsOf, so zero must never reach the fields.
    if (itemWidth <= 0 || itemHeight <= 0) {
        QV_LOGE("Label: char map cells of %dx%d", itemWidth, itemHeight);
        return false;
    }
    Texture2D* texture = TextureCache::getInstance().addImage(charMapFile);
    if (!texture) return false;
    removeLetters();
    kind_ = Kind::CharMap;
    fontFile_ = charMapFile;
    charMap_ = texture;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startCharMap;
    fontSize_ = static_cast<float>(itemHeight);
    atlas_.reset();
    outlineAtlas_.reset();
    outlineWidth_ = 0;
    bmfont_.reset();
    pageFrame_.reset();
    markDirty();
    return true;
}

void Label::setSystemFontName(const std::string& fontName) {
    systemFontName_ = fontName;
    setTTFFont(systemFontFile(fontName), fontSize_, outlineWidth_, Kind::SystemFont);
}

// Reloads the same file at the new size and keeps both the kind and the outline width. The atlas
// is made for one size, so a new one is requested rather than the old one scaled.
void Label::setSystemFontSize(float size) {
    if (kind_ == Kind::SystemFont || kind_ == Kind::TTF) {
        setTTFFont(fontFile_, size, outlineWidth_, kind_);
    } else {
        fontSize_ = size;  // taken when a font is set
    }
}

// Setting the same text again returns early, which keeps letter sprites and their changes alive. A
// different text drops them, since they are keyed by code-point index and the indices now mean
// other letters.
void Label::setString(const std::string& text) {
    if (text == text_ && !dirty_) return;
    removeLetters();
    text_ = text;
    codes_ = decodeUtf8(text);
    markDirty();
}

int Label::getStringNumLines() {
    updateContent();
    return layout_.lines;
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    markDirty();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    hAlign_ = h;
    markDirty();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    vAlign_ = v;
    markDirty();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
    markDirty();
}

void Label::setLineHeight(float height) {
    lineHeight_ = std::max(0.0f, height);
    markDirty();
}

// An explicit height wins over the font's. A TrueType height is rounded up to whole pixels, so
// 17.2 gives 18; bitmap fonts use the value from their configuration and char maps the cell
// height.
float Label::getLineHeight() {
    if (lineHeight_ > 0) return lineHeight_;
    if (atlas_) return std::ceil(atlas_->font().lineHeight());
    if (bmfont_) return static_cast<float>(bmfont_->config.lineHeight);
    if (charMap_) return static_cast<float>(itemHeight_);
    return 0;
}

void Label::setAdditionalKerning(float space) {
    additionalKerning_ = space;
    markDirty();
}

void Label::setTextColor(const Color4B& color) {
    textColor_ = color;
    markDirty();
}

// The colour is taken in any case, but a new ring atlas is fetched only for TrueType and system
// fonts and only when the width differs. Calling it with the current width therefore just
// recolours the ring and keeps the letter sprites.
void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    glow_ = false;
    if ((kind_ == Kind::TTF || kind_ == Kind::SystemFont) && width > 0 && width != outlineWidth_) {
        FontAtlas* outlined = FontAtlasCache::getInstance().atlas(fontFile_, fontSize_, width);
        if (outlined) {
            removeLetters();
            outlineAtlas_ = outlined;
            outlineWidth_ = width;
            ttf_.outlineSize = width;
        }
    }
    markDirty();
}

void Label::enableGlow(const Color4B& color) {
    // A soft ring around the letters: a three-pixel outline in the glow colour at reduced strength.
    enableOutline(Color4B(color.r, color.g, color.b, static_cast<uint8_t>(color.a / 2)), 3);
    // Set after enableOutline, which clears the flag. It stays false for bitmap fonts and char
    // maps, where the outline width remains 0.
    glow_ = outlineWidth_ > 0;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    if (blur != 0) QV_LOGD("Label: shadow blur %d is drawn without blur", blur);
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    markDirty();
}

// Taking the outline away also shrinks the content size by its margin on every side. With a shadow
// alone there is no outline atlas to drop, so the letter sprites survive.
void Label::disableEffect() {
    shadow_ = false;
    glow_ = false;
    if (outlineWidth_ > 0) {
        removeLetters();
        outlineWidth_ = 0;
        outlineAtlas_.reset();
        ttf_.outlineSize = 0;
    }
    markDirty();
}

// Passes the program on to the letter sprites that exist; getLetter gives it to those made later.
void Label::setGLProgram(GLProgram* program) {
    ProgramTarget::setGLProgram(program);
    for (auto& entry : letters_) entry.second->setGLProgram(program);
}

void Label::setGLProgramState(GLProgramState* state) {
    ProgramTarget::setGLProgramState(state);
    for (auto& entry : letters_) entry.second->setGLProgramState(state);
}

// Lays out immediately instead of waiting for draw, so the content size is right as soon as a
// setter returns. The price is one full layout per setter call.
void Label::markDirty() {
    dirty_ = true;
    updateContent();
}

// Describes one glyph in a form common to all sources, with distances measured down from the top
// of the line. A code the bitmap font or char map lacks returns the default metrics. The atlas
// argument selects fill or ring for TrueType; it is null for the other sources.
GlyphMetrics Label::metricsOf(char32_t code, FontAtlas* atlas) const {
    GlyphMetrics m;
    if (atlas) {
        const AtlasGlyph& g = atlas->glyph(code);
        m.present = g.present;
        m.drawable = g.drawable;
        m.advance = g.advance;
        m.left = g.left;
        // The ascender comes from the fill atlas even when the ring is measured, so both share one
        // baseline. With an ascender of 18.4 and a glyph top of 14, the glyph starts 19 - 14 = 5
        // below the line's top.
        m.topFromLine = std::ceil(atlas_->font().ascender()) - g.top;
        m.width = g.width;
        m.height = g.height;
        m.page = g.page;
        m.srcX = g.x;
        m.srcY = g.y;
    } else if (bmfont_) {
        auto it = bmfont_->config.glyphs.find(code);
        if (it == bmfont_->config.glyphs.end()) return m;
        const BMFontGlyph& g = it->second;
        m.present = true;
        // A glyph without area, such as a space, still advances the pen but gets no quad; the same
        // goes for one that names a page the font does not have.
        m.drawable = g.width > 0 && g.height > 0 && g.page >= 0 && g.page < static_cast<int>(bmfont_->pages.size());
        m.advance = static_cast<float>(g.xAdvance);
        m.left = static_cast<float>(g.xOffset);
        m.topFromLine = static_cast<float>(g.yOffset);
        m.width = static_cast<float>(g.width);
        m.height = static_cast<float>(g.height);
        m.page = g.page;
        m.srcX = static_cast<float>(g.x);
        m.srcY = static_cast<float>(g.y);
        // Moves the cell from page to sheet coordinates: with the frame at (100, 40), a glyph at
        // (12, 8) is read from (112, 48). addLetterQuad then divides by the sheet's size, which
        // pageTexture supplies.
        if (pageFrame_) {
            m.srcX += pageFrame_->getRect().origin.x;
            m.srcY += pageFrame_->getRect().origin.y;
        }
    } else if (charMap_) {
        // Cells are numbered row by row from the start character. With start 32 and 16x16 cells on
        // a picture 256 wide, 'A' (65) is index 33: column 1, row 2, so it is read from (16, 32).
        long index = static_cast<long>(code) - startChar_;
        int columns = charMap_->pixelsWide() / itemWidth_;
        int rows = charMap_->pixelsHigh() / itemHeight_;
        if (index < 0 || columns <= 0 || index >= static_cast<long>(columns) * rows) return m;
        m.present = m.drawable = true;
        m.advance = m.width = static_cast<float>(itemWidth_);
        m.height = static_cast<float>(itemHeight_);
        m.srcX = static_cast<float>(index % columns * itemWidth_);
        m.srcY = static_cast<float>(index / columns * itemHeight_);
    }
    return m;
}

Texture2D* Label::pageTexture(int page, FontAtlas* atlas) const {
    if (atlas) return atlas->page(page);
    if (bmfont_) {
        if (pageFrame_) return page == 0 ? pageFrame_->getTexture() : nullptr;
        return page >= 0 && page < static_cast<int>(bmfont_->pages.size()) ? bmfont_->pages[page].get() : nullptr;
    }
    return charMap_.get();
}

// Does nothing unless something changed, so getters and draw can call it freely. Without a font
// the size is zero, but the text is kept and laid out once a font is set.
void Label::updateContent() {
    if (!dirty_) return;
    dirty_ = false;
    for (auto& passes : passes_) passes.clear();
    if (kind_ == Kind::None) {
        layout_ = {};
        setContentSize(Size());
        return;
    }
    LayoutInput in;
    in.text = codes_;
    // Layout measures with the fill glyphs only; the ring never influences spacing and is
    // accounted for by the margin.
    in.metrics = [this](char32_t c) { return metricsOf(c, atlas_.get()); };
    if (atlas_) {
        in.kerning = [this](char32_t a, char32_t b) { return atlas_->font().kerning(a, b); };
    } else if (bmfont_) {
        in.kerning = [this](char32_t a, char32_t b) {
            auto it = bmfont_->config.kernings.find({a, b});
            return it == bmfont_->config.kernings.end() ? 0.0f : static_cast<float>(it->second);
        };
    }
    in.lineHeight = getLineHeight();
    margin_ = static_cast<float>(outlineWidth_);
    // The outline takes its margin out of the box: a width of 100 with an outline of 2 lets lines
    // run to 96. The lower bound of 1 keeps a tiny box from turning into 0, which would mean no
    // limit: width 3 gives -1, raised to 1.
    in.maxWidth = dimensions_.width > 0 ? std::max(1.0f, dimensions_.width - 2 * margin_) : 0;
    in.boxHeight = dimensions_.height > 0 ? std::max(1.0f, dimensions_.height - 2 * margin_) : 0;
    in.hAlign = hAlign_;
    in.vAlign = vAlign_;
    in.additionalKerning = additionalKerning_;
    layout_ = layoutText(in);
    setContentSize(Size(layout_.width + 2 * margin_, layout_.height + 2 * margin_));
    rebuildQuads();
}

// Uses the fill boxes in layout space. Adding the margin to place a letter and subtracting it for
// the ring's spread cancel out, so the origin stays as it is and only the size grows.
Rect Label::getInkBox() {
    updateContent();
    if (layout_.letters.empty()) return Rect();
    const auto letterBox = [](const PlacedLetter& letter) {
        return Rect(letter.x, letter.y, letter.glyph.width, letter.glyph.height);
    };
    Rect box = letterBox(layout_.letters.front());
    for (const PlacedLetter& letter : layout_.letters) box = box.unionWithRect(letterBox(letter));
    // Letters sit `margin_` in from the content's corner; the outline spreads that far around them.
    box.size.width += 2 * margin_;
    box.size.height += 2 * margin_;
    return box;
}

// Appends one quad to the pass of the glyph's page, adding pages as needed. dx and dy shift the
// letter from layout space into node space and carry the ring or shadow offset.
void Label::addLetterQuad(std::vector<Pass>& passes, const PlacedLetter& letter, const GlyphMetrics& g, float dx,
                          float dy) {
    if (g.page < 0) return;
    if (passes.size() <= static_cast<size_t>(g.page)) passes.resize(static_cast<size_t>(g.page) + 1);
    Pass& pass = passes[static_cast<size_t>(g.page)];
    // Tells the ring from the fill by the address of the list, so passes must be one of the
    // passes_ elements and not a copy.
    FontAtlas* atlas = (&passes == &passes_[kOutline] ? outlineAtlas_ : atlas_).get();
    Texture2D* texture = pageTexture(g.page, atlas);
    if (!texture) return;
    float tw = static_cast<float>(texture->pixelsWide()), th = static_cast<float>(texture->pixelsHigh());
    QuadUV uv;
    float u0 = g.srcX / tw, u1 = (g.srcX + g.width) / tw, vTop = g.srcY / th, vBottom = (g.srcY + g.height) / th;
    // Corners run bottom left, bottom right, top left, top right. Node y points up while texture
    // rows count down, so the lower corners take the larger v.
    uv.u[0] = u0, uv.v[0] = vBottom;
    uv.u[1] = u1, uv.v[1] = vBottom;
    uv.u[2] = u0, uv.v[2] = vTop;
    uv.u[3] = u1, uv.v[3] = vTop;
    size_t quad = pass.local.size() / 4;
    // Indices are 16 bits wide, which limits a page to 65535 / 4 = 16383 quads; the last one ends
    // at vertex 65531. Further letters of that page are left out instead of wrapping round to the
    // first vertices.
    if (quad >= 65535 / 4) return;
    pass.local.resize(pass.local.size() + 4);
    float x = letter.x + dx, y = letter.y + dy;
    // The colour is a placeholder, since draw writes the real one when it places the vertices.
    fillQuad(&pass.local[quad * 4], AffineTransform::identity(), x, y, x + g.width, y + g.height, uv, Color4B());
    pass.indices.resize(pass.indices.size() + 6);
    appendQuadIndices(&pass.indices[quad * 6], static_cast<uint16_t>(quad));
}

void Label::rebuildQuads() {
    for (const PlacedLetter& letter : layout_.letters) {
        // A letter with its own sprite is skipped here only for the fill, or it would be drawn
        // twice.
        bool ownObject = letters_.count(static_cast<int>(letter.index)) != 0;
        if (!ownObject) addLetterQuad(passes_[kFill], letter, letter.glyph, margin_, margin_);
        if (outlineAtlas_) {
            // The ring of the same letter, placed by its own bitmap offsets from the same pen position.
            GlyphMetrics ring = metricsOf(letter.code, outlineAtlas_.get());
            if (ring.drawable) {
                float dx = ring.left - letter.glyph.left;
                // Compares the two bottom edges, as quads are placed by their lower left corner. A
                // letter 5 below the line's top and 14 high ends at 19, its ring at 3 and 18 high
                // ends at 21, so the ring starts 2 lower.
                float dy = (letter.glyph.topFromLine + letter.glyph.height) - (ring.topFromLine + ring.height);
                addLetterQuad(passes_[kOutline], letter, ring, margin_ + dx, margin_ + dy);
            }
        }
        if (shadow_)
            addLetterQuad(passes_[kShadow], letter, letter.glyph, margin_ + shadowOffset_.width,
                          margin_ + shadowOffset_.height);
    }
    // Letter objects follow the layout.
    for (auto& [index, sprite] : letters_) {
        auto it = std::find_if(layout_.letters.begin(), layout_.letters.end(),
                               [index = index](const PlacedLetter& l) { return static_cast<int>(l.index) == index; });
        if (it == layout_.letters.end()) {
            sprite->setVisible(false);
            continue;
        }
        // The sprite is placed by its centre, hence half the glyph's size: x 10, margin 2 and
        // width 8 give 16. This runs on each rebuild and so overrides a position set from outside.
        sprite->setPosition(it->x + margin_ + it->glyph.width / 2, it->y + margin_ + it->glyph.height / 2);
    }
}

// The layout must be current before the search, as only letters that draw are found in it. Asking
// again for the same index returns the same sprite.
Sprite* Label::getLetter(int index) {
    updateContent();
    auto existing = letters_.find(index);
    if (existing != letters_.end()) return existing->second.get();
    auto it = std::find_if(layout_.letters.begin(), layout_.letters.end(),
                           [index](const PlacedLetter& l) { return static_cast<int>(l.index) == index; });
    if (it == layout_.letters.end()) return nullptr;
    Texture2D* texture = pageTexture(it->glyph.page, atlas_.get());
    if (!texture) return nullptr;
    Sprite* letter =
        Sprite::createWithTexture(texture, Rect(it->glyph.srcX, it->glyph.srcY, it->glyph.width, it->glyph.height));
    if (!letter) return nullptr;
    const Color3B& tint = getDisplayedColor();
    // The label's tint is multiplied into the sprite's colour at this moment; from then on the
    // sprite's colour is its own.
    letter->setColor(Color3B(static_cast<uint8_t>(textColor_.r * tint.r / 255),
                             static_cast<uint8_t>(textColor_.g * tint.g / 255),
                             static_cast<uint8_t>(textColor_.b * tint.b / 255)));
    letter->setOpacity(textColor_.a);
    letter->setBlendFunc(blend_);
    // A program state takes precedence over a plain program.
    if (programState_) {
        letter->setGLProgramState(programState_.get());
    } else if (program_) {
        letter->setGLProgram(program_.get());
    }
    // Registered before the rebuild below, which looks in letters_ both to leave out the letter's
    // quad and to position the sprite.
    letters_[index] = letter;
    addChild(letter);
    dirty_ = true;  // its quad leaves the label's own batch
    updateContent();
    return letter;
}

void Label::removeLetters() {
    for (auto& entry : letters_) entry.second->removeFromParent();
    letters_.clear();
}

// Transforms the cached quads anew on each call, so moving or fading the label needs no new
// layout.
void Label::draw(Renderer& renderer, const AffineTransform& t, uint32_t) {
    updateContent();
    GLProgram* program = programToDraw(renderer);
    const Color3B& tint = getDisplayedColor();
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.0f;
    // The node's colour tints the text but not shadow or outline, while its opacity applies to all
    // three. A red of 200 under a tint of 128 becomes 200 * 128 / 255 = 100.
    auto colorOf = [&](const Color4B& c, bool tinted) {
        if (!tinted) return Color4B(c.r, c.g, c.b, static_cast<uint8_t>(static_cast<float>(c.a) * opacity));
        return Color4B(static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                       static_cast<uint8_t>(c.b * tint.b / 255),
                       static_cast<uint8_t>(static_cast<float>(c.a) * opacity));
    };
    const Color4B colors[kPassKinds] = {colorOf(shadowColor_, false), colorOf(outlineColor_, false),
                                        colorOf(textColor_, true)};
    // The order of PassKind is the drawing order: shadows of all letters first, then the rings,
    // then the letters, so no ring covers a neighbouring letter.
    for (int kind = 0; kind < kPassKinds; ++kind) {
        FontAtlas* atlas = (kind == kOutline ? outlineAtlas_ : atlas_).get();
        for (size_t page = 0; page < passes_[kind].size(); ++page) {
            Pass& pass = passes_[kind][page];
            if (pass.local.empty()) continue;
            Texture2D* texture = pageTexture(static_cast<int>(page), atlas);
            if (!texture) continue;
            pass.world.resize(pass.local.size());
            placeVertices(pass.local.data(), pass.world.data(), pass.local.size(), t, colors[kind]);
            // The command gets raw pointers into the pass's own vectors, so world has to be sized
            // and filled before this call.
            pass.command.init(getGlobalZOrder(), texture->glName(), program, programState_.get(), blend_,
                              pass.world.data(), static_cast<uint32_t>(pass.world.size()), pass.indices.data(),
                              static_cast<uint32_t>(pass.indices.size()));
            renderer.submit(pass.command);
        }
    }
}

}  // namespace engine
