#pragma once
// The account record of the local document, shared by the account wrappers.

class AccountSaver;

namespace account_state {
AccountSaver* account();
// Login type 0, the document saved, UI_AccountLogout posted.
void logOut();
}  // namespace account_state
