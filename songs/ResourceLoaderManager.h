#pragma once

#include "foundation/Singleton.h"

#include <map>
#include <memory>
#include <string>

namespace engine
{
class WebRequest;
}

namespace Nuvari::Utils
{

/// The cache of finished, error-free web requests by address, which the downloader answers from, and
/// its release operations. Created on first use, never destroyed. Main thread only.
class ResourceLoaderManager : public Singleton<ResourceLoaderManager>
{
public:
    /// Shared with whoever downloaded the request: the cache only adds one more holder.
    using RequestMap = std::map<std::string, std::shared_ptr<engine::WebRequest>>;

    RequestMap& GetLoader() { return dicResourceLoader; }
    /// The cached request for url; nullptr for an empty or unknown address or a request with an error.
    std::shared_ptr<engine::WebRequest> GetWWW(const std::string& url) const;
    /// Stores w under key, replacing an earlier entry, when w exists and has no error.
    void AddWWW(const std::string& key, std::shared_ptr<engine::WebRequest> w);
    void ClearWWW(const std::string& url);
    /// Releases w and forgets url.
    void DisposeWWW(const std::string& url, const std::shared_ptr<engine::WebRequest>& w);
    /// Releases the cached song audio requests (addresses containing ".mp3") and forgets them.
    void FreeAudioAndAssetBundle();
    /// Releases every cached request and empties the cache.
    void FreeMemory();

    /// Writable folder + "/" + file, with ".png" appended unless file already contains ".png"; empty
    /// when file is refused as a path.
    static std::string CacheFilePath(const std::string& file);
    static bool CheckExistCacheFile(const std::string& file);
    /// "file://" + the cache file path of file.
    static std::string GetPathFileCache(const std::string& file);

private:
    RequestMap dicResourceLoader;
};

} // namespace Nuvari::Utils
