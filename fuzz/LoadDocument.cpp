#include "core/ColDoc.h"
#include "core/DocArchive.h"

#include <cstddef>
#include <cstdint>

// Loads a document from arbitrary bytes: it must fail cleanly, never crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CColDoc doc;
    CDocArchive ar{QByteArrayView(data, static_cast<qsizetype>(size))};
    try {
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
    }
    return 0;
}
