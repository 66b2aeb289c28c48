#include "app/spindle-chart/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>

namespace spindle_chart
{
namespace
{
// Big enough that the stream sees few writes, small enough to stay in the cache.
constexpr std::size_t BUFFER_BYTES = 1 << 18;
// The longest number, a comma and a few brackets.
constexpr std::size_t TOKEN_BYTES = 64;

bool IsPlain(std::string_view text)
{
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
}
} // namespace

JsonWriter::JsonWriter(std::FILE* out)
    : m_out(out), m_buffer(std::make_unique<char[]>(BUFFER_BYTES)), m_at(m_buffer.get()),
      m_end(m_buffer.get() + BUFFER_BYTES)
{
    // Into a pipe, a wider one lets the reader take a whole buffer at a time. A hint: it may be refused.
    ::fcntl(fileno(out), F_SETPIPE_SZ, static_cast<int>(BUFFER_BYTES));
}

JsonWriter::~JsonWriter()
{
    Finish();
}

void JsonWriter::Send()
{
    const auto size = static_cast<std::size_t>(m_at - m_buffer.get());
    if (size > 0 && std::fwrite(m_buffer.get(), 1, size, m_out) != size) m_failed = true;
    m_at = m_buffer.get();
}

void JsonWriter::Reserve(std::size_t bytes)
{
    if (static_cast<std::size_t>(m_end - m_at) < bytes) Send();
}

void JsonWriter::Put(std::string_view text)
{
    // Only our own names and short strings come here with the room reserved; a long one goes on its own.
    if (text.size() > static_cast<std::size_t>(m_end - m_at))
    {
        Send();
        if (text.size() > BUFFER_BYTES)
        {
            if (std::fwrite(text.data(), 1, text.size(), m_out) != text.size()) m_failed = true;
            return;
        }
    }
    std::memcpy(m_at, text.data(), text.size());
    m_at += text.size();
}

void JsonWriter::Separate()
{
    if (m_needsComma) Put(',');
    m_needsComma = true;
}

void JsonWriter::BeginObject()
{
    Reserve(TOKEN_BYTES);
    Separate();
    Put('{');
    m_needsComma = false;
}

void JsonWriter::EndObject()
{
    Reserve(TOKEN_BYTES);
    Put('}');
    m_needsComma = true;
}

void JsonWriter::BeginArray()
{
    Reserve(TOKEN_BYTES);
    Separate();
    Put('[');
    m_needsComma = false;
}

void JsonWriter::EndArray()
{
    Reserve(TOKEN_BYTES);
    Put(']');
    m_needsComma = true;
}

void JsonWriter::Key(std::string_view name)
{
    Reserve(TOKEN_BYTES + name.size());
    Separate();
    Put('"');
    Put(name);
    Put('"');
    Put(':');
    m_needsComma = false;
}

void JsonWriter::Number(std::int64_t value)
{
    Reserve(TOKEN_BYTES);
    Separate();
    m_at = std::to_chars(m_at, m_end, value).ptr;
}

void JsonWriter::Number(std::uint64_t value)
{
    Reserve(TOKEN_BYTES);
    Separate();
    m_at = std::to_chars(m_at, m_end, value).ptr;
}

void JsonWriter::Number(double value)
{
    Reserve(TOKEN_BYTES);
    Separate();
    if (!std::isfinite(value))
    {
        Put("null");
        return;
    }
    // The JSON library's own shortest form: std::to_chars picks the other last digit at exact ties, which
    // reads back the same but would change the listings' text.
    m_at = nlohmann::detail::to_chars(m_at, m_end, value);
}

void JsonWriter::String(std::string_view text)
{
    Reserve(TOKEN_BYTES);
    Separate();
    if (IsPlain(text))
    {
        Reserve(text.size() + 2);
        Put('"');
        Put(text);
        Put('"');
        return;
    }
    // Escapes and bytes that are not UTF-8 (replaced) exactly as the JSON library has always written them.
    Put(nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Null()
{
    Reserve(TOKEN_BYTES);
    Separate();
    Put("null");
}

void JsonWriter::Raw(std::string_view text)
{
    Put(text);
}

bool JsonWriter::Finish()
{
    Send();
    if (std::fflush(m_out) != 0) m_failed = true;
    return !m_failed;
}

} // namespace spindle_chart
