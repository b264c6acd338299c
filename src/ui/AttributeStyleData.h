#pragma once
// The two looks of an attribute line: 0 the ordinary lines, 1 the large total-power line. The
// getters take the style as an index and do no range check.

#include <string>

#include "engine/base/Size.h"

class AttributeStyleData {
public:
    static int getColorHead(int style) { return _colorHead[style]; }
    static int getColorNum(int style) { return _colorNum[style]; }
    static int getFontSize(int style) { return _fontSize[style]; }
    static const engine::Size& getSize(int style) { return _size[style]; }
    static const std::string& getHeadBgImg(int style) { return _bgHeadImgs[style]; }

private:
    static const int _colorHead[2];
    static const int _colorNum[2];
    static const int _fontSize[2];
    static const engine::Size _size[2];
    static const std::string _bgHeadImgs[2];
};
