/*
 * Drives arbitrary bytes through the fire macro area split and join, the per-record operand scan
 * and editor, the macro table codec and the gun key list parser, and returns false at the first
 * broken property. The first area-sized bytes form the area, zero-padded when the input is
 * shorter. The bytes past the area supply the values written into operands.
 */
#include "checks/fire_checks.h"

#include "fire/fire_macro_record.h"
#include "fire/fire_macro_tables.h"
#include "fire/fire_operand_scan.h"
#include "fire/gun_key_list.h"

#include <algorithm>
#include <string>

namespace orln7a {

namespace {

// A scan may report an operand only when the record is editable, and then only at a byte index
// from 3 up to the record's length. An operand the scan does not report passes.
bool OperandsInsideRecord(const FireRecordScan& scan, const FireMacroRecord& record) {
    for (const auto operand :
         {FireOperand::Count, FireOperand::X, FireOperand::Y, FireOperand::Interval}) {
        const auto at = scan.positions.Of(operand);
        if (at && (!scan.editable || *at < 3 || *at > record.length))
            return false;
    }
    return true;
}

// The record arrives by value, so edits stay local. They pile up: each operand is set on the
// record the earlier edits left.
bool EditsKeepRecordSound(FireMacroRecord record, ByteView values) {
    const FireRecordScan scan = ScanFireMacroRecord(record);
    if (!OperandsInsideRecord(scan, record))
        return false;
    std::size_t next = 0;
    auto value = [&] {
        const int v = next < values.size() ? values[next] : 0;
        ++next;
        // A byte of 0 gives -600 and a byte of 255 gives 1695. Once the values run out, every
        // value is -600.
        return v * 9 - 600; // reaches past both ends of every field's range
    };
    for (const auto operand :
         {FireOperand::Count, FireOperand::X, FireOperand::Y, FireOperand::Interval}) {
        const FireMacroRecord before = record;
        if (!SetFireOperand(record, scan.positions, operand, value())) {
            // A rejected edit must leave the record exactly as it was.
            if (!(record == before))
                return false;
            continue;
        }
        // The stored check byte sits just past the record's length and must equal the one computed
        // from the edited bytes.
        if (FireMacroCheckByte(record) != record.ByteAt(record.length + 1u))
            return false;
        if (ScanFireMacroRecord(record).positions != scan.positions)
            return false;
    }
    return true;
}

} // namespace

bool FuzzFireRecord(ByteView data) {
    FireMacroArea area{};
    std::copy_n(data.begin(), std::min(data.size(), area.size()), area.begin());
    const FireMacroRecords records = SplitFireMacroArea(area);
    // Joining into an area whose records differ must restore them and keep its spare tail.
    FireMacroArea joined = area;
    // Inverting every byte the records cover makes each one differ from the area, so a byte the
    // join fails to write shows up in the comparison. Bytes past the records stay as the area had
    // them.
    for (std::size_t i = 0; i < kFireMacroRecordCount * kFireMacroRecordSize; ++i)
        joined[i] = static_cast<std::uint8_t>(~joined[i]);
    JoinFireMacroArea(records, joined);
    if (joined != area)
        return false;

    const ByteView rest = data.size() > area.size() ? data.subspan(area.size()) : ByteView{};
    for (const auto& record : records)
        if (!EditsKeepRecordSound(record, rest))
            return false;
    if (!EditsKeepRecordSound(FireMacroRecordFromBytes(data), rest))
        return false;

    // Tables that decode must re-encode into a copy of the input without changing a byte.
    if (auto tables = DecodeFireMacroTables(data)) {
        Bytes copy(data.begin(), data.end());
        if (!EncodeFireMacroTables(*tables, copy) ||
            !std::equal(copy.begin(), copy.end(), data.begin(), data.end()))
            return false;
    }

    // Every slot of a parsed gun key list must hold six entries.
    if (auto list = ParseGunKeyList(data)) {
        for (const auto& slot : list->codes)
            if (slot.size() != 6)
                return false;
    }
    return true;
}

} // namespace orln7a
