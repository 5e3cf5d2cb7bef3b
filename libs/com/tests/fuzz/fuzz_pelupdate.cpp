// Reads arbitrary bytes as a firmware update, both as decoded bytes and as
// the hexadecimal text of an update file.
#include <TQCom/pelupdate.h>

namespace {

class TextReader : public PelUpdate
{
public:
    bool fromText(const QByteArray &text) { return fromData(decodeHex(text)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    PelUpdate update;
    QString hardware, firmware, dataVersion, info;
    update.checkData(bytes, hardware, firmware, dataVersion, info);
    (void)update.getChunks();
    TextReader text;
    text.fromText(bytes);
    return 0;
}
