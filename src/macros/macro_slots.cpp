/*
 * Moves the six base macro slots between the editor and the device parameter image, and picks the
 * slot a newly assigned macro goes to. ReadAndRefreshMacro copies each slot's name and block out
 * of the image, RefreshBaseMacroBuf writes them back at the same offsets, and RefreshMacroName
 * turns the names into display text. FindBaseMacroCount works only from the button codes: it marks
 * which slots any button plays, then picks the next, shared or gap slot from that picture.
 */
#include "macros/macro_slots.h"

#include <algorithm>

namespace orln7a {

namespace {

// Only slots up to this number go through CheckMacroContentBuf when read.
constexpr int kSlotCheckedCount = 4; // slots 5 and 6 are taken as they are

// The slot a button code plays, if it is a macro code with a slot identifier.
std::optional<int> SlotOfCode(std::string_view text) {
    const auto code = ParseKeyFunctionCode(text);
    // A code that does not parse, or parses to a function that is not a macro, plays no slot.
    if (!code || !code->IsMacro())
        return std::nullopt;
    return BaseMacroSlotOfId(code->Parameter());
}

} // namespace

std::string BaseMacroSlotCode(int slot, bool releaseStop) {
    if (slot < 1 || slot > kBaseMacroSlotCount)
        return {};
    return FormatKeyFunctionCode(MacroKeyFunctionCode(releaseStop, BaseMacroSlotIds[slot - 1]));
}

int FindBaseMacroCount(std::span<const std::string> buttonCodes, const MacroName& chosenName,
                       const MacroSlots& slots) {
    // Index 0 is never set, so slot numbers index the array directly; two buttons playing one slot
    // mark it once.
    std::array<bool, kBaseMacroSlotCount + 1> used{}; // index = slot number
    for (const auto& code : buttonCodes)
        if (const auto slot = SlotOfCode(code))
            used[*slot] = true;
    const int count = static_cast<int>(std::count(used.begin() + 1, used.end(), true));
    const auto isUsed = [&](int slot) { return used[slot]; };

    // True when slots 1..count are all used, so the used slots are exactly the lowest. With no
    // slot used the range is empty and this holds. Example: used {1,2} gives count 2 and true;
    // used {1,3} gives false.
    const bool lowestSlots =
        std::all_of(used.begin() + 1, used.begin() + 1 + count, [](bool u) { return u; });
    if (lowestSlots) {
        int sameName = 0;
        int matches = 0;
        for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot)
            if (slots[slot - 1].name == chosenName) {
                sameName = slot;
                ++matches;
            }
        // Exactly one name match wins, whether or not a button plays that slot. No match, or
        // several, falls back to the next slot, so with all six used this gives 7.
        return matches == 1 ? sameName : count + 1;
    }

    // Gap search. Example: used {1,3} finds gap 2; used {2,3} finds gap 1, since slot 1 needs no
    // lower neighbour.
    int result = count;
    for (int gap = 1; gap <= 5; ++gap) {
        // The gap at `gap` with a used neighbour on either side (slot 1 has only one).
        const bool before = gap == 1 || isUsed(gap - 1);
        if (before && !isUsed(gap) && isUsed(gap + 1)) {
            result = gap;
            break;
        }
    }
    // With no gap found, result is still count, which may be a used slot. Example: used {3,4,5}
    // gives 3, which is replaced by the lowest free slot, 1.
    if (isUsed(result)) {
        for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot)
            if (!isUsed(slot))
                return slot;
    }
    return result;
}

void RefreshBaseMacroBuf(const MacroSlots& slots, std::span<std::uint8_t> image) {
    for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot) {
        const std::size_t area = BaseMacroSlotArea(slot);
        // The whole 256-byte area must fit, or the slot is left out entirely.
        if (area + kSlotAreaSize > image.size())
            continue;
        const MacroEntry& entry = slots[slot - 1];
        std::copy(entry.name.begin(), entry.name.end(), image.begin() + area);
        std::copy(entry.block.begin(), entry.block.end(), image.begin() + area + kSlotBlockOffset);
    }
}

MacroSlots ReadAndRefreshMacro(ByteView image) {
    // Value-initialised, so bytes missing from a short image stay zero.
    MacroSlots slots{};
    for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot) {
        const std::size_t area = BaseMacroSlotArea(slot);
        MacroEntry& entry = slots[slot - 1];
        for (std::size_t i = 0; i < kMacroNameSize && area + i < image.size(); ++i)
            entry.name[i] = image[area + i];
        for (std::size_t i = 0; i < kMacroBlockSize && area + kSlotBlockOffset + i < image.size();
             ++i)
            entry.block[i] = image[area + kSlotBlockOffset + i];
        if (slot <= kSlotCheckedCount)
            CheckMacroContentBuf(entry.block);
    }
    return slots;
}

std::array<std::string, kBaseMacroSlotCount> RefreshMacroName(const MacroSlots& slots) {
    std::array<std::string, kBaseMacroSlotCount> names;
    // The index here is 0-based, unlike the slot numbers above.
    for (int slot = 0; slot < kBaseMacroSlotCount; ++slot)
        if (MacroNamePresent(slots[slot].name))
            names[slot] = MacroNameText(slots[slot].name);
    return names;
}

} // namespace orln7a
