#pragma once
// Rich text: text, picture and node elements laid out in lines, left to right, from the top.
//
// With a line width the lines break at it: a text goes on at the end of the line and breaks
// after its last word that fits (the spaces at the break are dropped); a word longer than a whole
// line is broken between letters; a picture or node that does not fit in what is left of a line
// starts the next one. A line break in a text always starts a new line. Without a line width
// (0) everything stays on the lines the texts' breaks make, and the node is as wide as its widest
// line. Items stand on the bottom of their line; a line is as tall as its tallest item, and lines
// are set apart by the vertical space. The content size is the laid-out box, and it is laid out
// again on every change.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Label.h"

namespace engine {

class RichElement : public Ref {
public:
    enum class Type { Text, Image, CustomNode };

    Type getType() const { return type_; }
    const Color3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }

protected:
    RichElement(Type type, const Color3B& color, uint8_t opacity) : type_(type), color_(color), opacity_(opacity) {}

private:
    Type type_;
    Color3B color_;
    uint8_t opacity_;
};

class RichElementText : public RichElement {
public:
    // Makes a label that shows a stretch of the element's text as written; null when it cannot.
    using LabelMaker = std::function<Label*(const std::string& text)>;

    // fontName: a TrueType font file when a file of that name exists, else a system font name.
    static RichElementText* create(const std::string& text, const std::string& fontName, float fontSize,
                                   const Color3B& color, uint8_t opacity = 255);
    // Labels from the caller's maker (its fonts, sizes and scales); the rich text sets their colour
    // and opacity to the element's.
    static RichElementText* create(const std::string& text, LabelMaker maker, const Color3B& color,
                                   uint8_t opacity = 255);

    const std::string& getText() const { return text_; }
    Label* makeLabel(const std::string& text) const { return maker_ ? maker_(text) : nullptr; }

private:
    RichElementText(const std::string& text, LabelMaker maker, const Color3B& color, uint8_t opacity)
        : RichElement(Type::Text, color, opacity), text_(text), maker_(std::move(maker)) {}
    std::string text_;
    LabelMaker maker_;
};

class RichElementImage : public RichElement {
public:
    // The picture file, tinted by the colour.
    static RichElementImage* create(const std::string& path, const Color3B& color = Color3B::WHITE,
                                    uint8_t opacity = 255);
    const std::string& getPath() const { return path_; }

private:
    RichElementImage(const std::string& path, const Color3B& color, uint8_t opacity)
        : RichElement(Type::Image, color, opacity), path_(path) {}
    std::string path_;
};

class RichElementCustomNode : public RichElement {
public:
    // Any node of the caller's, placed by its bounding box and otherwise left as it is. Null
    // without a node.
    static RichElementCustomNode* create(Node* node);
    Node* getNode() const { return node_.get(); }

private:
    explicit RichElementCustomNode(Node* node) : RichElement(Type::CustomNode, Color3B::WHITE, 255), node_(node) {}
    RefPtr<Node> node_;
};

class RichText : public Node {
public:
    // lineWidth 0: no breaking but at the texts' line breaks.
    static RichText* create(float lineWidth = 0);

    void setLineWidth(float width);
    float getLineWidth() const { return lineWidth_; }
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return verticalSpace_; }

    // Null elements are ignored; an index past the end appends.
    void pushBackElement(RichElement* element);
    void insertElement(RichElement* element, size_t index);
    void removeElement(size_t index);
    void removeAllElements();
    const std::vector<RefPtr<RichElement>>& getElements() const { return elements_; }

    // Lines of the last layout (at least one).
    int getLineCount() const { return lineCount_; }
    // Lays the elements out again (every change above does).
    void formatText();

private:
    std::vector<RefPtr<RichElement>> elements_;
    float lineWidth_ = 0;
    float verticalSpace_ = 0;
    int lineCount_ = 1;
};

}  // namespace engine
