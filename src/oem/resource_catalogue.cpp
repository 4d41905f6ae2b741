/*
 * Looks up resources that the build embeds in a table, by name without regard to case, and hands
 * out views of their bytes or copies of them. The release functions round a range inward to whole
 * pages and, on Linux, pass them to madvise with MADV_DONTNEED. On other systems they do nothing.
 * The span over all resources is computed once, on the first call, and reused afterwards.
 */
#include "oem/resource_catalogue.h"

#include "oem/resource_catalogue_data.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace orln7a {

namespace {

// Compares byte by byte through std::tolower. The cast to unsigned char keeps bytes above 0x7F
// from reaching tolower as negative values, which it does not accept.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

// Scans in catalogue order. When two names differ only in case, the earlier entry is returned.
std::optional<std::span<const std::uint8_t>> OpenDataResource(std::string_view name) {
    for (std::size_t i = 0; i < resources::kEmbeddedCount; ++i) {
        const auto& r = resources::kEmbedded[i];
        if (SameNameIgnoringCase(r.name, name))
            return std::span<const std::uint8_t>(r.data, r.size);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> DataResourceBytes(std::string_view name) {
    auto r = OpenDataResource(name);
    if (!r)
        return {};
    return {r->begin(), r->end()};
}

void ReleaseResourcePages(std::span<const std::uint8_t> bytes) {
#ifdef __linux__
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    // Rounds the start up and the end down to page boundaries, so only pages wholly inside the
    // range are released. With 4096-byte pages, start 5000 and size 10000 give first 8192 and end
    // 12288, which is one page.
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes.size()) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)bytes;
#endif
}

void ReleaseAllResourcePages() {
    // They lie together in the program's read-only data, from the lowest to the highest.
    static const std::span<const std::uint8_t> all = [] {
        std::uintptr_t low = UINTPTR_MAX, high = 0;
        for (std::size_t i = 0; i < resources::kEmbeddedCount; ++i) {
            const auto& r = resources::kEmbedded[i];
            if (r.size == 0)
                continue;
            low = std::min(low, reinterpret_cast<std::uintptr_t>(r.data));
            high = std::max(high, reinterpret_cast<std::uintptr_t>(r.data) + r.size);
        }
        return high > low ? std::span(reinterpret_cast<const std::uint8_t*>(low), high - low)
                          : std::span<const std::uint8_t>();
    }();
    ReleaseResourcePages(all);
}

std::vector<std::string> DataResourceNames() {
    std::vector<std::string> names;
    names.reserve(resources::kEmbeddedCount);
    for (std::size_t i = 0; i < resources::kEmbeddedCount; ++i)
        names.emplace_back(resources::kEmbedded[i].name);
    return names;
}

} // namespace orln7a
