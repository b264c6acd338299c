#pragma once
// Saver access for the managers: the top savers of a document bound to GameDataMgr, by class.

#include "document/GameDataMgr.h"

// The saver of class T in the document of battle index `index` (0 the local player).
template <class T>
T* saverOf(int index = 0) {
    return static_cast<T*>(GameDataMgr::getInst(index)->getSaver(T::NAME));
}
