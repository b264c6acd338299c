#include "engine/render/BMFont.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PathParts.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<BMFont>>& cache() {
  static std::map<std::string, std::unique_ptr<BMFont>> fonts;
  return fonts;
}
}  // namespace

BMFont* BMFont::get(const std::string& fntPath) {
  auto found = cache().find(fntPath);
  if (found != cache().end()) return found->second.get();
  std::optional<std::string> text = FileUtils::getInstance().getContents(fntPath);
  if (!text) {
    QV_LOGE("BMFont: cannot read %s", fntPath.c_str());
    return nullptr;
  }
  std::string error;
  std::optional<BMFontConfiguration> config = BMFontConfiguration::parse(*text, &error);
  if (!config) {
    QV_LOGE("BMFont: %s: %s", fntPath.c_str(), error.c_str());
    return nullptr;
  }
  auto font = std::make_unique<BMFont>();
  font->config = std::move(*config);
  for (const std::string& page : font->config.pages) {
    Texture2D* texture = page.empty() ? nullptr : TextureCache::getInstance().addImage(directoryOf(fntPath) + page);
    if (!texture) {
      QV_LOGE("BMFont: %s: page picture %s is missing", fntPath.c_str(), page.c_str());
      return nullptr;
    }
    font->pages.emplace_back(texture);
  }
  BMFont* raw = font.get();
  cache()[fntPath] = std::move(font);
  return raw;
}

void BMFont::clearCache() { cache().clear(); }

}  // namespace engine
