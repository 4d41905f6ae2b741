/*
 * Finds the gun values inside a fire macro record's program, writes edited values back and turns
 * edit-box text into allowed values. ScanFireMacroRecord walks the program once and records each
 * operand's offset in FireOperandPositions. SetFireOperand later takes those positions, rechecks
 * that the matching opcode still precedes each one, stores the encoded value and re-stamps the
 * check byte. ClampFireValue and ClampFireYOffset hold the ranges used both by these edits and by
 * ReadFireField.
 */
#include "fire/fire_operand_scan.h"

#include <algorithm>
#include <string>

namespace orln7a {

namespace {

// SetFireOperand compares this with the byte just before a remembered position to detect a stale
// scan.
std::uint8_t OperationOf(FireOperand operand) {
    switch (operand) {
    case FireOperand::Count:
        return fire_op::kRepeatStart;
    case FireOperand::X:
        return fire_op::kMoveX;
    case FireOperand::Y:
        return fire_op::kMoveY;
    case FireOperand::Interval:
        return fire_op::kDelay;
    }
    return 0;
}

const char* NameOf(FireOperand operand) {
    switch (operand) {
    case FireOperand::Count:
        return "shot count";
    case FireOperand::X:
        return "X step";
    case FireOperand::Y:
        return "Y step";
    case FireOperand::Interval:
        return "shot interval";
    }
    return "operand";
}

// Reverses the scan's decoding. A count is stored minus one, so 1..256 becomes 0x00..0xFF. X and Y
// are stored as two's-complement bytes, so -5 becomes 0xFB. The interval is stored in 8 ms units
// rounded down: 2040 stores 0xFF, and 13 stores 1, which scans back as 8.
std::uint8_t EncodeOperand(FireOperand operand, int value) {
    switch (operand) {
    case FireOperand::Count:
        return static_cast<std::uint8_t>(value - 1);
    case FireOperand::X:
    case FireOperand::Y:
        return static_cast<std::uint8_t>(static_cast<std::int8_t>(value));
    case FireOperand::Interval:
        return static_cast<std::uint8_t>(value / 8);
    }
    return 0;
}

// Digits with an optional leading "-"; anything else is unreadable. Long numbers saturate,
// since every field clamps far inside this range anyway.
std::optional<long long> ParseWhole(std::string_view text) {
    bool negative = false;
    // Only one leading '-' is taken, so "-" alone and "--5" are both unreadable.
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Capping at 1e9 after each digit keeps value * 10 far from long long overflow.
        value = std::min(value * 10 + (c - '0'), 1'000'000'000LL);
    }
    return negative ? -value : value;
}

} // namespace

std::optional<std::size_t> FireOperandPositions::Of(FireOperand operand) const {
    switch (operand) {
    case FireOperand::Count:
        return count;
    case FireOperand::X:
        return x;
    case FireOperand::Y:
        return y;
    case FireOperand::Interval:
        return interval;
    }
    return std::nullopt;
}

FireRecordScan ScanFireMacroRecord(const FireMacroRecord& record) {
    FireRecordScan scan;
    if (record.releaseMode > 1)
        return scan;
    scan.releaseModeKnown = true;
    scan.stopOnRelease = record.releaseMode == 1;
    if (!record.HasUsableLength())
        return scan;
    scan.editable = true;

    const std::size_t last = record.length;
    bool intervalArmed = false;
    // Offset 2 is the first program byte; the walk includes offset Length.
    std::size_t i = 2;
    while (i <= last) {
        const std::uint8_t code = record.ByteAt(i);
        // One-byte operations carry no operand.
        if (code == fire_op::kLeftDown || code == fire_op::kLeftUp || code == fire_op::kRepeatEnd) {
            ++i;
            continue;
        }
        const bool hasOperand = code == fire_op::kRepeatStart || code == fire_op::kMoveX ||
                                code == fire_op::kMoveY || code == fire_op::kDelay;
        // An operand at Length + 1 would be the check byte; editing it would be undone by the
        // re-stamp and corrupt the program, so such a truncated operation ends the walk.
        if (!hasOperand || i + 1 > last) {
            scan.stoppedAt = i;
            break;
        }
        const std::size_t at = i + 1;
        const std::uint8_t operand = record.ByteAt(at);
        if (code == fire_op::kRepeatStart) {
            // Bytes "RepeatStart 09" at offsets 2..3 give count 10 at position 3; a later
            // RepeatStart replaces both.
            scan.count = operand + 1;
            scan.positions.count = at;
        } else if (code == fire_op::kMoveX) {
            scan.x = static_cast<std::int8_t>(operand);
            scan.positions.x = at;
        } else if (code == fire_op::kMoveY) {
            scan.y = static_cast<std::int8_t>(operand);
            scan.positions.y = at;
            // Only a delay after a Y move counts. The first such delay disarms, so a second delay
            // before the next Y move is skipped, and a delay before any Y move is never read.
            intervalArmed = true;
        } else if (intervalArmed) {
            scan.intervalMs = operand * 8;
            scan.positions.interval = at;
            intervalArmed = false;
        }
        i += 2;
    }
    return scan;
}

Status SetFireOperand(FireMacroRecord& record, const FireOperandPositions& positions,
                      FireOperand operand, int value) {
    if (record.releaseMode > 1 || !record.HasUsableLength())
        return MakeError("", "fire macro record is not editable");
    const auto at = positions.Of(operand);
    if (!at)
        return MakeError("", std::string("fire macro record has no ") + NameOf(operand));
    // Offset 3 is the lowest operand position, just after the first opcode at 2. The position must
    // also lie within Length and follow its opcode, so a record changed since the scan is refused
    // before any byte is written.
    if (*at < 3 || *at > record.length || record.ByteAt(*at - 1) != OperationOf(operand))
        return MakeError("", std::string("fire macro record no longer holds its ") +
                                 NameOf(operand) + " at offset " + std::to_string(*at));
    record.SetByteAt(*at, EncodeOperand(operand, ClampFireValue(operand, value)));
    // Re-stamped after the write so the check byte covers the new operand.
    return FireMacroChecksum(record);
}

int ClampFireValue(FireOperand operand, long long value) {
    switch (operand) {
    case FireOperand::Count:
        return static_cast<int>(std::clamp(value, 1LL, 256LL));
    case FireOperand::X:
        return static_cast<int>(std::clamp(value, -128LL, 127LL));
    case FireOperand::Y:
        // Only 0..127 is written here, though the scan reads -128..127.
        return static_cast<int>(std::clamp(value, 0LL, 127LL));
    case FireOperand::Interval:
        // 2040 = 255 x 8, the largest interval one operand byte holds.
        return static_cast<int>(std::clamp(value, 0LL, 2040LL));
    }
    return 0;
}

int ClampFireYOffset(long long offset, int y) {
    const long long step = std::clamp(y, -128, 127);
    long long result = std::clamp(offset, -128LL, 127LL);
    // Keeps y + offset within -128..127. For y 100 and offset 50 this gives 27 (sum 127); for y
    // -100 and offset -50 it gives -28 (sum -128).
    if (step + result >= 128)
        result = 127 - step;
    if (step + result < -128)
        result = -step - 128;
    return static_cast<int>(result);
}

int SetFireYOffset(YOffsetPair& pair, long long offset, int y) {
    const int stored = ClampFireYOffset(offset, y);
    pair = YOffsetPair::FromOffset(stored);
    return stored;
}

void SetFireReleaseMode(FireMacroRecord& record, KeyFunctionCode& key, bool stopOnRelease) {
    record.releaseMode = stopOnRelease ? 1 : 0;
    // Only the type changes; p1 and p2 still point at the record.
    key = {FireMacroKeyType(stopOnRelease), key.p1, key.p2};
}

FireFieldInput ReadFireField(FireField field, std::string_view text, int y) {
    FireFieldInput input;
    const bool signedField = field == FireField::X || field == FireField::YOffset;
    if (signedField && text == "-") {
        input.typing = true;
        return input;
    }
    const auto typed = ParseWhole(text);
    const long long raw = typed.value_or(0);
    switch (field) {
    case FireField::Count:
        input.value = ClampFireValue(FireOperand::Count, raw);
        break;
    case FireField::X:
        input.value = ClampFireValue(FireOperand::X, raw);
        break;
    case FireField::Y:
        input.value = ClampFireValue(FireOperand::Y, raw);
        break;
    case FireField::YOffset:
        input.value = ClampFireYOffset(raw, y);
        break;
    case FireField::Interval:
        input.value = ClampFireValue(FireOperand::Interval, raw);
        break;
    }
    // Replaced when the text was unreadable or clamping changed it: count "0" becomes 1, and X
    // "300" becomes 127. "007" reads as 7 and is not replaced, nor is an interval of 13.
    input.replace = !typed || *typed != input.value;
    return input;
}

} // namespace orln7a
