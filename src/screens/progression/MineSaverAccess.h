#pragma once
// The local player's mine item of an id, as the mine screens read it.

class MineItemSaver;

namespace MineSaverAccess {
// The item or its defaults (nothing is added); null when the document has no mine saver.
const MineItemSaver* item(int mineId);
}  // namespace MineSaverAccess
