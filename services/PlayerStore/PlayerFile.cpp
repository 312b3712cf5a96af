/*
 * Turns player records into framed, compressed bytes and back, and keeps them on disk with one
 * earlier copy. Reading runs from the file through `Unframe` and `Decode`, and a failure on the
 * way becomes "unreadable" instead of reaching the caller. `m_lastGood` links reading and writing:
 * the bytes last known to be good become the copy at the next write. `m_holdsUnreadable` blocks
 * writing until `ClearWay` has moved a bad file out of the way.
 */
#include "services/PlayerStore/PlayerFile.h"

#include "engine/Core/Log.h"
#include "engine/Storage/SaveHealth.h"
#include "services/PlayerStore/CompressionClass.h"

namespace Vektal {
namespace {

using namespace std::string_view_literals;

// The payload travels as the one byte array of an MS-NRBF stream: the stream's header, the start of the array's record,
// its length, its element type, the bytes, and the end mark.
constexpr auto StreamHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// The `sv` suffix matters: it keeps the zero bytes, where a plain C string would end at the first
// one.
constexpr auto ArrayRecord = "\x0F\x01\x00\x00\x00"sv;
constexpr size_t LengthSize = 4;
constexpr char ByteElements = '\x02';
constexpr char EndOfStream = '\x0B';
constexpr size_t PayloadOffset = StreamHeader.size() + ArrayRecord.size() + LengthSize + 1;
constexpr size_t FrameSize = PayloadOffset + 1;

std::string Frame(std::string_view payload) {
    std::string bytes(StreamHeader);
    bytes += ArrayRecord;
    for (size_t index = 0; index < LengthSize; ++index) {
        // The length goes out lowest byte first: 300 becomes 44, 1, 0, 0.
        bytes += static_cast<char>(payload.size() >> (index * CHAR_BIT));
    }
    bytes += ByteElements;
    bytes += payload;
    bytes += EndOfStream;
    return bytes;
}

std::string_view Unframe(std::string_view bytes) {
    if (bytes.size() >= FrameSize) {
        const std::string_view payload = bytes.substr(PayloadOffset, bytes.size() - FrameSize);
        // Framing the payload again and comparing checks the header, the length, the element type
        // and the end mark in one go, so a file cut short or grown is refused.
        if (Frame(payload) == bytes) {
            return payload;
        }
    }
    throw std::runtime_error("its frame is broken");
}

} // namespace

std::string PlayerFile::Encode(const PlayerClassData& record) {
    return Frame(CompressionClass::CompressToJson(record));
}

PlayerClassData PlayerFile::Decode(std::string_view bytes) {
    auto record = CompressionClass::DecompressFromJson<PlayerClassData>(Unframe(bytes));
    if (!record) {
        throw std::runtime_error("it holds no player record");
    }
    for (const LevelProgress& level : record->LevelProgress) {
        // `MaxState` itself is allowed. Counts per state are kept in an array of `MaxState` + 1
        // entries, which has no place for anything outside this range.
        if (level.LevelState < 0 || level.LevelState > LevelProgress::MaxState) {
            throw std::runtime_error(fmt::format("level {} has the state {}", level.LevelIndex, level.LevelState));
        }
    }
    return *std::move(record);
}

std::optional<PlayerFile::Contents> PlayerFile::ReadFrom(const Files::Path& path, bool& unreadable) {
    // Tells the two empty results apart: false when nothing is there, true when something is there
    // that could not be read.
    unreadable = false;
    if (!Files::Present(path)) {
        return std::nullopt;
    }
    try {
        const auto bytes = Files::Read(path);
        if (!bytes) {
            throw std::runtime_error(Files::FolderExists(path) ? "a folder is in its place" : "it does not open");
        }
        return Contents{Decode(*bytes), *bytes};
    } catch (const std::runtime_error& error) {
        Log::Warning("The save {} cannot be read and is set aside: {}", path.filename().string(), error.what());
        unreadable = true;
        return std::nullopt;
    }
}

std::optional<PlayerClassData> PlayerFile::Read() {
    auto contents = ReadFrom(Path(), m_holdsUnreadable);
    if (!contents) {
        // Forgets older bytes, so that the next `Write` does not put them over the copy.
        m_lastGood.reset();
        ClearWay();
        return std::nullopt;
    }
    m_lastGood = std::move(contents->bytes);
    return std::move(contents->record);
}

std::optional<PlayerClassData> PlayerFile::ReadOrRestore() {
    if (auto record = Read()) {
        return record;
    }
    const bool newestWasThere = m_holdsUnreadable || Files::Present(Path());
    bool copyIsUnreadable = false;
    auto copy = ReadFrom(PreviousPath(), copyIsUnreadable);
    if (copyIsUnreadable) {
        Files::SetAside(PreviousPath());
    }
    if (copy) {
        SaveHealth::Restored(m_name);
        // `m_lastGood` is still empty here, so the next write leaves this copy alone, and only the
        // one after it replaces the copy.
        return std::move(copy->record);
    }
    if (newestWasThere || copyIsUnreadable) {
        SaveHealth::Lost(m_name);
    }
    return std::nullopt;
}

bool PlayerFile::Write(const PlayerClassData& record) {
    // Encoding comes before any file is touched, so an error in it leaves the disk as it was.
    std::string bytes = Encode(record);
    // The copy may fail on a full disk, and leaves the older one; the newest is what counts.
    if (ClearWay() && m_lastGood && Files::Exists(Path())) {
        Files::Write(PreviousPath(), *m_lastGood);
    }
    // A bad file that could not be moved is not overwritten; the write counts as failed.
    const bool written = !m_holdsUnreadable && Files::Write(Path(), bytes);
    if (written) {
        m_lastGood = std::move(bytes);
        SaveHealth::Written(m_name);
    } else {
        SaveHealth::WriteFailed(m_name);
    }
    return written;
}

bool PlayerFile::ClearWay() {
    // The flag drops when the file is gone or has been set aside. `Write` calls this each time, so
    // a move that failed is tried again.
    m_holdsUnreadable = m_holdsUnreadable && Files::Present(Path()) && !Files::SetAside(Path());
    return !m_holdsUnreadable;
}

} // namespace Vektal
