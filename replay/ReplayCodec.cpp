/*
 * Turns a Replay into the bytes of a replay file and back. Encode() passes a Writer through the
 * file mark, format number, header, frame lengths and inputs; Decode() takes the same parts in the
 * same order with a Reader, so a change on one side needs its twin on the other. Frame lengths,
 * input frames and pointer positions are stored as differences, and both sides must carry the same
 * last value along. The Reader keeps its first problem and yields zeros or empty values after it,
 * which lets several reads pass before one check.
 */
#include "replay/ReplayCodec.h"

#include <bit>
#include <cmath>
#include <string_view>

namespace
{
constexpr std::string_view MAGIC = "SRRP";
// In bytes. Writer::Text cuts longer texts to this size and Reader::Text refuses them, so the two
// must share the limit.
constexpr std::size_t MAX_TEXT = 256;
/// Pointer positions land on sixteenths of a pixel almost always; those go as small differences.
constexpr float POSITION_GRID = 16.0f;
// Times 16 this is 16,000,000, below 2^24, so a grid cell turns into a float and back without
// rounding.
constexpr float MAX_COORDINATE = 1.0e6f;
/// A kind byte with this bit carries its position as two plain floats.
constexpr std::uint8_t RAW_POSITION = 0x80;
constexpr double MICROS = 1e6;
/// The largest change between two frame lengths in microseconds: a frame is at most a second long.
constexpr std::int64_t MAX_MICROS = 1000000;

bool HasPosition(ReplayEvent::Kind kind)
{
    using K = ReplayEvent::Kind;
    return kind == K::PointerDown || kind == K::PointerMove || kind == K::PointerUp || kind == K::Scroll;
}

// Gives the sixteenth-of-a-pixel cell of `value`; false when it lies between cells, is too large
// or is not finite. 100.25 gives cell 1604; 100.3 scales to about 1604.8, so it has no cell and is
// written as a plain float.
bool OnGrid(float value, std::int64_t& cell)
{
    const float scaled = value * POSITION_GRID;
    if (!std::isfinite(scaled) || std::fabs(value) > MAX_COORDINATE || scaled != std::floor(scaled)) return false;
    cell = static_cast<std::int64_t>(scaled);
    return true;
}

// Folds the sign into the lowest bit, so that small changes either way make short varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. The right shift of a negative value gives all ones, which flips the
// other bits.
std::uint64_t ZigZag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// The lowest bit, negated, is either zero or all ones: 3 becomes 1 ^ -1 = -2.
std::int64_t UnZigZag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Apart from cutting texts it checks nothing: a Replay outside the ranges Decode() accepts is
// written all the same and refused when read.
class Writer
{
public:
    void U8(std::uint8_t value) { m_bytes.push_back(value); }
    void Fixed(std::uint64_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes AC 02, and a
    // value below 128 takes one byte.
    void Varint(std::uint64_t value)
    {
        while (value >= 0x80)
        {
            m_bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        m_bytes.push_back(static_cast<std::uint8_t>(value));
    }
    void Signed(std::int64_t value) { Varint(ZigZag(value)); }
    void F64(double value) { Fixed(std::bit_cast<std::uint64_t>(value), 8); }
    void F32(float value) { Fixed(std::bit_cast<std::uint32_t>(value), 4); }
    void Text(const std::string& text)
    {
        const std::size_t size = std::min(text.size(), MAX_TEXT);
        Varint(size);
        m_bytes.insert(m_bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
    }
    void Digest(const Replay::Digest& digest) { m_bytes.insert(m_bytes.end(), digest.begin(), digest.end()); }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

/// Reads from untrusted bytes: every read checks what is left, and the first problem is kept.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool Failed() const { return !m_problem.empty(); }
    const std::string& Problem() const { return m_problem; }
    // Cannot wrap below zero: m_at moves only after Need() has found enough bytes.
    std::size_t Left() const { return m_bytes.size() - m_at; }
    void Fail(const std::string& problem)
    {
        if (m_problem.empty()) m_problem = problem;
    }
    std::uint64_t Fixed(int bytes)
    {
        if (!Need(static_cast<std::size_t>(bytes))) return 0;
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(m_bytes[m_at++]) << (8 * i);
        return value;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Fixed(1)); }
    std::uint64_t Varint()
    {
        std::uint64_t value = 0;
        // Ten rounds at most (shifts 0 to 63), enough for 64 bits. A tenth byte that still
        // announces another is an error.
        for (int shift = 0; shift < 64; shift += 7)
        {
            if (!Need(1)) return 0;
            const std::uint8_t byte = m_bytes[m_at++];
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        Fail("a number is too long");
        return 0;
    }
    std::int64_t Signed() { return UnZigZag(Varint()); }
    /// A count of items that take at least `minBytes` each: more than the file can hold is refused.
    std::uint64_t Count(std::size_t minBytes, const char* what)
    {
        const std::uint64_t count = Varint();
        // Dividing what is left avoids a product that could overflow: with 100 bytes left and 9 an
        // item, 11 items pass and 12 are refused. A failed count is 0, so the callers' loops and
        // reserve() do nothing.
        if (!Failed() && count > Left() / minBytes) Fail(std::string("it claims more ") + what + " than it holds");
        return Failed() ? 0 : count;
    }
    double F64() { return std::bit_cast<double>(Fixed(8)); }
    float F32() { return std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4))); }
    std::string Text()
    {
        const std::uint64_t size = Varint();
        // Fail() does not leave the function; the Failed() test below does, before a string of
        // that size is built.
        if (size > MAX_TEXT) Fail("a text is too long");
        if (Failed() || !Need(size)) return {};
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), size);
        m_at += size;
        return text;
    }
    Replay::Digest Digest()
    {
        Replay::Digest digest{};
        if (!Need(digest.size())) return digest;
        for (std::uint8_t& byte : digest) byte = m_bytes[m_at++];
        return digest;
    }

