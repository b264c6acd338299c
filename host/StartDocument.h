#pragma once
// The player's document a run starts from (--document): checked before anything runs, then
// copied into the writable directory as the game's save. And whether a writable directory
// already holds a player's save.

#include <string>
#include <vector>

namespace host {

// The save files that the engine's writable directory holds (the save, its temporary copy, its
// backup); none in a new player's folder.
std::vector<std::string> savedDocumentFiles();
// Empty when the file holds a document that the game's load takes, its text then in *text; else
// why not, in one line.
std::string readDocumentFile(const std::string& file, std::string* text);
// Empty when the engine's writable directory can take a document: it holds no save; else why not.
std::string documentTargetProblem();
// Writes a document text that readDocumentFile took as the save of the engine's writable
// directory, which must hold none; empty when done, else why not.
std::string installDocument(const std::string& text);

}  // namespace host
