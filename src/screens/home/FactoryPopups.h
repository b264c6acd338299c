#pragma once
// Opens a popup that another screen area builds, through the registered popup factory; says in
// the log when that popup does not exist yet.

class PopupBase;
class ScreenPopupFactory;

namespace FactoryPopups {

using Maker = PopupBase* (ScreenPopupFactory::*)();

// True when the popup was made and queued.
bool open(Maker make, const char* what, bool overlay);

}  // namespace FactoryPopups
