/*
 * Fetches pictures and turns them into textures and sprites, answering from memory when it can.
 * DownLoadTexture, DownloadSprite and DownloadSpriteDefault all build a TextureLoad and hand it to
 * LoadTexture, which tries a live texture, then a cached request, then DownloadFileUtil. A
 * finished download comes back through OnTextureDownloaded, which delivers, retries or gives up.
 * Textures, sprites and requests sit in separate maps keyed by address, while dicWait holds the
 * callers waiting for a square sprite. The texture map holds weak references, so its entries are
 * checked for life before use.
 */
#include "songs/ResourceLoaderManager.h"

#include "engine/render/RenderResources.h"
#include "engine/ui/Sprite.h"
#include "engine/web/TextureDownload.h"
#include "engine/web/WebRequest.h"
#include "foundation/PlatformLog.h"
#include "songs/DownloadFileUtil.h"
#include "songs/FileUtilities.h"

#include <exception>
#include <vector>

namespace Nuvari::Utils
{

namespace
{
const engine::Vector2 CENTRE{0.5f, 0.5f};
} // namespace

// Answers nullptr alike for an empty address, an unknown one, a null entry and a request that
// ended in an error.
std::shared_ptr<engine::WebRequest> ResourceLoaderManager::GetWWW(const std::string& url) const
{
    if (url.empty()) return nullptr;
    auto found = dicResourceLoader.find(url);
    if (found == dicResourceLoader.end() || !found->second || !found->second->Error().empty()) return nullptr;
    return found->second;
}

void ResourceLoaderManager::AddWWW(const std::string& key, std::shared_ptr<engine::WebRequest> w)
{
    // A null or failed request is ignored, and an earlier entry under the same key then stays.
    if (w && w->Error().empty()) dicResourceLoader[key] = std::move(w);
}

// Drops just the map's reference and does not call Release, so other holders can go on using the
// request; DisposeWWW is the one that releases it.
void ResourceLoaderManager::ClearWWW(const std::string& url)
{
    dicResourceLoader.erase(url);
}

void ResourceLoaderManager::DestroyTexture(const engine::TextureRef& texture)
{
    std::shared_ptr<const engine::Texture> live = texture.lock();
    engine::IRenderResources* resources = engine::RenderResources::Get();
    // An expired texture or absent render resources make this a no-op, so callers need not check
    // first. The map entry is left for the caller to erase.
    if (!live || resources == nullptr) return;
    const engine::Texture* pointer = live.get();
    live.reset(); // the resources hold the last reference: releasing frees it at once
    resources->ReleaseTexture(pointer);
}

// Frees the texture made from url along with the request w. A null w returns early and leaves the
// maps as they are.
void ResourceLoaderManager::DisposeWWW(const std::string& url, const std::shared_ptr<engine::WebRequest>& w)
{
    if (!w) return;
    try
    {
        if (auto it = dicTextureLoader.find(url); it != dicTextureLoader.end()) DestroyTexture(it->second);
        w->Release();
    }
    catch (const std::exception& e)
    {
        PlatformLog::Error("Unload Resource Exception:" + url + " " + e.what());
    }
    // Erased outside the try, so the entries go even when releasing threw and no half-released
    // item can be handed out later.
    dicSpriteLoader.erase(url);
    dicTextureLoader.erase(url);
    dicResourceLoader.erase(url);
}

void ResourceLoaderManager::FreeAudioAndAssetBundle()
{
    // Addresses are collected first and erased afterwards, because erasing inside the range loop
    // would invalidate its iterator.
    std::vector<std::string> released;
    for (auto& [url, request] : dicResourceLoader)
    {
        // Audio is recognised by ".mp3" anywhere in the address, in lower case. Failed requests
        // are passed over and stay in the map.
        if (!request || !request->Error().empty() || url.find(".mp3") == std::string::npos) continue;
        request->Release();
        released.push_back(url);
    }
    for (const auto& url : released) dicResourceLoader.erase(url);
}

void ResourceLoaderManager::FreeMemory()
{
    try
    {
        // Every texture of the map, also one whose request left the cache earlier, so none is left behind.
        for (const auto& [url, texture] : dicTextureLoader) DestroyTexture(texture);
        for (auto& [url, request] : dicResourceLoader)
        {
            if (request) request->Release();
        }
    }
    catch (const std::exception& e)
    {
        PlatformLog::Error(std::string("Unload Resource Exception:") + e.what());
    }
    // Clearing also happens after an exception. dicWait is not touched, so sprite downloads still
    // running can answer their callers.
    dicSpriteLoader.clear();
    dicTextureLoader.clear();
    dicResourceLoader.clear();
}

void ResourceLoaderManager::RemoveTexture(const std::string& key)
{
    try
    {
        auto it = dicTextureLoader.find(key);
        // A missing or expired texture ends the call here, and the request cached under key then
        // stays too.
        if (it == dicTextureLoader.end() || it->second.expired()) return;
        DestroyTexture(it->second);
        dicTextureLoader.erase(it);
        dicResourceLoader.erase(key);
    }
    catch (const std::exception&)
    {
        PlatformLog::Error("Unload Resource Not Find");
    }
}

// Gives the texture of url while something still owns it. An expired entry is erased on the way,
// so the map sheds dead addresses as they are asked for.
engine::TextureRef ResourceLoaderManager::LiveTexture(const std::string& url)
{
    auto it = dicTextureLoader.find(url);
    if (it == dicTextureLoader.end()) return {};
    if (!it->second.expired()) return it->second;
    dicTextureLoader.erase(it);
    return {};
}

ResourceLoaderManager::Sprite ResourceLoaderManager::LiveSprite(const std::string& url)
{
    auto it = dicSpriteLoader.find(url);
    if (it == dicSpriteLoader.end()) return nullptr;
    // The map's pointer can outlast the engine's sprite, so a non-null entry is not enough; a
    // destroyed one is dropped and the caller loads it anew.
    if (it->second && !it->second->IsDestroyed()) return it->second;
    dicSpriteLoader.erase(it);
    return nullptr;
}

void ResourceLoaderManager::DownLoadTexture(const std::string& url, TextureCallback callback, ErrorCallback error,
                                            bool needRetry, int maxRetry, float wait)
{
    LoadTexture({url, std::move(callback), std::move(error), needRetry, maxRetry, wait, {}});
}

// Ends a load without a result. The error callback runs only when tellCaller is set, while gaveUp
// runs in either case, because internal clean-up such as emptying dicWait must not depend on it.
void ResourceLoaderManager::Fail(const TextureLoad& load, bool tellCaller)
{
    if (tellCaller && load.error) load.error();
    if (load.gaveUp) load.gaveUp();
}

// Callbacks can run before this returns, when the texture or request is already in memory, or in a
// later frame after a download. Callers must have their own state ready beforehand.
void ResourceLoaderManager::LoadTexture(TextureLoad load)
{
    if (load.url.empty()) return Fail(load, true);
    if (engine::TextureRef texture = LiveTexture(load.url); !texture.expired())
    {
        if (load.callback) load.callback(texture);
        return;
    }
    if (auto cached = GetWWW(load.url))
    {
        // A cached request that holds no picture (a song, say) answers nothing.
        const engine::TextureRef texture = engine::TextureDownload::GetTexture(*cached).ValueOr(engine::TextureRef{});
        if (texture.expired()) return Fail(load, false);
        dicTextureLoader[load.url] = texture;
        if (load.callback) load.callback(texture);
        return;
    }
    // Copied out first: load is moved into the lambda within the same call, and the order in which
    // arguments are evaluated is not fixed.
    const std::string url = load.url;
    const float wait = load.wait;
    // These retries lie inside one LoadTexture call. With needRetry set and maxRetry 2, up to
    // three such calls are made, each with up to TEXTURE_DOWNLOAD_RETRIES + 1 attempts. The lambda
    // holds a plain this, so the manager must outlive the download.
    DownloadFileUtil::Instance()->OnDownloadFile(
        url,
        [this, load = std::move(load)](const std::shared_ptr<engine::WebRequest>& request) {
            OnTextureDownloaded(load, request);
        },
        {}, TEXTURE_SECOND_TIMEOUT, true, TEXTURE_DOWNLOAD_RETRIES, wait);
}

// Takes load by value, since the stored callback passes a const one and the retry below lowers its
// maxRetry.
void ResourceLoaderManager::OnTextureDownloaded(TextureLoad load, const std::shared_ptr<engine::WebRequest>& request)
{
    if (request && request->Error().empty())
    {
        // Another download of the same address may have finished first: one texture per address.
        engine::Result<engine::TextureRef> texture = LiveTexture(load.url);
        // The request is decoded only when no live texture exists, so a second download of the
        // address shares the first one's texture.
        if (texture->expired()) texture = engine::TextureDownload::GetTexture(*request);
        if (texture && !texture->expired())
        {
            dicTextureLoader[load.url] = *texture;
            if (load.callback) load.callback(*texture);
            return;
        }
        // Bytes that are no picture are a failed download, not a result: forget them so a retry fetches anew.
        PlatformLog::Warning("cannot make a texture of " + load.url + ": " + texture.ErrorText());
        ClearWWW(load.url);
    }
    // Without needRetry the error callback stays silent and only gaveUp hears of the failure. With
    // it, error is called once maxRetry is used up: starting at 2, the count goes 2, 1, 0, and the
    // third failure reports.
    if (!load.needRetry) return Fail(load, false);
    if (load.maxRetry <= 0) return Fail(load, true);
    load.maxRetry -= 1;
    // Read before the move, as load must not be used afterwards.
    const int left = load.maxRetry;
    LoadTexture(std::move(load));
    PlatformLog::Error("retry: " + std::to_string(left));
}

// Delivers the picture cropped to a centred square. When the load fails, the waiting callers are
// dropped without an answer, and a later call for the address starts a new download.
void ResourceLoaderManager::DownloadSprite(const std::string& url, SpriteCallback callback)
{
    if (url.empty()) return;
    if (Sprite sprite = LiveSprite(url))
    {
        if (callback) callback(sprite);
        return;
    }
    // first is true only when this call created the entry. The callback is queued before
    // LoadTexture runs, because a texture already in memory is answered inside that call, which
    // erases the entry and invalidates waiting.
    auto [waiting, first] = dicWait.try_emplace(url);
    waiting->second.push_back(std::move(callback));
    if (!first) return; // one download per address: it answers every caller
    TextureLoad load{url,
                     [this, url](const engine::TextureRef& texture) { OnSquareTexture(url, texture); },
                     {},
                     false,
                     0,
                     0.0f,
                     [this, url] { dicWait.erase(url); }};
    LoadTexture(std::move(load));
}

void ResourceLoaderManager::OnSquareTexture(const std::string& url, const engine::TextureRef& texture)
{
    const std::shared_ptr<const engine::Texture> live = texture.lock();
    std::vector<SpriteCallback> callers;
    // The list is taken out before any callback runs, so a callback may ask for the same address
    // without changing the vector being walked. It is also removed when the texture has died, or
    // later requests would wait forever.
    if (auto it = dicWait.find(url); it != dicWait.end())
    {
        callers = std::move(it->second);
        dicWait.erase(it);
    }
    if (!live) return;
    const int width = live->width();
    const int height = live->height();
    // The longer side is cut equally at both ends. A 640 x 480 picture gives x = 320 - 240 = 80
    // and a 480 x 480 square; 300 x 500 gives y = 250 - 150 = 100 and 300 x 300. Equal sides give
    // offset 0.
    const engine::Rect square = width > height ? engine::Rect(static_cast<float>(width / 2 - height / 2), 0.0f,
                                                              static_cast<float>(height), static_cast<float>(height))
                                               : engine::Rect(0.0f, static_cast<float>(height / 2 - width / 2),
                                                              static_cast<float>(width), static_cast<float>(width));
    Sprite sprite = engine::ui::Sprite::Create(url, texture, square, CENTRE);
    // Stored before the callbacks, so one that asks again finds it at once.
    dicSpriteLoader[url] = sprite;
    for (const SpriteCallback& callback : callers)
    {
        if (callback) callback(sprite);
    }
}

// Delivers the whole picture, uncropped, and with cacheLocal keeps a PNG copy that later calls
// load instead of url. Callers are not queued as in DownloadSprite: each call that finds no live
// sprite runs its own load.
void ResourceLoaderManager::DownloadSpriteDefault(const std::string& url, SpriteCallback callback, bool cacheLocal)
{
    const std::string name = CacheFileName(url);
    if (url.empty()) return;
    // A name that cannot stand as a file name, such as the empty one of an address ending in "/",
    // only turns local keeping off; the picture is still fetched.
    if (auto safe = cacheLocal ? FileUtilities::IsSafeFileName(name) : engine::Ok(); !safe)
    {
        PlatformLog::Warning("the picture " + url + " is not kept locally: \"" + name + "\" is no file name (" +
                             safe.ErrorText() + ")");
        cacheLocal = false;
    }
    const bool isLocal = cacheLocal && CheckExistCacheFile(name);
    // The sprite and texture maps are keyed by this address, so a picture read from the cache file
    // is stored under its file address, not under url.
    const std::string address = isLocal ? GetPathFileCache(name) : url;
    if (Sprite sprite = LiveSprite(address))
    {
        if (callback) callback(sprite);
        return;
    }
    TextureLoad load{address,
                     [this, address, save = cacheLocal && !isLocal, name, callback](const engine::TextureRef& texture) {
                         OnDefaultTexture(address, texture, save, name, callback);
                     },
                     {},
                     false,
                     0,
                     0.0f,
                     {}};
    if (isLocal)
    {
        // A cache file that no longer loads would hide the picture for good: drop it and fetch again.
        load.gaveUp = [this, url, name, callback] {
            const std::string path = CacheFilePath(name);
            PlatformLog::Warning("the cached picture " + path + " does not load; fetching " + url);
            try
            {
                FileUtilities::DeleteFile(path, true);
            }
            catch (const std::exception& e)
            {
                PlatformLog::Error("cannot remove " + path + ": " + e.what());
                return;
            }
            // Fetches again only once the file is really gone. The nested call then finds no local
            // copy and sets no gaveUp, so this cannot go round in a loop; a file that could not be
            // deleted ends the attempt.
            if (!CheckExistCacheFile(name)) DownloadSpriteDefault(url, callback, true);
        };
    }
    LoadTexture(std::move(load));
}

void ResourceLoaderManager::OnDefaultTexture(const std::string& address, const engine::TextureRef& texture, bool saveAs,
                                             const std::string& name, const SpriteCallback& callback)
{
    // Holding the lock keeps the texture alive while its size is read and while it is encoded
    // below.
    const std::shared_ptr<const engine::Texture> live = texture.lock();
    if (!live) return;
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(live->width()), static_cast<float>(live->height()));
    Sprite sprite = engine::ui::Sprite::Create(address, texture, whole, CENTRE);
    dicSpriteLoader[address] = sprite;
    // The result is ignored on purpose of delivery: a failed save is logged there, and the caller
    // still gets the sprite.
    if (saveAs) SaveToLocalCacheFile(live.get(), name);
    if (callback) callback(sprite);
}

