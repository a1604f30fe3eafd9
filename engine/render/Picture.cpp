/*
 * Turns file names into decoded RGBA pixels, held in one cache for the whole process behind a
 * mutex. Load answers from the cache or calls Decode, and stores the placeholder when that gives
 * null, so its callers get a picture either way. Ownership is shared, so a picture outlives Clear
 * while someone still holds it.
 */
#include "engine/render/Picture.h"

#include <stb_image.h>

#include <atomic>
#include <map>
#include <mutex>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace Velmora::Engine {

namespace {

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::shared_ptr<const Picture> MakePlaceholder() {
  auto picture = std::make_shared<Picture>();
  picture->width = 8;
  picture->height = 8;
  picture->placeholder = true;
  picture->id = NextId();
  picture->rgba.resize(8 * 8 * 4);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Squares are 2 x 2 pixels: (0, 0) is magenta, (2, 0) gives 1 + 0, which is odd, and is
      // white.
      const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
      std::uint8_t* p = &picture->rgba[(static_cast<size_t>(y) * 8 + static_cast<size_t>(x)) * 4];
      p[0] = 255;
      p[1] = magenta ? 0 : 255;
      p[2] = 255;
      p[3] = 255;
    }
  }
  return picture;
}

struct Cache {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Picture>> pictures;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::shared_ptr<const Picture> Decode(const std::string& fileName) {
  const auto path = AssetDatabase::Find(AssetKind::File, fileName);
  if (!path) {
    Log::Warning("picture '{}' not found; showing a placeholder", fileName);
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 4 channels gives RGBA whatever the file holds, which the size computed below relies
  // on.
  stbi_uc* pixels = stbi_load(path->string().c_str(), &width, &height, &channels, 4);
  if (pixels == nullptr) {
    Log::Warning("picture '{}' cannot be read ({}); showing a placeholder", fileName, stbi_failure_reason());
    return nullptr;
  }
  auto picture = std::make_shared<Picture>();
  picture->width = width;
  picture->height = height;
  picture->id = NextId();
  picture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return picture;
}

}  // namespace

std::shared_ptr<const Picture> Pictures::Placeholder() {
  static const std::shared_ptr<const Picture> placeholder = MakePlaceholder();
  return placeholder;
}

std::shared_ptr<const Picture> Pictures::Load(const std::string& fileName) {
  Cache& cache = TheCache();
  // Held while decoding too, so two threads asking for the same name decode it once; other loads
  // wait meanwhile.
  std::lock_guard lock(cache.mutex);
  if (auto it = cache.pictures.find(fileName); it != cache.pictures.end()) return it->second;
  // A failure is remembered as the placeholder, so that it is logged once.
  auto picture = Decode(fileName);
  // Failed names share one picture and id, and a file added later is noticed only after Clear.
  if (!picture) picture = Placeholder();
  cache.pictures.emplace(fileName, picture);
  return picture;
}

void Pictures::Clear() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.pictures.clear();
}

}  // namespace Velmora::Engine
