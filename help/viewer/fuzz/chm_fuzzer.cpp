// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the input as a help file and does everything the viewer does with one: list it,
// read its title and contents, extract every entry and decode it.

#include "help/viewer/chm_archive.h"
#include "help/viewer/text_decode.h"

#include <cstddef>
#include <cstdint>

namespace {

std::size_t walk(const std::vector<tavrel::SitemapEntry> &entries)
{
    std::size_t n = 0;
    for (const tavrel::SitemapEntry &e : entries)
        n += 1 + e.name.size() + e.local.size() + walk(e.children);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    auto archive = tavrel::ChmArchive::openMemory(
        std::string(reinterpret_cast<const char *>(data), size), "fuzz.chm");
    if (!archive)
        return 0;
    volatile std::size_t sink = archive->title().size() + archive->defaultTopic().size();
    if (const auto contents = archive->readContents())
        sink = sink + walk(*contents);
    for (const std::string &name : archive->entries()) {
        // 1 MiB keeps each run short; the cap itself is tested, not its size.
        if (const auto bytes = archive->read(name, std::size_t(1) << 20))
            sink = sink + tavrel::decodeToUtf8(*bytes, tavrel::declaredCharset(*bytes)).size();
    }
    return 0;
}
