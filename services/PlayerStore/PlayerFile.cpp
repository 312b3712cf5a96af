#include "services/PlayerStore/PlayerFile.h"

#include "engine/Core/Log.h"
#include "services/PlayerStore/CompressionClass.h"

namespace Vektal {
namespace {

using namespace std::string_view_literals;

// The payload travels as the one byte array of an MS-NRBF stream: the stream's header, the start of the array's record,
// its length, its element type, the bytes, and the end mark.
constexpr auto StreamHeader = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"sv;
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
        if (level.LevelState < 0 || level.LevelState > LevelProgress::MaxState) {
            throw std::runtime_error(fmt::format("level {} has the state {}", level.LevelIndex, level.LevelState));
        }
    }
    return *std::move(record);
}

std::optional<PlayerClassData> PlayerFile::Read() {
    m_holdsUnreadable = false;
    if (!Exists()) {
        return std::nullopt;
    }
    try {
        const auto bytes = Files::Read(Path());
        if (!bytes) {
            throw std::runtime_error("it does not open");
        }
        return Decode(*bytes);
    } catch (const std::runtime_error& error) {
        Log::Warning("The save {} cannot be read and is set aside: {}", m_name, error.what());
        m_holdsUnreadable = true;
        ClearWay();
        return std::nullopt;
    }
}

bool PlayerFile::Write(const PlayerClassData& record) {
    return ClearWay() && Files::Write(Path(), Encode(record));
}

bool PlayerFile::ClearWay() {
    m_holdsUnreadable = m_holdsUnreadable && Exists() && !Files::SetAside(Path());
    return !m_holdsUnreadable;
}

} // namespace Vektal
