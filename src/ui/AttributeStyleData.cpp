/*
 * Parallel tables indexed by style, so equal positions belong together: style 1 pairs font size 36
 * with a box of 248 by 60.
 */
#include "ui/AttributeStyleData.h"

#include "base/TexturesConst.h"

const int AttributeStyleData::_colorHead[2] = {0xFFFFEC, 0xFFFFEC};
const int AttributeStyleData::_colorNum[2] = {0xFDB239, 0xFFF5A6};
const int AttributeStyleData::_fontSize[2] = {24, 36};
const engine::Size AttributeStyleData::_size[2] = {engine::Size(122, 32), engine::Size(248, 60)};
const std::string AttributeStyleData::_bgHeadImgs[2] = {TexturesConst::ATTR_BG_122_32, TexturesConst::ATTR_BG_122_60};
