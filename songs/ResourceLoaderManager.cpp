#include "songs/ResourceLoaderManager.h"

#include "engine/web/WebRequest.h"
#include "songs/FileUtilities.h"

#include <vector>

namespace Nuvari::Utils
{

std::shared_ptr<engine::WebRequest> ResourceLoaderManager::GetWWW(const std::string& url) const
{
    if (url.empty()) return nullptr;
    auto found = dicResourceLoader.find(url);
    if (found == dicResourceLoader.end() || !found->second || !found->second->Error().empty()) return nullptr;
    return found->second;
}

void ResourceLoaderManager::AddWWW(const std::string& key, std::shared_ptr<engine::WebRequest> w)
{
    if (w && w->Error().empty()) dicResourceLoader[key] = std::move(w);
}

void ResourceLoaderManager::ClearWWW(const std::string& url) { dicResourceLoader.erase(url); }

void ResourceLoaderManager::DisposeWWW(const std::string& url, const std::shared_ptr<engine::WebRequest>& w)
{
    if (!w) return;
    w->Release();
    dicResourceLoader.erase(url);
}

void ResourceLoaderManager::FreeAudioAndAssetBundle()
{
    std::vector<std::string> released;
    for (auto& [url, request] : dicResourceLoader)
    {
        if (!request || !request->Error().empty() || url.find(".mp3") == std::string::npos) continue;
        request->Release();
        released.push_back(url);
    }
    for (const auto& url : released) dicResourceLoader.erase(url);
}

void ResourceLoaderManager::FreeMemory()
{
    for (auto& [url, request] : dicResourceLoader)
    {
        if (request) request->Release();
    }
    dicResourceLoader.clear();
}

std::string ResourceLoaderManager::CacheFilePath(const std::string& file)
{
    const std::string name = file.find(".png") == std::string::npos ? file + ".png" : file;
    return FileUtilities::GetWritablePath(name);
}

bool ResourceLoaderManager::CheckExistCacheFile(const std::string& file)
{
    const std::string path = CacheFilePath(file);
    return !path.empty() && FileUtilities::IsFileExist(path, true);
}

std::string ResourceLoaderManager::GetPathFileCache(const std::string& file)
{
    const std::string path = CacheFilePath(file);
    return path.empty() ? std::string() : "file://" + path;
}

} // namespace Nuvari::Utils
