// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Read access to a compiled HTML Help file (.chm) through libmspack.
//
// A help file is untrusted input: the whole file is read into memory once (bounded), and
// libmspack works on that copy through an in-memory mspack_system, so it never touches the
// disk again, cannot be made to wait on a FIFO, and can be fuzzed without files. Entries
// are extracted one at a time into memory, each with a size cap, and only when nothing in
// the file can send libmspack's decoder round in circles (see read()).

#include "help/viewer/keyword_index.h"
#include "help/viewer/sitemap.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

class ChmArchive
{
public:
    static constexpr std::size_t maxFileSize = 64u << 20; // the .chm itself
    static constexpr std::size_t maxEntrySize = 8u << 20; // one extracted entry
    static constexpr std::size_t maxSitemapSize = 1u << 20; // the contents file

    /** Reads and opens the file at path; null when it is missing, unreadable or damaged. */
    static std::unique_ptr<ChmArchive> openFile(const std::string &path);
    /** Opens a help file held in memory; name only labels it. Null when it is damaged. */
    static std::unique_ptr<ChmArchive> openMemory(std::string image, std::string name = "memory");

    ChmArchive(const ChmArchive &) = delete;
    ChmArchive &operator=(const ChmArchive &) = delete;
    ~ChmArchive();

    /** Every entry name as stored, e.g. "/intro.htm", "/#SYSTEM"; no "::" system files. */
    std::vector<std::string> entries() const;

    /** Whether path names an entry (see normalisePath()). */
    bool contains(std::string_view path) const;

    /**
     * The contents of the entry at path, or nothing when it is missing, larger than limit
     * (at most maxEntrySize) or cannot be extracted. Paths are looked up as normalisePath()
     * makes them, ignoring ASCII case as Windows does.
     */
    std::optional<std::string> read(std::string_view path, std::size_t limit = maxEntrySize);

    /** The parsed contents file: empty when there is none, nothing when it cannot be read. */
    std::optional<std::vector<SitemapEntry>> readContents();

    /** The parsed index file: empty when there is none, nothing when it cannot be read. */
    std::optional<std::vector<IndexKeyword>> readIndex();

    /** The title the help file was compiled with (UTF-8), or empty. */
    const std::string &title() const { return m_title; }
    /** Path of the contents file (.hhc): the one the file names, else the first present. */
    const std::string &contentsPath() const { return m_contentsPath; }
    /** Path of the index file (.hhk): the one the file names, else the first present. */
    const std::string &indexPath() const { return m_indexPath; }
    /** The topic the file opens with, if it names one that exists; else empty. */
    const std::string &defaultTopic() const { return m_defaultTopic; }

    /**
     * An in-file reference as an entry path: backslashes become slashes, "." and ".."
     * segments are resolved without climbing above the root, and a leading "/" is added.
     * Fragments and queries are not stripped: callers hand in a bare path.
     */
    static std::string normalisePath(std::string_view path);

private:
    struct Impl;
    explicit ChmArchive(std::unique_ptr<Impl> impl);
    void readSystemFile();
    // The entry a #SYSTEM record names when it exists, else the first that ends in suffix.
    std::string namedOrFirst(const std::string &named, std::string_view suffix) const;

    std::unique_ptr<Impl> m_impl;
    std::string m_title;
    std::string m_contentsPath;
    std::string m_indexPath;
    std::string m_defaultTopic;
};

} // namespace tavrel
