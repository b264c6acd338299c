/*
 * Forwards the discount questions to one registered source through a file-local pointer; with no
 * source set the answers are false and 0.
 */
#include "managers/ServerDiscount.h"

namespace {

DiscountSource* g_source = nullptr;

}  // namespace

void ServerDiscount::setSource(DiscountSource* source) { g_source = source; }
bool ServerDiscount::isInDiscount() { return g_source != nullptr && g_source->isInDiscount(); }
int64_t ServerDiscount::getDiscountEndTime() { return g_source ? g_source->getDiscountEndTime() : 0; }
int ServerDiscount::getDiscountExtra() { return g_source ? g_source->getDiscountExtra() : 0; }
