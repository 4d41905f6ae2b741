#pragma once

// The gun page's edits of the per-record table entries. Each entry lives where the image is
// built from: the key table as bytes in the working copy, the Y offset and the colour as text
// copies in the settings holders (edt_YOffset1 .. edt_YOffset10, edt_FireMacroColor1R ..
// edt_FireMacroColor10B) and as bytes in the working copy. Every edit here writes both, so the
// next "Apply" and the next gun Confirm send the same bytes.

#include "fire/fire_macro_record.h"
#include "fire/fire_macro_tables.h"
#include "image/image_layout.h"
#include "image/settings_store.h"

namespace orln7a {

// The tables as a fire macro write sends them: the key table from the working copy, the Y
// offsets and colours from their text copies (a text that is no number keeps the working
// copy's byte, as building the image does).
FireMacroTables GunTablesOf(const WorkingCopy& copy, const SettingsStore& store);

// Record r's (1..10) Y offset and colour as the page shows them; records out of range give
// the default entry.
int GunYOffsetOf(const WorkingCopy& copy, const SettingsStore& store, int record);
FireMacroColor GunColourOf(const WorkingCopy& copy, const SettingsStore& store, int record);

// Stores record r's Y offset for a Y step y, brought to the nearest allowed value
// (ClampFireYOffset), with its complement and its text copy. Returns the stored offset; a record
// out of range changes nothing and gives 0.
int StoreGunYOffset(WorkingCopy& copy, SettingsStore& store, int record, long long offset, int y);

// Stores record r's indicator colour in the table and its three text copies.
void StoreGunColour(WorkingCopy& copy, SettingsStore& store, int record, FireMacroColor colour);

// Stop on release of record r: its ReleaseMode and the type byte of its key table entry (0E
// when set, 0B when not). The check byte does not cover ReleaseMode and stays as it is.
void StoreGunReleaseMode(FireMacroRecord& record, WorkingCopy& copy, int recordNumber,
                         bool stopOnRelease);

} // namespace orln7a
