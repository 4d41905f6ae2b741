#pragma once

// A mouse that cannot be trusted: a damaged or hostile device may answer every feature report
// with any bytes. The check below builds a HID system from arbitrary bytes (the interfaces it
// lists, their identifiers, version numbers and report lengths, the device's memory) and a
// device whose every answer is chosen by those bytes, then runs the real discovery, transport,
// identification and the editor's read and write-and-verify flows against it.
//
// Input layout, read front to back (bytes past the end read as 0; once the input is used up,
// the device answers as its firmware would):
//   interfaces   count (0..3), then per interface a shape byte: bit 0 the mouse's own
//                identifiers (otherwise vendor, product, version, usage page, usage and the
//                input, output and feature lengths as 16-bit words), bit 1 a path shared with
//                the first interface, bit 2 opening it is not permitted;
//   firmware     a behaviour byte (writing refused, another chip code, one stuck address,
//                another open answer) and up to three memory patches (address, length, bytes);
//   flows        the number of flows (1..3) and one byte per flow choosing it;
//   answers      one byte per answer read from the device: below 0x80 the firmware's own
//                answer; otherwise one byte replaced, the whole report, a failed read, or the
//                answer acknowledged with arbitrary data.

#include "common/bytes.h"

#include <string>

namespace orln7a {

// Runs the device link against the device `data` describes. Returns an empty string when every
// promise held, otherwise the first broken one:
//   - every request the editor sends is an 8-byte report of ID 4, and no block transfer reaches
//     outside device addresses 0x0000..0x07FF;
//   - discovery takes a matching interface when one can be opened, and only such a one;
//   - after every flow the busy overlay is down;
//   - a flow that reports success leaves a working copy whose checked sections pass;
//   - while the device answered as its firmware would, a successful read holds exactly the
//     device's memory, a successful write-and-verify leaves the memory equal to the image, and
//     no session is left open.
// Crashes and accesses outside buffers are left to the sanitizers.
std::string HostileMouseFinding(ByteView data);

// The same run, with what happened in it.
struct HostileMouseRun {
    std::string broken;    // empty when every promise held
    bool attached = false; // discovery found a device
    int succeeded = 0;     // flows that reported success
};
HostileMouseRun RunHostileMouse(ByteView data);

} // namespace orln7a
