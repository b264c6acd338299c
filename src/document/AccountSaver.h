/*
 * Holds the account part of the player document in memory between parse and dump. Getters return
 * strings by value and setters take them by value and move them in, so no caller keeps a reference
 * into the saver. Setters store whatever they are given, without checks, and start no save, so a
 * change reaches the document only when the saver is next dumped.
 */
#pragma once
// Display name, head icon, anonymous id, social login ids and the server user id.

#include <string>

#include "document/BaseSaver.h"

class AccountSaver : public BaseSaver {
public:
    // saverOf in GameDataMgr.cpp looks this saver up by NAME and casts the result to AccountSaver
    // unchecked, so the name has to stay unique to this class.
    static const char* const NAME;
    static const char* const KEY_ANONYMOUS_NAME;
    static const char* const KEY_ANONYMOUS_ID;
    static const char* const KEY_ANONYMOUS_ICON;
    static const char* const KEY_FACEBOOK_ID;
    static const char* const KEY_FACEBOOK_NAME;
    static const char* const KEY_GOOGLEPLUS_ID;
    static const char* const KEY_GOOGLEPLUS_NAME;
    static const char* const KEY_LOGIN_TYPE;
    static const char* const KEY_SERVER_UID;
    // The name of a player who has not chosen one.
    static const char* const DEFAULT_NAME;

    AccountSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    virtual std::string getAnonymousId() const { return anonymousId_; }
    virtual void setAnonymousId(std::string v) { anonymousId_ = std::move(v); }
    virtual std::string getAnonymousName() const { return anonymousName_; }
    virtual void setAnonymousName(std::string v) { anonymousName_ = std::move(v); }
    virtual int getAnonymousIcon() const { return anonymousIcon_; }
    virtual void setAnonymousIcon(int v) { anonymousIcon_ = v; }
    virtual std::string getFacebookId() const { return facebookId_; }
    virtual void setFacebookId(std::string v) { facebookId_ = std::move(v); }
    // Held for this run only; never written.
    virtual std::string getAppleId() const { return appleId_; }
    virtual void setAppleId(std::string v) { appleId_ = std::move(v); }
    virtual std::string getFacebookName() const { return facebookName_; }
    virtual void setFacebookName(std::string v) { facebookName_ = std::move(v); }
    virtual std::string getGooglePlusId() const { return googlePlusId_; }
    virtual void setGooglePlusId(std::string v) { googlePlusId_ = std::move(v); }
    virtual std::string getGooglePlusName() const { return googlePlusName_; }
    virtual void setGooglePlusName(std::string v) { googlePlusName_ = std::move(v); }
    virtual int getServerUserId() const { return serverUserId_; }
    virtual void setServerUserId(int v) { serverUserId_ = v; }
    virtual int getLoginType() const { return loginType_; }
    virtual void setLoginType(int v) { loginType_ = v; }

private:
    std::string anonymousName_;
    std::string anonymousId_;
    // A fresh saver reports icon 1, not 0.
    int anonymousIcon_ = 1;
    std::string facebookId_;
    std::string facebookName_;
    std::string googlePlusId_;
    std::string googlePlusName_;
    int loginType_ = 0;
    // Starts at -1, which keeps an account without a server id distinct from an id of 0.
    int serverUserId_ = -1;
    std::string appleId_;
};
