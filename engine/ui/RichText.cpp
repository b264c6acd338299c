#include "engine/ui/RichText.h"

#include <algorithm>
#include <limits>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

struct Item {
    RefPtr<Node> node;
    float width = 0;
    float height = 0;
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    float height = 0;
};

// Byte offsets where a character starts after the first one, and the text's end.
std::vector<size_t> characterEnds(const std::string& text) {
    std::vector<size_t> ends;
    size_t at = 0;
    while (at < text.size()) {
        char32_t code = 0;
        size_t length = readUtf8(std::string_view(text).substr(at), code);
        at += length ? length : 1;
        ends.push_back(at);
    }
    return ends;
}

std::string trimTrailingSpaces(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

class Layout {
public:
    explicit Layout(float lineWidth) : lineWidth_(lineWidth) { lines_.emplace_back(); }

    float room() const {
        return lineWidth_ > 0 ? lineWidth_ - lines_.back().width : std::numeric_limits<float>::infinity();
    }
    bool lineEmpty() const { return lines_.back().items.empty(); }
    void newLine(float minHeight = 0) {
        lines_.back().height = std::max(lines_.back().height, minHeight);
        lines_.emplace_back();
    }
    void place(Node* node) {
        const Size size = node->getBoundingBox().size;
        Line& line = lines_.back();
        line.items.push_back({RefPtr<Node>(node), size.width, size.height});
        line.width += size.width;
        line.height = std::max(line.height, size.height);
    }
    // A picture or node: on the next line when it does not fit in what is left of this one.
    void placeBox(Node* node) {
        if (!lineEmpty() && node->getBoundingBox().size.width > room()) newLine();
        place(node);
    }
    void placeText(const RichElementText& element);

    std::vector<Line>& lines() { return lines_; }

private:
    Label* label(const RichElementText& element, const std::string& text) const {
        Label* made = element.makeLabel(text);
        if (!made) return nullptr;
        made->setColor(element.getColor());
        made->setOpacity(element.getOpacity());
        return made;
    }
    float widthOf(const RichElementText& element, const std::string& text) const {
        Label* made = label(element, text);
        return made ? made->getBoundingBox().size.width : 0;
    }
    // The longest start of text (a byte count, 0 when none) among the cuts that fits in width.
    size_t longestFit(const RichElementText& element, const std::string& text, const std::vector<size_t>& cuts,
                      float width) const {
        size_t low = 0, high = cuts.size();  // cuts[0, low) fit, cuts[high, end) do not
        while (low < high) {
            size_t mid = (low + high) / 2;
            if (widthOf(element, trimTrailingSpaces(text.substr(0, cuts[mid]))) <= width) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        return low == 0 ? 0 : cuts[low - 1];
    }
    void placeParagraph(const RichElementText& element, std::string rest);

    float lineWidth_;
    std::vector<Line> lines_;
};

void Layout::placeText(const RichElementText& element) {
    const std::string& text = element.getText();
    size_t from = 0;
    for (;;) {
        size_t nl = text.find('\n', from);
        placeParagraph(element, text.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
        if (nl == std::string::npos) break;
        // An empty line keeps the height of the element's letters.
        float minHeight = 0;
        if (lineEmpty()) {
            if (Label* space = label(element, " ")) minHeight = space->getBoundingBox().size.height;
        }
        newLine(minHeight);
        from = nl + 1;
    }
}

void Layout::placeParagraph(const RichElementText& element, std::string rest) {
    while (!rest.empty()) {
        Label* whole = label(element, rest);
        if (!whole) {
            QV_LOGE("RichText: no label for the text \"%s\"", rest.c_str());
            return;
        }
        if (whole->getBoundingBox().size.width <= room()) {
            place(whole);
            return;
        }
        // Break after a word, before the spaces that follow it.
        std::vector<size_t> wordEnds;
        for (size_t i = 1; i < rest.size(); ++i) {
            if (rest[i] == ' ' && rest[i - 1] != ' ') wordEnds.push_back(i);
        }
        size_t cut = longestFit(element, rest, wordEnds, room());
        if (cut == 0) {
            if (!lineEmpty()) {
                newLine();
                continue;
            }
            // Not even the first word fits a whole line: break it between letters (one at least).
            const std::vector<size_t> ends = characterEnds(rest);
            cut = std::max(longestFit(element, rest, ends, room()), ends.front());
        }
        if (Label* part = label(element, trimTrailingSpaces(rest.substr(0, cut)))) place(part);
        size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
        if (!rest.empty()) newLine();
    }
}

}  // namespace

RichElementText* RichElementText::create(const std::string& text, const std::string& fontName, float fontSize,
                                         const Color3B& color, uint8_t opacity) {
    LabelMaker maker = [fontName, fontSize](const std::string& part) -> Label* {
        if (FileUtils::getInstance().isFileExist(fontName)) return Label::createWithTTF(part, fontName, fontSize);
        return Label::createWithSystemFont(part, fontName, fontSize);
    };
    return create(text, std::move(maker), color, opacity);
}

RichElementText* RichElementText::create(const std::string& text, LabelMaker maker, const Color3B& color,
                                         uint8_t opacity) {
    return autoreleased(new (std::nothrow) RichElementText(text, std::move(maker), color, opacity));
}

RichElementImage* RichElementImage::create(const std::string& path, const Color3B& color, uint8_t opacity) {
    return autoreleased(new (std::nothrow) RichElementImage(path, color, opacity));
}

RichElementCustomNode* RichElementCustomNode::create(Node* node) {
    if (!node) return nullptr;
    return autoreleased(new (std::nothrow) RichElementCustomNode(node));
}

RichText* RichText::create(float lineWidth) {
    return createAutoreleasedWith<RichText>([&](RichText& text) {
        if (!text.init()) return false;
        text.lineWidth_ = std::max(lineWidth, 0.0f);
        text.formatText();
        return true;
    });
}

void RichText::setLineWidth(float width) {
    lineWidth_ = std::max(width, 0.0f);
    formatText();
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    formatText();
}

void RichText::pushBackElement(RichElement* element) { insertElement(element, elements_.size()); }

void RichText::insertElement(RichElement* element, size_t index) {
    if (!element) return;
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(std::min(index, elements_.size())),
                     RefPtr<RichElement>(element));
    formatText();
}

void RichText::removeElement(size_t index) {
    if (index >= elements_.size()) return;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    formatText();
}

void RichText::removeAllElements() {
    elements_.clear();
    formatText();
}

void RichText::formatText() {
    // Custom nodes are the caller's: taken off without stopping what they run.
    removeAllChildren(false);
    Layout layout(lineWidth_);
    for (const RefPtr<RichElement>& element : elements_) {
        switch (element->getType()) {
            case RichElement::Type::Text:
                layout.placeText(static_cast<const RichElementText&>(*element));
                break;
            case RichElement::Type::Image: {
                const auto& image = static_cast<const RichElementImage&>(*element);
                Sprite* sprite = Sprite::create(image.getPath());
                if (!sprite) {
                    QV_LOGE("RichText: no picture %s", image.getPath().c_str());
                    break;
                }
                sprite->setColor(image.getColor());
                sprite->setOpacity(image.getOpacity());
                layout.placeBox(sprite);
                break;
            }
            case RichElement::Type::CustomNode: {
                Node* node = static_cast<const RichElementCustomNode&>(*element).getNode();
                if (node->getParent()) node->removeFromParent();
                layout.placeBox(node);
                break;
            }
        }
    }

    std::vector<Line>& lines = layout.lines();
    // A break at the very end leaves an empty last line of no height: not a line.
    if (lines.size() > 1 && lines.back().items.empty() && lines.back().height == 0) lines.pop_back();
    float height = 0, widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        height += lines[i].height + (i > 0 ? verticalSpace_ : 0);
        widest = std::max(widest, lines[i].width);
    }
    float top = height;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) top -= verticalSpace_;
        const float bottom = top - lines[i].height;
        float x = 0;
        for (Item& item : lines[i].items) {
            Node* node = item.node.get();
            const Vec2& anchor = node->getAnchorPoint();
            node->setPosition(x + anchor.x * item.width, bottom + anchor.y * item.height);
            addChild(node);
            x += item.width;
        }
        top = bottom;
    }
    lineCount_ = static_cast<int>(lines.size());
    setContentSize(Size(lineWidth_ > 0 ? lineWidth_ : widest, height));
}

}  // namespace engine