private:
    bool Need(std::size_t bytes)
    {
        if (Failed()) return false;
        if (Left() >= bytes) return true;
        Fail("it ends too early (cut short?)");
        return false;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    std::string m_problem;
};

// The file holds no field names, so ReadHeader must take the fields in exactly this order and with
// the same encodings.
void WriteHeader(Writer& out, const Replay& replay)
{
    out.Text(replay.gameVersion);
    out.Signed(replay.songId);
    out.Text(replay.songName);
    out.Digest(replay.chartDigest);
    out.Digest(replay.audioDigest);
    out.U8(replay.difficulty);
    out.Fixed(replay.seed, 4);
    out.Signed(replay.audioOffsetMs);
    out.U8(replay.compensateLatency ? 1 : 0);
    out.F64(replay.deviceLatency);
    out.F64(replay.fixedStep);
    out.Signed(replay.bestScoreBefore);
    out.Signed(replay.score);
    out.Signed(replay.stars);
    out.Signed(replay.recordedAt);
}

// Writes the kind byte, then just the fields that kind uses, in the order ReadEvent takes them.
// `last` holds the cells of the last position written on the grid, shared by all kinds that have a
// position.
void WriteEvent(Writer& out, const ReplayEvent& event, std::int64_t (&last)[2])
{
    std::uint8_t kind = static_cast<std::uint8_t>(event.kind);
    using K = ReplayEvent::Kind;
    if (HasPosition(event.kind))
    {
        std::int64_t cell[2] = {};
        const bool grid = OnGrid(event.position.x, cell[0]) && OnGrid(event.position.y, cell[1]);
        out.U8(grid ? kind : static_cast<std::uint8_t>(kind | RAW_POSITION));
        if (!grid)
        {
            // `last` stays as it was, and ReadPosition leaves it alone too, so the next grid
            // position counts its change from the same cell on both sides.
            out.F32(event.position.x);
            out.F32(event.position.y);
            return;
        }
        for (int i = 0; i < 2; ++i)
        {
            // From x = 100.25 to 101 the cell goes from 1604 to 1616; the change of 12 is
            // zigzagged to 24 and takes one byte.
            out.Signed(cell[i] - last[i]);
            last[i] = cell[i];
        }
        return;
    }
    out.U8(kind);
    if (event.kind == K::KeyDown || event.kind == K::KeyUp) out.U8(static_cast<std::uint8_t>(event.key));
    if (event.kind == K::PadButton || event.kind == K::PadAxis || event.kind == K::Advert) out.U8(event.control);
    if (event.kind == K::PadAxis) out.F32(event.position.x);
    if (event.kind == K::Focus || event.kind == K::Pause || event.kind == K::PadButton || event.kind == K::PadRemoved)
        out.U8(event.on ? 1 : 0);
    if (event.kind == K::Resize)
    {
        out.Varint(static_cast<std::uint64_t>(event.position.x));
        out.Varint(static_cast<std::uint64_t>(event.position.y));
    }
}

