#pragma once
// RapidJSON's DOM reader and Writer, the baseline of the JSON benchmark. Compiled in a translation
// unit of its own, so that the compiler inlines it as it would in a program that uses it alone.

#include <cstddef>
#include <memory>
#include <string_view>

namespace bench {

// RapidJSON's parse flags that match the project's syntaxes: strict checks UTF-8 and takes no
// comments; relaxed takes comments and leaves string bytes unchecked.
enum class RapidSyntax { Strict, Relaxed };

// Parses the text into a document and frees it; false on a parse error.
bool rapidReadAndFree(std::string_view text, RapidSyntax syntax);

// A parsed document that stays until it is destroyed.
class RapidTree {
public:
    RapidTree();
    ~RapidTree();
    RapidTree(RapidTree&&) noexcept;
    RapidTree& operator=(RapidTree&&) noexcept;

    // False on a parse error.
    bool parse(std::string_view text, RapidSyntax syntax);
    // The length of the compact text written into a fresh buffer.
    std::size_t writeCompact() const;

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace bench
