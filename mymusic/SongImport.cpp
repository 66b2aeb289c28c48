/*
 * Turns an audio file into an imported song in two stages. PrepareSong reads and hashes the file,
 * decodes and charts it, works out a gain and writes a chart and an MP3 to the data folder, only
 * reading the store it is given. AddPreparedSong then enters the result in the store, where it
 * gets its id. ImportSong runs both in a row. The content key ties the stages together: it names
 * the files, finds duplicates and tells RemoveSong what to delete. The files exist before the
 * store entry, so a failed save has to delete them.
 */
#include "mymusic/SongImport.h"

#include "audiochart/AudioChart.h"
#include "audiochart/AudioDecoder.h"
#include "mymusic/LoudnessMatch.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <openssl/evp.h>
#include <sndfile.h>

namespace mymusic
{

namespace
{

namespace fs = std::filesystem;
// Sixteen hex digits keep 64 bits of the digest. The key is part of file names and saved records,
// so another length would make known songs look new.
constexpr size_t KEY_HEX_DIGITS = 16;
constexpr size_t MAX_NAME_CHARS = 80;
// Unfinished files are named as the game's other saves name theirs (".NAME.tmp-XXXXXX"), so a start after
// a kill mid-import sweeps them away with the rest.
std::string PartName(const std::string& file)
{
    return "." + file + ".tmp-import";
}

engine::Result<std::vector<uint8_t>> ReadWhole(const std::string& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return engine::Fail("not a file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return engine::Fail("cannot be read (" + error.message() + ")");
    // Checked before the buffer is allocated, so an oversized file costs no memory. The shift
    // turns bytes into whole MB: 700,000,000 shows as 667.
    if (size > MAX_IMPORT_BYTES)
        return engine::Fail("too large (" + std::to_string(size >> 20) + " MB; the limit is " +
                            std::to_string(MAX_IMPORT_BYTES >> 20) + " MB)");
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Fail("cannot be read (permission denied or gone)");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // The read fails when fewer than `size` bytes arrive, for instance when the file shrank after
    // its size was taken.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return engine::Fail("cannot be read whole");
    return bytes;
}

// The first digits of the SHA-256 of the file: the same audio always has the same key.
std::string ContentKey(const std::vector<uint8_t>& bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static const char* HEX = "0123456789abcdef";
    std::string key;
    // Each byte gives two digits, high half first (0xA3 becomes "a3"), so the first 8 of the 32
    // digest bytes make the key.
    for (unsigned int i = 0; i < length && key.size() < KEY_HEX_DIGITS; ++i)
        key += {HEX[digest[i] >> 4], HEX[digest[i] & 15]};
    return key;
}

// A title from the file name when the tags have none: separators become spaces, nothing but printable text.
std::string TitleFromFileName(const std::string& path)
{
    std::string title;
    for (const char c : fs::path(path).stem().string())
    {
        if (title.size() >= MAX_NAME_CHARS) break;
        // Where char is signed, the bytes of a UTF-8 letter are negative and would count as below
        // 0x20; as unsigned values they pass unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        title += (c == '_' || u < 0x20 || u == 0x7F) ? ' ' : c;
    }
    return title.empty() ? "Untitled" : title;
}

engine::Result<void> WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing before the check brings a full disk to light here, as the destructor would drop the
    // error. A failed open ends in the same check, since the stream is already in a failed state.
    out.flush();
    if (!out) return engine::Fail("cannot write " + path.string());
    return engine::Ok();
}

engine::Result<void> WriteMp3(const fs::path& path, const audiochart::DecodedAudio& audio, float gain)
{
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return engine::Fail(std::string("cannot write the audio (") + sf_strerror(nullptr) + ")");
    std::vector<float> block;
    constexpr size_t BLOCK = 65536;
    bool whole = true;
    // The gain is applied to a copy of one block at a time, so the decoded audio stays untouched
    // and is not held twice. 100,000 samples go out as 65,536 and then 34,464.
    for (size_t at = 0; at < audio.samples.size() && whole; at += BLOCK)
    {
        const size_t count = std::min(BLOCK, audio.samples.size() - at);
        block.assign(audio.samples.begin() + static_cast<long>(at),
                     audio.samples.begin() + static_cast<long>(at + count));
        // LoudnessGain returns 1 without looking at the peak when it cannot measure, so samples
        // beyond full scale can still get here.
        for (float& s : block) s = std::clamp(s * gain, -1.0f, 1.0f);
        whole = sf_writef_float(file, block.data(), static_cast<sf_count_t>(count)) == static_cast<sf_count_t>(count);
    }
    // sf_close comes first in the condition so that the handle is released after a short write
    // too. Closing may still write data, so its result counts.
    if (sf_close(file) != 0 || !whole) return engine::Fail("cannot write the audio");
    return engine::Ok();
}

// Both files under temporary names first; renamed only when both are whole, removed on any failure.
engine::Result<void> WriteSongFiles(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& chart,
                                    const audiochart::DecodedAudio& audio, float gain)
{
    // The temporary files sit in the target folder itself, so each rename stays within one folder
    // and need not copy data.
    const fs::path chartPart = folder / PartName(name + ".bin");
    const fs::path audioPart = folder / PartName(name + ".mp3");
    auto written = WriteFile(chartPart, chart);
    if (written) written = WriteMp3(audioPart, audio, gain);
    std::error_code error;
    if (written)
    {
        fs::rename(audioPart, folder / (name + ".mp3"), error);
        // The chart is renamed last, so it takes its final name only once the audio has its own.
        if (!error) fs::rename(chartPart, folder / (name + ".bin"), error);
        if (error) written = engine::Fail("cannot store the song's files (" + error.message() + ")");
    }
    if (!written)
    {
        // Removing a path that does not exist is no error, so this works however far the writing
        // got. The final .mp3 is there when only the second rename failed.
        fs::remove(chartPart, error);
        fs::remove(audioPart, error);
        fs::remove(folder / (name + ".mp3"), error);
    }
    return written;
}

void Report(ImportProgress* progress, float value)
{
    if (progress) progress->store(value);
}

} // namespace

bool HasAudioExtension(const std::string& path)
{
    // extension() keeps the dot, so "Take.MP3" becomes ".mp3" and matches the table. tolower is
    // undefined for negative values, hence the unsigned char parameter.
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::array<const char*, 6> KNOWN{".mp3", ".ogg", ".oga", ".opus", ".flac", ".wav"};
    return std::find(KNOWN.begin(), KNOWN.end(), extension) != KNOWN.end();
}

engine::Result<ImportedSong> PrepareSong(const std::string& path, const std::string& dataFolder,
                                         const MyMusicStore& known, ImportProgress* progress)
{
    // Progress moves in fixed marks as stages end, not by measured time. It stops at 0.95 here
    // because the store entry is still to come.
    Report(progress, 0.0f);
    const auto bytes = ReadWhole(path);
    if (!bytes) return engine::Fail(bytes);
    // The key comes from the file's bytes, not from the decoded sound, so the same recording in
    // another format or with edited tags counts as a different song.
    const std::string key = ContentKey(*bytes);
    // This has to come before the writing: a duplicate shares its key, and so its file names, with
    // the song already there. Its files would be written over, and a failed write would delete the
    // .mp3.
    if (const ImportedSong* there = known.FindByKey(key))
        return engine::Fail("it is already there, as song " + std::to_string(there->id) + ": " + there->title);
    auto audio = audiochart::DecodeAudioFile(path);
    if (!audio) return engine::Fail(audio);
    Report(progress, 0.3f);
    const auto chart = audiochart::ChartFromAudio(*audio);
    if (!chart) return engine::Fail(chart);
    Report(progress, 0.5f);
    const float gain = LoudnessGain(audio->samples, audio->sampleRate);
    const std::string title = audio->title.empty() ? TitleFromFileName(path) : audio->title;
    const std::string artist = audio->artist.empty() ? "Unknown artist" : audio->artist;
    ImportedSong prepared{0, key, title, artist};
    SPINDLE_TRY(WriteSongFiles(dataFolder, prepared.FileName(), *chart, *audio, gain));
    Report(progress, 0.95f);
    return prepared;
}

engine::Result<ImportedSong> AddPreparedSong(const ImportedSong& prepared, const std::string& dataFolder,
                                             MyMusicStore& store)
{
    // Checked again because `known` may have been an older copy of the store. The files stay on
    // this path: they carry the same key and so belong to the song already listed.
    if (const ImportedSong* there = store.FindByKey(prepared.key))
        return engine::Fail("it is already there, as song " + std::to_string(there->id) + ": " + there->title);
    auto added = store.Add(prepared.key, prepared.title, prepared.artist);
    if (added) return added;
    std::error_code error;
    fs::remove(fs::path(dataFolder) / (prepared.FileName() + ".mp3"), error);
    fs::remove(fs::path(dataFolder) / (prepared.FileName() + ".bin"), error);
    return engine::Fail("cannot save the song list: ", added);
}

engine::Result<ImportResult> ImportSong(const std::string& path, const std::string& dataFolder, MyMusicStore& store,
                                        ImportProgress* progress)
{
    const auto prepared = PrepareSong(path, dataFolder, store, progress);
    if (!prepared) return engine::Fail(prepared);
    const auto added = AddPreparedSong(*prepared, dataFolder, store);
    if (!added) return engine::Fail(added);
    Report(progress, 1.0f);
    return ImportResult{*added};
}

bool IsImported(const std::string& path, const MyMusicStore& store)
{
    // Reads and hashes the whole file on each call but decodes nothing. A file over the size limit
    // counts as unreadable and gives false.
    const auto bytes = ReadWhole(path);
    return bytes && store.FindByKey(ContentKey(*bytes)) != nullptr;
}

engine::Result<std::vector<std::string>> AudioFilesAt(const std::string& path)
{
    std::error_code error;
    // A path to a single file is returned whatever its extension; HasAudioExtension filters only
    // the entries of a folder.
    if (fs::is_regular_file(path, error)) return std::vector<std::string>{path};
    if (!fs::is_directory(path, error)) return engine::Fail("no such file or folder");
    std::vector<std::string> files;
    // If the folder cannot be opened, the iterator starts at its end, so the list stays empty and
    // the call fails below.
    for (const auto& entry : fs::directory_iterator(path, error))
        if (entry.is_regular_file(error) && HasAudioExtension(entry.path().string()))
            files.push_back(entry.path().string());
    if (files.empty()) return engine::Fail("a folder without audio files (MP3, Ogg Vorbis, Opus, FLAC or WAV)");
    // Directory order is unspecified; sorting makes the order in which a folder's songs get their
    // ids repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

engine::Result<void> RemoveSong(int id, const std::string& dataFolder, MyMusicStore& store)
{
    const ImportedSong* song = store.FindById(id);
    if (!song) return engine::Fail("no imported song with id " + std::to_string(id));
    // Copied first, because Remove erases the element `song` points to. The files go only after
    // the list is saved without the song, so a failed save leaves them in place.
    const std::string name = song->FileName();
    SPINDLE_TRY(store.Remove(id));
    std::error_code error;
    fs::remove(fs::path(dataFolder) / (name + ".mp3"), error);
    fs::remove(fs::path(dataFolder) / (name + ".bin"), error);
    return engine::Ok();
}

} // namespace mymusic