void ReadHeader(Reader& in, Replay& replay)
{
    replay.gameVersion = in.Text();
    replay.songId = static_cast<int>(in.Signed());
    replay.songName = in.Text();
    replay.chartDigest = in.Digest();
    replay.audioDigest = in.Digest();
    replay.difficulty = in.U8();
    replay.seed = static_cast<std::uint32_t>(in.Fixed(4));
    // The offset and the results below stay in 64 bits until checked: narrowed first, a number too
    // large for an int could come out in range.
    const std::int64_t offset = in.Signed();
    const std::uint8_t compensate = in.U8();
    replay.deviceLatency = in.F64();
    replay.fixedStep = in.F64();
    const std::int64_t best = in.Signed();
    const std::int64_t score = in.Signed();
    const std::int64_t stars = in.Signed();
    replay.recordedAt = in.Signed();
    if (in.Failed()) return;
    if (offset < -1000 || offset > 1000 || compensate > 1) return in.Fail("its audio offset is out of range");
    // NaN compares false with both bounds, so it needs the isfinite test.
    if (!std::isfinite(replay.deviceLatency) || replay.deviceLatency < 0.0 || replay.deviceLatency > 1.0)
        return in.Fail("its device latency is out of range");
    if (!std::isfinite(replay.fixedStep) || replay.fixedStep < 0.0 || replay.fixedStep > 1.0)
        return in.Fail("its frame step is out of range");
    if (best < 0 || best > INT32_MAX || score < 0 || score > INT32_MAX || stars < 0 || stars > 3)
        return in.Fail("its result is out of range");
    if (replay.songId < 0) return in.Fail("its song id is out of range");
    replay.audioOffsetMs = static_cast<int>(offset);
    replay.compensateLatency = compensate == 1;
    replay.bestScoreBefore = static_cast<int>(best);
    replay.score = static_cast<int>(score);
    replay.stars = static_cast<int>(stars);
}

/// A frame length that is a whole number of microseconds, as a measured clock's are once recorded.
bool WholeMicroseconds(double seconds, std::int64_t& micros)
{
    const double scaled = std::round(seconds * MICROS);
    // NaN fails this test as well. A length that rounds to 0 microseconds is left to be stored as
    // a full double.
    if (!(scaled > 0.0 && scaled <= MICROS)) return false;
    micros = static_cast<std::int64_t>(scaled);
    // Divides just as ReadSteps does, so true means the reader gets back the very same double. A
    // length of 1.0 / 60 rounds to 16667, but 16667 / 1e6 is a different number, so it is stored
    // in full.
    return static_cast<double>(micros) / MICROS == seconds;
}

void WriteSteps(Writer& out, const std::vector<ReplayStep>& steps)
{
    // One varint a step: the change of its length from the last whole-microsecond one (a window's frames differ
    // by little), a mark that the step has more than one frame (their count follows) and a mark of a whole
    // number of microseconds; a length that is not whole follows as it is.
    out.Varint(steps.size());
    std::int64_t lastMicros = 0;
    for (const ReplayStep& step : steps)
    {
        std::int64_t micros = 0;
        const bool whole = WholeMicroseconds(step.seconds, micros);
        const std::uint64_t change = whole ? ZigZag(micros - lastMicros) : 0;
        // Bit 0 marks whole microseconds, bit 1 a frame count, and the change sits above them. A
        // first step of one 16667-microsecond frame gives 33334 << 2 | 1 = 133337, three bytes; a
        // 16666 one after it changes by -1 and gives 1 << 2 | 1 = 5, one byte.
        out.Varint(change << 2 | (step.frames != 1 ? 2u : 0u) | (whole ? 1u : 0u));
        if (whole)
            lastMicros = micros;
        else
            out.F64(step.seconds);
        if (step.frames != 1) out.Varint(step.frames);
    }
}

