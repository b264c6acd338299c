/*
 * Gives one popup a pointer to each control it shows and a handler for each thing the player can
 * do there. The popup is also an edit box delegate, so a finished text entry comes back to it
 * through editBoxReturn. Four of the private build steps report success as a bool, while
 * initEvents and layout report nothing. The getters hand out the controls themselves, not copies,
 * so a caller can change what the popup shows.
 */
#pragma once
// The player's profile and settings: head icon (a button to the head icon choice), honour medal,
// VIP level, server user id, the name, the language, the sound and music switches and the
// Facebook account button.

#include <functional>
#include <memory>
#include <string>

#include "base/SpriteButton.h"
#include "engine/ui/EditBox.h"
#include "ui/PopupBase.h"

namespace engine {
class EventListenerTouchOneByOne;
class Menu;
class MenuItemImage;
class MenuItemToggle;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class HeadSprite;
class HighlightButton;
class LabelEx;
class LanguageComboBox;
class MetalItem;

class VipBadge;

class SettingPopup : public PopupBase, public engine::EditBoxDelegate {
public:
    // Being defined inline, this constructor needs the full SpriteButton type for the unique_ptr
    // member, which is why that header is included and not just forward declared.
    SettingPopup() = default;
    ~SettingPopup() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void updateData();
    void updateHeadSprite();
    void updateVip();
    void editBoxReturn(engine::EditBox* box) override;

    void onHead();
    void onFb();
    void onSound();
    void onMusic();
    // Offered by the popup, bound to no control.
    void onApple();
    void onGiftcode();
    bool onTouchBegan2(engine::Touch* touch, engine::Event* event);

    // The three node builders are static: they need no popup and cannot reach its members, so a
    // caller has to store the result itself.
    static engine::Node* createItemNode(int textId, const engine::Size& size);
    static engine::Node* createSwitchNode(bool on);
    static engine::MenuItemToggle* createSwitchButton(std::function<void()> callback);

    engine::EditBox* getNameBox() const { return nameBox_; }
    LabelEx* getUserIdLabel() const { return userId_; }
    engine::MenuItemToggle* getSoundSwitch() const { return sound_; }
    engine::MenuItemToggle* getMusicSwitch() const { return music_; }
    // Lends the pointer without giving up ownership; it dangles once the popup is destroyed or
    // facebook_ is reset.
    SpriteButton* getFacebookButton() const { return facebook_.get(); }
    HeadSprite* getHeadSprite() const { return head_; }
    HighlightButton* getHeadButton() const { return headButton_; }
    LanguageComboBox* getLanguageBox() const { return language_; }
    MetalItem* getMedal() const { return medal_; }
    VipBadge* getVipBadge() const { return vip_; }
    engine::Scale9Sprite* getInfoPanel() const { return info_; }

private:
    bool initBackground();
    bool initButtons();
    bool initProfile();
    bool initControl();
    void initEvents();
    void layout();

    // The raw pointers start null and delete nothing when the popup goes, so a getter called
    // before the controls are built returns null.
    engine::Scale9Sprite* background_ = nullptr;
    engine::Scale9Sprite* info_ = nullptr;
    HighlightButton* close_ = nullptr;
    std::unique_ptr<SpriteButton> facebook_;
    HighlightButton* headButton_ = nullptr;
    LabelEx* title_ = nullptr;
    engine::Sprite* profile_ = nullptr;
    HeadSprite* head_ = nullptr;
    engine::Node* userIdRow_ = nullptr;
    engine::Node* nameRow_ = nullptr;
    engine::Node* languageRow_ = nullptr;
    engine::Node* musicRow_ = nullptr;
    engine::Node* soundRow_ = nullptr;
    LabelEx* userId_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    engine::MenuItemToggle* music_ = nullptr;
    engine::MenuItemToggle* sound_ = nullptr;
    LanguageComboBox* language_ = nullptr;
    MetalItem* medal_ = nullptr;
    VipBadge* vip_ = nullptr;
    std::shared_ptr<engine::EventListenerTouchOneByOne> listener_;
};
