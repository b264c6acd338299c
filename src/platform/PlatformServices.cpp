/*
 * Plugs the platform's implementations into the document, manager and purchase layers, and takes
 * them out again by setting each hook to null. StatisticsService serves two hooks and IAPHelper
 * two others, so both hooks of a pair have to be changed together.
 */
#include "platform/PlatformServices.h"

#include "document/DocumentServices.h"
#include "engine/core/ApplicationLanguage.h"
#include "managers/ManagerHooks.h"
#include "managers/StringManager.h"
#include "platform/IAPHelper.h"
#include "platform/PlatformHelper.h"
#include "platform/PurchaseRelay.h"
#include "platform/StatisticsService.h"

void PlatformServices::registerAll() {
    DocumentServices::setUUIDSource([] { return PlatformHelper::getNewUUID(); });
    DocumentServices::setStatistics(StatisticsService::getInstance());
    ManagerHooks::setStatistics(StatisticsService::getInstance());
    StringManager::getInstance()->setSystemLanguageProvider([] { return engine::getDeviceLanguageCode(); });
    ManagerHooks::setPurchases(IAPHelper::getInstance());
    // Comes last because setHandler delivers held purchases before it returns; by then the
    // statistics and purchase hooks are in place for the handler.
    PurchaseRelay::setHandler(IAPHelper::getInstance());
}

void PlatformServices::unregisterAll() {
    DocumentServices::setUUIDSource(nullptr);
    DocumentServices::setStatistics(nullptr);
    ManagerHooks::setStatistics(nullptr);
    StringManager::getInstance()->setSystemLanguageProvider(nullptr);
    ManagerHooks::setPurchases(nullptr);
    PurchaseRelay::setHandler(nullptr);
}