void ReadSteps(Reader& in, Replay& replay, std::uint16_t format)
{
    // The least a step can take: in format 1 a one-byte count and an eight-byte double, otherwise
    // a single varint byte.
    const std::uint64_t count = in.Count(format == 1 ? 9 : 1, "frame lengths");
    std::uint64_t frames = 0;
    std::int64_t lastMicros = 0;
    for (std::uint64_t i = 0; i < count && !in.Failed(); ++i)
    {
        std::uint64_t run = 1;
        double seconds = 0.0;
        if (format == 1)
        {
            run = in.Varint();
            seconds = in.F64();
        }
        else
        {
            const std::uint64_t head = in.Varint();
            if ((head & 1u) != 0)
            {
                const std::int64_t change = UnZigZag(head >> 2);
                // Valid lengths lie between 1 and 1000000 and lastMicros starts at 0, so no valid
                // change is larger. The limit also keeps the sum below from overflowing.
                if (change < -MAX_MICROS || change > MAX_MICROS) return in.Fail("a frame length is out of range");
                lastMicros += change;
                seconds = static_cast<double>(lastMicros) / MICROS;
            }
            else
                seconds = in.F64();
            if ((head & 2u) != 0) run = in.Varint();
        }
        if (in.Failed()) return;
        // The run is tested alone first, so that frames + run cannot wrap; the limit also makes it
        // fit the 32 bits it is stored in.
        if (run == 0 || run > ReplayCodec::MAX_FRAMES || frames + run > ReplayCodec::MAX_FRAMES)
            return in.Fail("it holds too many frames");
        if (!std::isfinite(seconds) || seconds <= 0.0 || seconds > 1.0)
            return in.Fail("a frame length is out of range");
        frames += run;
        replay.steps.push_back({static_cast<std::uint32_t>(run), seconds});
    }
}

bool ReadPosition(Reader& in, bool raw, std::int64_t (&last)[2], engine::Vector2& position)
{
    float value[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        if (raw)
            value[i] = in.F32();
        else
        {
            const std::int64_t step = in.Signed();
            // Far wider than a valid change, yet small enough that the sum cannot overflow before
            // the coordinate is checked below.
            if (step < -(1ll << 40) || step > (1ll << 40)) return false;
            last[i] += step;
            value[i] = static_cast<float>(last[i]) / POSITION_GRID;
        }
        if (!std::isfinite(value[i]) || std::fabs(value[i]) > MAX_COORDINATE) return false;
    }
    position = {value[0], value[1]};
    return true;
}

// False means a value out of range or a file cut short; ReadEvents then calls Fail(), which keeps
// the earlier problem if there is one.
bool ReadEvent(Reader& in, ReplayEvent& event, std::int64_t (&last)[2])
{
    using K = ReplayEvent::Kind;
    const std::uint8_t byte = in.U8();
    const std::uint8_t kind = byte & static_cast<std::uint8_t>(~RAW_POSITION);
    if (in.Failed() || kind >= static_cast<std::uint8_t>(K::Count)) return false;
    event.kind = static_cast<K>(kind);
    if (HasPosition(event.kind)) return ReadPosition(in, (byte & RAW_POSITION) != 0, last, event.position);
    // The bit has a meaning only for kinds with a position, so on another kind the byte is
    // refused.
    if (byte & RAW_POSITION) return false;
    if (event.kind == K::KeyDown || event.kind == K::KeyUp)
    {
        const std::uint8_t key = in.U8();
        if (key >= static_cast<std::uint8_t>(engine::KeyCode::Count)) return false;
        event.key = static_cast<engine::KeyCode>(key);
    }
    if (event.kind == K::PadButton || event.kind == K::PadAxis)
    {
        event.control = in.U8();
        const auto limit = event.kind == K::PadButton ? static_cast<int>(engine::PadButton::Count)
                                                      : static_cast<int>(engine::PadAxis::Count);
        if (event.control >= limit) return false;
    }
    if (event.kind == K::Advert)
    {
        event.control = in.U8();
        if (event.control > (ReplayEvent::ADVERT_COVERING | ReplayEvent::ADVERT_LOADING_REWARD)) return false;
    }
    if (event.kind == K::PadAxis)
    {
        event.position.x = in.F32();
        // Written as a negation so that NaN is refused too.
        if (!(event.position.x >= -1.0f && event.position.x <= 1.0f)) return false;
    }
    if (event.kind == K::Focus || event.kind == K::Pause || event.kind == K::PadButton || event.kind == K::PadRemoved)
    {
        const std::uint8_t on = in.U8();
        if (on > 1) return false;
        event.on = on == 1;
    }
    if (event.kind == K::Resize)
    {
        const std::uint64_t width = in.Varint();
        const std::uint64_t height = in.Varint();
        if (width == 0 || height == 0 || width > 65536 || height > 65536) return false;
        event.position = {static_cast<float>(width), static_cast<float>(height)};
    }
    return !in.Failed();
}

