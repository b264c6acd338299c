#pragma once
// The local player's mine item of an id, as the mine screens read it.

class MineItemSaver;

namespace MineSaverAccess {
// Null when the document has no mine saver.
MineItemSaver* item(int mineId);
}  // namespace MineSaverAccess
