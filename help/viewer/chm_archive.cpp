// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/chm_archive.h"

#include "help/viewer/ascii_case.h"
#include "help/viewer/text_decode.h"

#include <mspack.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrel {

namespace {

// To reach an entry in the compressed section the decoder expands everything between the
// nearest reset point and the entry; a damaged offset could ask for gigabytes.
constexpr std::uint64_t maxCompressedOffset = 64u << 20;
constexpr std::size_t maxSystemFileSize = 1u << 20;
// Counted in bytes of UTF-8, not in characters.
constexpr std::size_t maxTitleLength = 256;

// The whole file system that libmspack gets to see: one readable image and, while an entry is
// being extracted, one writable sink. It owns neither, so both must outlive their use by the
// decoder.
struct MemorySystem
{
    mspack_system base; // first, so the mspack_system* libmspack hands back converts
    const std::string *image = nullptr;
    const char *imageName = nullptr;
    std::string *sink = nullptr; // where the entry being extracted goes
    std::size_t sinkLimit = 0;
};

// One open handle. The position matters for reading only: memoryWrite appends to the sink and
// leaves it at 0.
struct MemoryFile
{
    MemorySystem *owner;
    bool writing;
    std::size_t position;
};

MemoryFile *fileOf(mspack_file *file)
{
    return reinterpret_cast<MemoryFile *>(file);
}

// libmspack's decompressor copies the mspack_system by value and calls alloc/read/write
// through the copy, so only open() may treat its first argument as a MemorySystem.
mspack_file *memoryOpen(mspack_system *self, const char *filename, int mode)
{
    auto *system = reinterpret_cast<MemorySystem *>(self);
    bool writing;
    // This compares pointers, not text. openMemory hands imageName itself to the decoder, so an
    // equal name stored elsewhere is refused.
    if (mode == MSPACK_SYS_OPEN_READ && filename && filename == system->imageName)
        writing = false; // only the one image: there is nothing else to read
    else if (mode == MSPACK_SYS_OPEN_WRITE && system->sink)
        writing = true;
    else
        return nullptr;
    // The caller is C code, which no exception may cross; a failed allocation becomes a null
    // handle, the same as a failed open.
    return reinterpret_cast<mspack_file *>(new (std::nothrow) MemoryFile { system, writing, 0 });
}

void memoryClose(mspack_file *file)
{
    delete fileOf(file);
}

int memoryRead(mspack_file *handle, void *buffer, int bytes)
{
    MemoryFile *file = fileOf(handle);
    if (!file || file->writing || bytes < 0)
        return -1;
    const std::string &image = *file->owner->image;
    const std::size_t position = std::min(file->position, image.size());
    // A read near the end is cut short, and one at the end gives 0. With an image of 100 bytes and
    // position 90, a request for 20 copies 10 and leaves the position at 100.
    const std::size_t count = std::min(static_cast<std::size_t>(bytes), image.size() - position);
    if (count > 0)
        std::memcpy(buffer, image.data() + position, count);
    file->position = position + count;
    return static_cast<int>(count);
}

int memoryWrite(mspack_file *handle, void *buffer, int bytes)
{
    MemoryFile *file = fileOf(handle);
    if (!file || !file->writing || bytes < 0 || !file->owner->sink)
        return -1;
    std::string &sink = *file->owner->sink;
    const auto count = static_cast<std::size_t>(bytes);
    // Compares with the room left, so that no sum can overflow. With a limit of 100 and 90 bytes
    // written, 10 more fit and 11 are refused. The inner minimum keeps the subtraction from
    // wrapping below zero.
    if (count > file->owner->sinkLimit - std::min(sink.size(), file->owner->sinkLimit))
        return -1;
    try {
        sink.append(static_cast<const char *>(buffer), count);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return bytes;
}

int memorySeek(mspack_file *handle, off_t offset, int mode)
{
    MemoryFile *file = fileOf(handle);
    if (!file || file->writing)
        return -1;
    const auto size = static_cast<std::int64_t>(file->owner->image->size());
    std::int64_t origin;
    switch (mode) {
    case MSPACK_SYS_SEEK_START:
        origin = 0;
        break;
    case MSPACK_SYS_SEEK_CUR:
        origin = static_cast<std::int64_t>(file->position);
        break;
    case MSPACK_SYS_SEEK_END:
        origin = size;
        break;
    default:
        return -1;
    }
    const std::int64_t target = static_cast<std::int64_t>(offset);
    // Tests the range before adding, so that an extreme offset cannot overflow. With size 100 and
    // position 40, a relative seek accepts -40 to 60; landing exactly on the end is allowed.
    if (target < -origin || target > size - origin)
        return -1;
    file->position = static_cast<std::size_t>(origin + target);
    return 0;
}

off_t memoryTell(mspack_file *handle)
{
    MemoryFile *file = fileOf(handle);
    return file ? static_cast<off_t>(file->position) : -1;
}

// libmspack's warnings about damaged files; the caller learns of failure from results.
void memoryMessage(mspack_file *, const char *, ...) { }

void *memoryAlloc(mspack_system *, std::size_t bytes)
{
    return std::malloc(bytes);
}

void memoryFree(void *pointer)
{
    std::free(pointer);
}

void memoryCopy(void *source, void *destination, std::size_t bytes)
{
    // libmspack passes the source first, while memcpy takes the destination first.
    std::memcpy(destination, source, bytes);
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
        equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace

// Holds all that the decoder points into. The system refers to image and name by address, and
// files and byKey refer to entries owned by the header, so an Impl is neither copied nor moved and
// lives behind a unique_ptr.
struct ChmArchive::Impl
{
    std::string image;
    std::string name; // libmspack keeps this pointer for as long as the header lives
    MemorySystem system;
    mschm_decompressor *decoder = nullptr;
    mschmd_header *header = nullptr;
    std::vector<mschmd_file *> files; // in directory order
    std::unordered_map<std::string, mschmd_file *> byKey; // lower-cased normalised path

    Impl() = default;
    Impl(const Impl &) = delete;
    Impl &operator=(const Impl &) = delete;
    ~Impl()
    {
        // The header is closed through the decoder, so it must go first. Both happen before the
        // members are destroyed, while the image and the name still exist.
        if (header)
            decoder->close(decoder, header);
        if (decoder)
            mspack_destroy_chm_decompressor(decoder);
    }

    mschmd_file *find(std::string_view path) const
    {
        // The key must be built exactly as openMemory builds it, or entries would no longer be
        // found.
        const auto it = byKey.find(asciiLower(normalisePath(path)));
        return it == byKey.end() ? nullptr : it->second;
    }
};

ChmArchive::ChmArchive(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) { }

ChmArchive::~ChmArchive() = default;

std::unique_ptr<ChmArchive> ChmArchive::openFile(const std::string &path)
{
    // O_NONBLOCK: a FIFO planted under the help file's name must not block the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat status
    {
    };
    // Checks the open descriptor rather than the path, so the file examined is the one that is
    // read. The size is cast to unsigned only after zero and negative values are ruled out.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<std::uint64_t>(status.st_size) > maxFileSize) {
        ::close(fd);
        return nullptr;
    }
    std::string image(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < image.size()) {
        const ssize_t n = ::read(fd, image.data() + got, image.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        // An end of file here means the file shrank after its size was taken; the length check
        // after the loop then refuses it.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != image.size())
        return nullptr;
    return openMemory(std::move(image), path);
}

std::unique_ptr<ChmArchive> ChmArchive::openMemory(std::string image, std::string name)
{
    int selftest = MSPACK_ERR_OK;
    // Checks that libmspack was built with the same off_t size as this program; memorySeek and
    // memoryTell pass that type across the library boundary.
    MSPACK_SYS_SELFTEST(selftest);
    if (selftest != MSPACK_ERR_OK || image.empty() || image.size() > maxFileSize)
        return nullptr;

    auto impl = std::make_unique<Impl>();
    impl->image = std::move(image);
    impl->name = name.empty() ? std::string("memory") : std::move(name);
    impl->system.base = { memoryOpen, memoryClose, memoryRead,    memoryWrite,
                          memorySeek, memoryTell,  memoryMessage, memoryAlloc,
                          memoryFree, memoryCopy,  nullptr };
    // Taken only once both strings are in their final place. A short string may keep its
    // characters inside the object, so moving it later would leave imageName dangling.
    impl->system.image = &impl->image;
    impl->system.imageName = impl->name.c_str();

    impl->decoder = mspack_create_chm_decompressor(&impl->system.base);
    if (!impl->decoder)
        return nullptr;
    impl->header = impl->decoder->open(impl->decoder, impl->system.imageName);
    if (!impl->header)
        return nullptr;

    for (mschmd_file *file = impl->header->files; file; file = file->next) {
        if (!file->filename || !file->section)
            continue;
        impl->files.push_back(file);
        // emplace keeps the first entry of a key. If /A.htm and /a.htm are both listed, entries()
        // shows the two, but lookups find whichever came first.
        impl->byKey.emplace(asciiLower(normalisePath(file->filename)), file);
    }
    if (impl->files.empty())
        return nullptr;

    std::unique_ptr<ChmArchive> archive(new ChmArchive(std::move(impl)));
    // Needs the finished file list, as it looks entries up and reads them. An archive without a
    // readable #SYSTEM still opens, with an empty title and no default topic.
    archive->readSystemFile();
    return archive;
}

std::vector<std::string> ChmArchive::entries() const
{
    std::vector<std::string> names;
    names.reserve(m_impl->files.size());
    for (const mschmd_file *file : m_impl->files)
        names.emplace_back(file->filename);
    return names;
}

bool ChmArchive::contains(std::string_view path) const
{
    return m_impl->find(path) != nullptr;
}

// Gives the entry whole or not at all. The stated length and offset are checked before the decoder
// runs, and the decoder then writes through memoryWrite into a local string. The sink and the
// decoder are shared by the whole archive, so two reads of one archive must not overlap.
std::optional<std::string> ChmArchive::read(std::string_view path, std::size_t limit)
{
    mschmd_file *file = m_impl->find(path);
    if (!file || file->offset < 0 || file->length < 0 ||
        static_cast<std::uint64_t>(file->length) > std::min(limit, maxEntrySize))
        return std::nullopt;
    const auto length = static_cast<std::size_t>(file->length);
    const mschmd_header &header = *m_impl->header;

    // The section's address tells the two kinds apart: section 0 holds plain bytes, whose range
    // can be checked against the image here, and section 1 holds compressed ones.
    if (file->section == &header.sec0.base) {
        if (header.sec0.offset < 0)
            return std::nullopt;
        const std::uint64_t start = static_cast<std::uint64_t>(header.sec0.offset) +
            static_cast<std::uint64_t>(file->offset);
        // Subtracts instead of adding the length. In an image of 1000 bytes, an entry at 900 may
        // have 100 bytes, but not 101.
        if (start > m_impl->image.size() || length > m_impl->image.size() - start)
            return std::nullopt;
    } else if (file->section == &header.sec1.base) {
        // When one of its four control files is missing from the listing, libmspack goes
        // looking for it through the file's index chunks, and it follows a chunk that names
        // itself forever. A genuine file lists all four.
        if (!header.sec1.content || !header.sec1.control || !header.sec1.rtable ||
            !header.sec1.spaninfo)
            return std::nullopt;
        if (static_cast<std::uint64_t>(file->offset) > maxCompressedOffset)
            return std::nullopt;
    } else {
        return std::nullopt;
    }

    std::string out;
    out.reserve(length);
    m_impl->system.sink = &out;
    m_impl->system.sinkLimit = length;
    // Only a placeholder: for a write, memoryOpen ignores the name and uses the sink.
    static const char outputName[] = "entry";
    const int error = m_impl->decoder->extract(m_impl->decoder, file, outputName);
    // Leaves no pointer to the local string behind, and makes memoryOpen refuse writes until the
    // next extraction.
    m_impl->system.sink = nullptr;
    m_impl->system.sinkLimit = 0;
    // The sink limit stops output that is too long; the size comparison catches output that is too
    // short, even when no error was reported.
    if (error != MSPACK_ERR_OK || out.size() != length)
        return std::nullopt;
    return out;
}

std::optional<std::vector<SitemapEntry>> ChmArchive::readContents()
{
    // An archive that names no contents file gives an empty list, while one whose contents file
    // cannot be read gives nullopt, so the caller can tell the two apart.
    if (m_contentsPath.empty())
        return std::vector<SitemapEntry> {};
    const auto bytes = read(m_contentsPath, maxSitemapSize);
    if (!bytes)
        return std::nullopt;
    return parseSitemap(decodeToUtf8(*bytes, declaredCharset(*bytes)));
}

std::optional<std::vector<IndexKeyword>> ChmArchive::readIndex()
{
    // The same distinction as in readContents: empty for no index, nullopt for one that cannot be
    // read.
    if (m_indexPath.empty())
        return std::vector<IndexKeyword> {};
    const auto bytes = read(m_indexPath, maxSitemapSize);
    if (!bytes)
        return std::nullopt;
    return parseIndex(decodeToUtf8(*bytes, declaredCharset(*bytes)));
}

// Brings a path to one form with a leading slash, forward slashes and no empty, "." or ".."
// segments; letter case stays. For example, html\..//a/./b.htm becomes /a/b.htm. A ".." at the
// root is dropped, and a path with nothing left becomes "/".
std::string ChmArchive::normalisePath(std::string_view path)
{
    std::vector<std::string_view> segments;
    std::string unified(path);
    std::replace(unified.begin(), unified.end(), '\\', '/');
    const std::string_view text(unified);
    // The bound includes text.size(), so a trailing slash yields one last empty segment, which is
    // skipped; start then passes the end and the loop stops.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('/', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view segment = text.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string out;
    out.reserve(unified.size() + 1);
    for (std::string_view segment : segments) {
        out += '/';
        out += segment;
    }
    return out.empty() ? std::string("/") : out;
}

// #SYSTEM: a 4-byte version, then records of a 16-bit code, a 16-bit length and data.
// Code 0 names the contents file, 1 the index file, 2 the default topic, 3 the title
// (NUL-terminated).
void ChmArchive::readSystemFile()
{
    std::string contents, index, topic, title;
    if (const auto system = read("/#SYSTEM", maxSystemFileSize); system && system->size() >= 4) {
        const auto u16 = [&](std::size_t at) {
            // Low byte first: the bytes 02 01 give 0x0102, which is 258. The caller makes sure
            // that both bytes exist.
            return static_cast<unsigned>(static_cast<unsigned char>((*system)[at])) |
                static_cast<unsigned>(static_cast<unsigned char>((*system)[at + 1])) << 8;
        };
        for (std::size_t pos = 4; pos + 4 <= system->size();) {
            const unsigned code = u16(pos);
            const std::size_t length = u16(pos + 2);
            pos += 4;
            // A record that claims more than is left ends the scan; values found before it are
            // kept.
            if (length > system->size() - pos)
                break;
            std::string value = system->substr(pos, length);
            // Cuts the value at its first NUL; one without a NUL stays whole.
            value.resize(std::strlen(value.c_str()));
            pos += length;
            // The first value that is not empty wins for each code, so an empty record does not
            // block a later one.
            if (code == 0 && contents.empty())
                contents = std::move(value);
            else if (code == 1 && index.empty())
                index = std::move(value);
            else if (code == 2 && topic.empty())
                topic = std::move(value);
            else if (code == 3 && title.empty())
                title = std::move(value);
        }
    }

    m_title = decodeToUtf8(title);
    if (m_title.size() > maxTitleLength) {
        // Steps back to the start of a character, so that none is split. If a two-byte character
        // fills bytes 255 and 256, byte 256 is a continuation byte and the cut moves to 255.
        std::size_t cut = maxTitleLength;
        while (cut > 0 && (static_cast<unsigned char>(m_title[cut]) & 0xC0) == 0x80)
            --cut;
        m_title.resize(cut);
    }
    // Line breaks, tabs and other control characters become blanks. Bytes of multi-byte UTF-8
    // characters are 0x80 or above and stay as they are.
    for (char &c : m_title) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    // A topic that the archive does not contain is ignored, leaving the default topic empty.
    if (!topic.empty() && contains(topic))
        m_defaultTopic = normalisePath(topic);
    m_contentsPath = namedOrFirst(contents, ".hhc");
    m_indexPath = namedOrFirst(index, ".hhk");
}

// Falls back to the first entry in directory order with the suffix when the name is empty or not
// in the archive. An empty result is what readContents and readIndex take to mean that there is no
// such file.
std::string ChmArchive::namedOrFirst(const std::string &named, std::string_view suffix) const
{
    if (!named.empty() && contains(named))
        return normalisePath(named);
    for (const mschmd_file *file : m_impl->files) {
        if (endsWithIgnoringCase(file->filename, suffix))
            return normalisePath(file->filename);
    }
    return {};
}

} // namespace tavrel
