// The asset manager's pack reader: "QORP", one ignored byte, a count, then entries of a
// zero-ended name, a length and the bytes (little-endian 32-bit integers, nothing compressed).
#include "nme/utils/ByteArray.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/NumberFormat.h"

#include <cmath>
#include <cstring>

namespace qorkit::assets {

namespace {

class LittleEndianReader {
public:
    explicit LittleEndianReader(const QORAssets::Bytes& bytes) : _bytes(bytes) {}

    const uint8_t* take(std::size_t n) {
        // The position never passes the end, so the subtraction cannot wrap, whereas adding a huge
        // n to the position could. The returned pointer points into the caller's bytes and is
        // valid only as long as they are.
        if (n > _bytes.size() - _pos) throw Error("Eof");
        const uint8_t* at = _bytes.data() + _pos;
        _pos += n;
        return at;
    }
    int32_t readInt32() {
        const uint8_t* b = take(4);
        // Each byte is widened to unsigned before shifting, so a high top byte does not shift into
        // an int's sign bit. The bytes 2C 01 00 00 give 44 + 256 = 300.
        return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    }
    std::string readUntilZero() {
        const void* end = std::memchr(_bytes.data() + _pos, 0, _bytes.size() - _pos);
        if (!end) throw Error("Eof");
        const std::size_t n = static_cast<const uint8_t*>(end) - (_bytes.data() + _pos);
        std::string s(reinterpret_cast<const char*>(take(n)), n);
        // Steps over the zero, which is not part of the string, so that the next read starts at
        // the length field.
        take(1);
        return s;
    }

private:
    const QORAssets::Bytes& _bytes;
    std::size_t _pos = 0;
};

}  // namespace

// Rounds to two decimals: 1234567 bytes are about 1.1774 MB, which becomes floor(118.24) / 100 =
// 1.18.
double QORAssets::bytesToMbs(double bytes) { return std::floor(bytes / 1024 / 1024 * 100 + 0.5) / 100; }

std::shared_ptr<QORAssets::BytesByPath> QORAssets::getBytesByPathFromPackBytes(const Bytes& packBytes,
                                                                               std::shared_ptr<BytesByPath> bytesByPath,
                                                                               const Log& log) {
    // A map passed in is added to, and an entry of the same name is replaced.
    if (!bytesByPath) bytesByPath = std::make_shared<BytesByPath>();
    if (log) log("Unpacking " + formatNumber(bytesToMbs(double(packBytes.size()))) + "MB asset pack");
    LittleEndianReader in(packBytes);
    // A pack under four bytes raises "Eof" here instead of returning null.
    const std::string magic(reinterpret_cast<const char*>(in.take(4)), 4);
    if (magic != "QORP") {
        if (log) log("Error: Asset pack doesn't appear to be native packer format");
        return nullptr;
    }
    in.take(1);
    const int32_t count = in.readInt32();
    if (log) log("Pack contains " + std::to_string(count) + " assets");
    // A zero or negative count reads no entries and returns the map as it stands.
    for (int32_t i = 0; i < count; ++i) {
        std::string name = in.readUntilZero();
        const int32_t length = in.readInt32();
        if (length < 0) throw Error("Eof");
        // The data is taken before the name is checked, so a skipped entry still moves the reader
        // on to the next one. Kept entries copy their bytes and do not depend on packBytes
        // afterwards.
        const uint8_t* data = in.take(static_cast<std::size_t>(length));
        if (!isBundlePath(name)) continue;  // entry names must stay inside the bundle
        (*bytesByPath)[name] = make<nme::utils::ByteArray>(std::vector<uint8_t>(data, data + length));
    }
    return bytesByPath;
}

}  // namespace qorkit::assets
