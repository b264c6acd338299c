#include "net/ServerConstants.h"

#include "base/util/TestConst.h"
#include "net/ServerSettings.h"

namespace {

const ServerAddresses& addresses() {
    const ServerSettings& settings = ServerSettings::get();
    return TestConst::DEBUG_SERVER ? settings.test : settings.live;
}

}  // namespace

std::string ServerConstants::getCommonServer() { return addresses().commonServer; }
std::string ServerConstants::getConfigDownload() { return addresses().cfgDownload; }
std::string ServerConstants::getStatistics() { return addresses().statistics; }
std::string ServerConstants::getChampionshipMatch() { return addresses().championshipMatch; }
std::string ServerConstants::getChampionshipUpload() { return addresses().championshipUpload; }
std::string ServerConstants::getChampionshipDownload() { return addresses().championshipDownload; }
