#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace spindle_chart
{

/// Writes compact JSON straight to a stream, the way the listings have always been printed (no spaces,
/// numbers as the JSON library prints them, its escaping), without building a document in memory. The
/// text is sent on in large pieces as it grows, so the reader at the other end of a pipe works meanwhile.
class JsonWriter
{
public:
    /// `out` must stay open while the writer lives.
    explicit JsonWriter(std::FILE* out);
    /// Sends what is left (see Finish for the outcome).
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// An object's key: plain ASCII without anything to escape (our own field names).
    void Key(std::string_view name);
    void Number(std::int64_t value);
    void Number(std::uint64_t value);
    /// The shortest text that reads back to `value` (a whole number ends in ".0"); null when not finite.
    void Number(double value);
    void String(std::string_view text);
    void Null();
    /// Text as it is, outside the JSON (the final newline).
    void Raw(std::string_view text);

    /// Sends everything written so far; false when the stream failed at any point.
    bool Finish();

private:
    /// Room for `bytes` more in the buffer, sending what it holds first when needed.
    void Reserve(std::size_t bytes);
    void Put(char c) { *m_at++ = c; }
    void Put(std::string_view text);
    void Separate();
    void Send();

    std::FILE* m_out;
    std::unique_ptr<char[]> m_buffer;
    char* m_at;
    char* m_end;
    bool m_needsComma = false;
    bool m_failed = false;
};

} // namespace spindle_chart