void ReadEvents(Reader& in, Replay& replay, std::uint64_t frames)
{
    // An input takes at least two bytes, its frame step and its kind, so the file's size bounds
    // what reserve() asks for.
    const std::uint64_t count = in.Count(2, "inputs");
    replay.events.reserve(count);
    std::uint64_t frame = 0;
    std::int64_t last[2] = {0, 0};
    for (std::uint64_t i = 0; i < count && !in.Failed(); ++i)
    {
        const std::uint64_t step = in.Varint();
        if (in.Failed()) return;
        // Checked before adding, so that a huge step cannot wrap around to an earlier frame.
        if (step >= frames || frame + step >= frames) return in.Fail("an input comes after the run's last frame");
        frame += step;
        ReplayEvent event;
        event.frame = static_cast<std::uint32_t>(frame);
        if (!ReadEvent(in, event, last)) return in.Fail("an input is out of range");
        replay.events.push_back(event);
    }
}
} // namespace

std::uint64_t Replay::FrameCount() const
{
    std::uint64_t frames = 0;
    for (const ReplayStep& step : steps) frames += step.frames;
    return frames;
}

std::vector<std::uint8_t> ReplayCodec::Encode(const Replay& replay)
{
    Writer out;
    for (const char c : MAGIC) out.U8(static_cast<std::uint8_t>(c));
    out.Fixed(Replay::FORMAT, 2);
    WriteHeader(out, replay);
    WriteSteps(out, replay.steps);
    out.Varint(replay.events.size());
    std::uint32_t frame = 0;
    std::int64_t last[2] = {0, 0};
    for (const ReplayEvent& event : replay.events)
    {
        // Inputs must be in frame order: the difference is unsigned, so frame 3 after frame 5
        // would wrap to 4294967294, which ReadEvents refuses. Further inputs in the same frame
        // give 0.
        out.Varint(event.frame - frame);
        frame = event.frame;
        WriteEvent(out, event, last);
    }
    return out.Take();
}

engine::Result<Replay> ReplayCodec::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > MAX_FILE_BYTES) return engine::Fail("this is not a replay the game can read: it is too large");
    Reader in(bytes);
    std::string magic;
    for (std::size_t i = 0; i < MAGIC.size() && !in.Failed(); ++i) magic += static_cast<char>(in.U8());
    if (in.Failed() || magic != MAGIC) return engine::Fail("this is not a replay file of the game");
    const auto format = static_cast<std::uint16_t>(in.Fixed(2));
    if (in.Failed() || format == 0) return engine::Fail("the replay is damaged: " + in.Problem());
    // Asked before the rest is read, since a later format may lay it out differently.
    if (format > Replay::FORMAT)
        return engine::Fail("the replay was made by a newer version of the game (replay format " +
                            std::to_string(format) + "; this one reads up to " + std::to_string(Replay::FORMAT) +
                            "): update the game to watch it");
    Replay replay;
    // No check is needed in between, as a failed Reader gives the later parts nothing to store.
    // ReadSteps must run before ReadEvents, whose frame limit is the sum of the steps.
    ReadHeader(in, replay);
    ReadSteps(in, replay, format);
    ReadEvents(in, replay, replay.FrameCount());
    if (!in.Failed() && in.Left() != 0) in.Fail("it has bytes after its end");
    if (in.Failed()) return engine::Fail("the replay is damaged: " + in.Problem());
    return replay;
}
