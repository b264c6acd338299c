#pragma once
// Checks the raw text layout of a configuration document against the row classes: every member
// names a registered table once, holds an array of row objects, and every row carries exactly its
// row class's keys, in key order, with values of the column types (integer, number, string).
// The store itself is lenient about all of this (it ignores unknown names and converts types),
// so a slip in a document would otherwise load silently.

#include <string>
#include <vector>

#include "engine/json/JsonNode.h"

// The data document carries the game-data tables, a language document the text tables ("t_...");
// each names all tables of its kind.
enum class DocumentKind { Data, Language };

// Appends one line per fault to `problems`, each starting with `documentName`.
void checkDocumentLayout(const std::string& documentName, DocumentKind kind, const engine::JsonNode& root,
                         std::vector<std::string>& problems);
