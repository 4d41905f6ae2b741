/*
 * Runs hand-made and seeded random inputs through the macro content decoder, the driver record
 * decoder and the macro file reader; their results are ignored, so each call only has to return.
 */
#include "checks/macro_checks.h"

#include "macros/macro_content.h"
#include "macros/macro_library.h"

#include "../macros/macro_samples.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace orln7a {
namespace {

using testing::SampleEntry;
using testing::SampleRecord;

// The checks take anything: hand-made hostile inputs and seeded random bytes.
TEST(MacroChecksTest, AnyBytesAreSafe) {
    // Besides empty, short and filled buffers, the list holds a well-formed encoded entry and
    // driver record so the normal decoding paths run too.
    std::vector<Bytes> inputs{{},
                              {0x00, 0xFF},
                              {0x01, 0xDE, 0xFD},
                              Bytes(224, 0xFE),
                              Bytes(2048, 0xFF),
                              MacroEntryBytes(SampleEntry("ok", 5)),
                              DriverMacroRecordBytes(SampleRecord("ok", 700))};
    std::mt19937 random(12345);
    for (int i = 0; i < 300; ++i) {
        Bytes bytes(random() % 3000);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        // Plausible headers make the decoders walk long bodies.
        if (bytes.size() > 40 && i % 2 == 0) {
            // Only even rounds longer than 40 bytes get these header bytes; the rest stay pure
            // noise.
            bytes[33] = static_cast<std::uint8_t>(random() % 230);
            bytes[1] = static_cast<std::uint8_t>(random() % 230);
        }
        inputs.push_back(std::move(bytes));
    }
    for (const auto& input : inputs) {
        FuzzDecodeMacroContent(input);
        FuzzDecodeDriverRecord(input);
        FuzzReadMacroFile(input);
    }
}

} // namespace
} // namespace orln7a