bool ResourceLoaderManager::SaveToLocalCacheFile(const engine::Texture* tex, const std::string& file)
{
    const std::string path = CacheFilePath(file);
    if (path.empty() || tex == nullptr) return false;
    engine::IRenderResources* resources = engine::RenderResources::Get();
    // The picture is encoded anew as PNG whatever format it was downloaded in, which fits the
    // ".png" that CacheFilePath ensures.
    const engine::Result<std::vector<std::uint8_t>> png =
        resources ? resources->EncodePng(tex) : engine::Fail("no render resources");
    if (!png)
    {
        PlatformLog::Error("cannot keep the picture " + path + ": " + png.ErrorText());
        return false;
    }
    const auto saved = FileUtilities::SaveFile(*png, path, true);
    if (!saved) PlatformLog::Error("cannot keep the picture " + path + ": " + saved.ErrorText());
    return saved.HasValue();
}

std::string ResourceLoaderManager::CacheFileName(const std::string& url)
{
    // Keeps what follows the last backslash, slash or comma: "covers/a.jpg" gives "a.jpg". With no
    // separator, npos + 1 wraps to 0 and the whole text is kept.
    return url.substr(url.find_last_of("\\/,") + 1);
}

std::string ResourceLoaderManager::CacheFilePath(const std::string& file)
{
    // "a.jpg" becomes "a.jpg.png" and "a.png" stays. Saving, checking and loading all come through
    // here, so they agree on the name. A path refused by GetWritablePath comes back empty, which
    // callers must check.
    const std::string name = file.find(".png") == std::string::npos ? file + ".png" : file;
    return FileUtilities::GetWritablePath(name);
}

bool ResourceLoaderManager::CheckExistCacheFile(const std::string& file)
{
    const std::string path = CacheFilePath(file);
    // The path is already complete, hence true; IsFileExist also creates its folder when missing.
    return !path.empty() && FileUtilities::IsFileExist(path, true);
}

std::string ResourceLoaderManager::GetPathFileCache(const std::string& file)
{
    // Percent-encoded, so that a name with "%", "?" or "#" still names its own file.
    const std::string path = CacheFilePath(file);
    // Empty stays empty, so a refused name does not turn into a file address.
    return path.empty() ? std::string() : engine::WebRequest::FileUrl(path);
}

} // namespace Nuvari::Utils
