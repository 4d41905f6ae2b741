#pragma once

#include "common/bytes.h"
#include "common/result.h"

#include <cstddef>
#include <filesystem>

namespace orln7a {

// Whole-file read; refuses files larger than maxBytes instead of reading them.
Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// The one way every save of the editor and the tool writes a file. Replaces `path` with `bytes`
// so that a crash at any moment leaves either the old file or the new one: the data goes to a
// temporary file in the target's folder, is flushed to disk, and is then renamed over the
// target. Like a text editor's save, it
// - writes through symbolic links: the file the link names is replaced, the link stays;
// - refuses a target that is not a regular file (a device, a FIFO, a folder), so nothing is
//   ever renamed over one;
// - keeps the permission bits of an existing file (a new one gets 0666 less the umask);
// - refuses an existing file whose mode grants nobody write permission, even to root, and one
//   the caller may not write.
// The error's detail names the file and the cause.
Status WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);

} // namespace orln7a
