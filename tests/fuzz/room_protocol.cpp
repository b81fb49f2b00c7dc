// Any message as a room-service request and as a notice: decoding never crashes, and what decodes
// is encoded again into a message that decodes to the same.

#include <cstdint>
#include <cstdlib>

#include "platform/rooms/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (const auto request = rooms::DecodeRequest(message)) {
    const QByteArray encoded = rooms::EncodeRequest(*request);
    const auto again = rooms::DecodeRequest(encoded);
    if (!again || rooms::EncodeRequest(*again) != encoded) std::abort();
  }
  if (const auto notice = rooms::DecodeNotice(message)) {
    const QByteArray encoded = rooms::EncodeNotice(*notice);
    const auto again = rooms::DecodeNotice(encoded);
    if (!again || rooms::EncodeNotice(*again) != encoded) std::abort();
  }
  return 0;
}
