/*
 * Parses JSON text with RapidJSON under one of two flag sets and reports success as a bool. One
 * helper does the parsing for both callers: into a local document that is freed on return, or into
 * the one a RapidTree owns, which can then be written out to measure its compact length.
 */
#include "tools/bench_json/RapidJsonBaseline.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace bench {
namespace {

constexpr unsigned kStrict = rapidjson::kParseValidateEncodingFlag;
constexpr unsigned kRelaxed = rapidjson::kParseCommentsFlag;

bool parseInto(rapidjson::Document& document, std::string_view text, RapidSyntax syntax) {
    // RapidJSON takes parse flags as template arguments, so the run-time choice has to branch
    // between two instantiations.
    if (syntax == RapidSyntax::Strict) {
        document.Parse<kStrict>(text.data(), text.size());
    } else {
        document.Parse<kRelaxed>(text.data(), text.size());
    }
    return !document.HasParseError();
}

}  // namespace

struct RapidTree::Document {
    rapidjson::Document dom;
};

bool rapidReadAndFree(std::string_view text, RapidSyntax syntax) {
    rapidjson::Document document;
    return parseInto(document, text, syntax);
}

RapidTree::RapidTree() : document_(std::make_unique<Document>()) {}
// Defined here, where Document is complete, because unique_ptr cannot delete an incomplete type.
RapidTree::~RapidTree() = default;
RapidTree::RapidTree(RapidTree&&) noexcept = default;
RapidTree& RapidTree::operator=(RapidTree&&) noexcept = default;

bool RapidTree::parse(std::string_view text, RapidSyntax syntax) { return parseInto(document_->dom, text, syntax); }

// Before any parse the DOM is a null value, so the text is "null" and the result 4.
std::size_t RapidTree::writeCompact() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document_->dom.Accept(writer);
    return buffer.GetSize();
}

}  // namespace bench
