#pragma once

#include "engine/render/Texture.h"
#include "foundation/Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class WebRequest;
namespace ui
{
class Sprite;
}
} // namespace engine

namespace Nuvari::Utils
{

/// The cache of finished, error-free web requests by address, which the downloader answers from; the
/// pictures downloaded through it (textures and sprites by address, with a local file cache) and the
/// release operations. Textures are made by the render resources the program set up and belong to
/// them; the maps only refer to them, and a released texture empties every reference. Created on
/// first use, never destroyed. Main thread only.
class ResourceLoaderManager : public Singleton<ResourceLoaderManager>
{
public:
    using Sprite = std::shared_ptr<const engine::ui::Sprite>;
    /// Shared with whoever downloaded the request: the cache only adds one more holder.
    using RequestMap = std::map<std::string, std::shared_ptr<engine::WebRequest>>;
    using TextureMap = std::map<std::string, engine::TextureRef>;
    using SpriteMap = std::map<std::string, Sprite>;
    /// The callers of each sprite download still in flight.
    using WaitMap = std::map<std::string, std::vector<std::function<void(const Sprite& sprite)>>>;
    using TextureCallback = std::function<void(const engine::TextureRef& texture)>;
    using ErrorCallback = std::function<void()>;
    using SpriteCallback = std::function<void(const Sprite& sprite)>;

    /// How pictures are fetched: stall limit and retries of each download.
    static constexpr float TEXTURE_SECOND_TIMEOUT = 5.0f;
    static constexpr int TEXTURE_DOWNLOAD_RETRIES = 3;

    RequestMap& GetLoader() { return dicResourceLoader; }
    const TextureMap& GetTextures() const { return dicTextureLoader; }
    const SpriteMap& GetSprites() const { return dicSpriteLoader; }
    const WaitMap& GetWaiting() const { return dicWait; }
    /// The cached request for url; nullptr for an empty or unknown address or a request with an error.
    std::shared_ptr<engine::WebRequest> GetWWW(const std::string& url) const;
    /// Stores w under key, replacing an earlier entry, when w exists and has no error.
    void AddWWW(const std::string& key, std::shared_ptr<engine::WebRequest> w);
    void ClearWWW(const std::string& url);
    /// Destroys the texture of url, releases w and forgets url in the sprite, texture and request maps.
    void DisposeWWW(const std::string& url, const std::shared_ptr<engine::WebRequest>& w);
    /// Releases the cached song audio requests (addresses containing ".mp3") and forgets them.
    void FreeAudioAndAssetBundle();
    /// Destroys every texture, releases every cached request and empties the three maps.
    void FreeMemory();
    /// Destroys the live texture under key at once and forgets key in the texture and request maps.
    void RemoveTexture(const std::string& key);

    /// The texture of url: from the texture map, a cached request, or a download (retried by the
    /// downloader). A failed download or data that is no picture calls error, with needRetry after
    /// maxRetry further rounds (logged as "retry: N"); without needRetry it ends silently. An empty
    /// url calls error at once.
    void DownLoadTexture(const std::string& url, TextureCallback callback, ErrorCallback error, bool needRetry,
                         int maxRetry, float wait);
    /// The largest centred square of the picture at url as a sprite (pivot at the centre), made once:
    /// callers while it downloads are answered together when it arrives.
    void DownloadSprite(const std::string& url, SpriteCallback callback);
    /// The whole picture at url as a sprite. With cacheLocal it is kept as a PNG in the writable folder,
    /// named after the address's last segment, and later loaded from there.
    void DownloadSpriteDefault(const std::string& url, SpriteCallback callback, bool cacheLocal);

    /// Writes tex as PNG to the cache file of file, atomically; false (logged) when it cannot.
    static bool SaveToLocalCacheFile(const engine::Texture* tex, const std::string& file);
    /// The local cache name of a picture address: its last segment after "\", "/" or ",".
    static std::string CacheFileName(const std::string& url);
    /// Writable folder + "/" + file, with ".png" appended unless file already contains ".png"; empty
    /// when file is refused as a path.
    static std::string CacheFilePath(const std::string& file);
    static bool CheckExistCacheFile(const std::string& file);
    /// The "file://" address of the cache file of file.
    static std::string GetPathFileCache(const std::string& file);

private:
    using GaveUp = std::function<void()>;
    struct TextureLoad
    {
        std::string url;
        TextureCallback callback;
        ErrorCallback error;
        bool needRetry = false;
        int maxRetry = 0;
        float wait = 0.0f;
        /// Called whenever the load ends without a texture, also where callers hear nothing.
        GaveUp gaveUp;
    };

    void LoadTexture(TextureLoad load);
    void OnTextureDownloaded(TextureLoad load, const std::shared_ptr<engine::WebRequest>& request);
    static void Fail(const TextureLoad& load, bool tellCaller);
    void OnSquareTexture(const std::string& url, const engine::TextureRef& texture);
    void OnDefaultTexture(const std::string& address, const engine::TextureRef& texture, bool saveAs,
                          const std::string& name, const SpriteCallback& callback);
    /// The live texture or sprite under url; a released one is forgotten.
    engine::TextureRef LiveTexture(const std::string& url);
    Sprite LiveSprite(const std::string& url);
    static void DestroyTexture(const engine::TextureRef& texture);

    RequestMap dicResourceLoader;
    TextureMap dicTextureLoader;
    SpriteMap dicSpriteLoader;
    WaitMap dicWait;
};

} // namespace Nuvari::Utils
