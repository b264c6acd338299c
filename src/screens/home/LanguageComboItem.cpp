/*
 * Builds a language row from a background, a flag and a name, and fills it from the cell's index,
 * which therefore has to be set before loadData runs. The static helpers that map a language value
 * to its flag and name also serve the button of the drop-down, so row and button show the same
 * thing.
 */
#include "screens/home/LanguageComboItem.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "managers/StringManager.h"

LanguageComboItem::~LanguageComboItem() { ResourceManager::getInstance()->releaseResources(this); }

const char* LanguageComboItem::getFlagImg(int value) {
    // The language value is the array index, so the order here has to follow the GameLanguage
    // values. Value 1 gives FLAG_KO; -1 and 7 give null.
    static const char* const flags[] = {TexturesConst::FLAG_US, TexturesConst::FLAG_KO, TexturesConst::FLAG_FR,
                                        TexturesConst::FLAG_GE, TexturesConst::FLAG_CH, TexturesConst::FLAG_JA,
                                        TexturesConst::FLAG_RU};
    if (value < 0 || value >= static_cast<int>(std::size(flags))) return nullptr;
    return flags[value];
}

void LanguageComboItem::showLanguageName(LabelEx* label, int value) {
    if (label == nullptr) return;
    const auto language = static_cast<GameLanguage>(value);
    const bool cjk =
        language == GameLanguage::Korean || language == GameLanguage::Chinese || language == GameLanguage::Japanese;
    // The face is set on every call, not just for the three languages: the button's label is
    // reused, and would otherwise keep the CJK face after a change from Korean to French.
    label->setSystemFontName(cjk ? LabelEx::getCjkSystemFont() : LabelEx::getSystemFontFor(LabelEx::getFontName(4)));
    label->setString(StringManager::getInstance()->getLanguageName(language));
}

bool LanguageComboItem::init() {
    if (!TableViewCell::init()) return false;
    background_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_NUMBER_BG, 64, 64, 16, 16, 16, 16);
    // The US flag is a placeholder until loadData puts in the frame for the index.
    flag_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::FLAG_US);
    name_ = LabelManager::createLabel(std::string(), 4, 24, 0xFFFFEC, false);
    if (background_ == nullptr || flag_ == nullptr || name_ == nullptr) return false;
    background_->setPreferredSize(engine::Size(WIDTH, HEIGHT));
    addChild(background_);
    addChild(flag_);
    addChild(name_);
    setContentSize(engine::Size(WIDTH, HEIGHT));
    return true;
}

void LanguageComboItem::loadData() {
    if (name_ == nullptr) return;
    const int value = getIdx();
    setName("language_" + std::to_string(value));
    showLanguageName(name_, value);
    if (const char* flag = getFlagImg(value)) {
        if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(this, flag))
            flag_->setSpriteFrame(frame);
        LayoutUtil::layoutParentLeft(flag_, 15, 0);
    }
    LayoutUtil::layoutParentLeft(name_, 75, 0);
    LayoutUtil::layoutParentCenter(background_);
}
