// SPDX-License-Identifier: GPL-3.0-or-later
// Repairs the file header chmcmd writes, in place.
//
// chmcmd (Free Pascal's chm package) writes the first ITSF header GUID,
// {7C01FD10-7BAA-11D0-9E0C-00A0C922E6EC}, into both GUID slots. The second slot belongs to
// {7C01FD11-...}; the two differ only in their first byte. libmspack checks both GUIDs and
// rejects the file otherwise (MSPACK_ERR_SIGNATURE), so the help viewer could not open our own
// help. Only that one byte at offset 0x28 is changed; a header that does not look exactly like
// what chmcmd writes is refused rather than patched, so a changed compiler fails the build
// instead of producing a quietly broken file. A header that is already right is left alone.

#include <array>
#include <cstring>
#include <fstream>
#include <iostream>

namespace {

constexpr std::size_t guid1Offset = 0x18;
constexpr std::size_t guid2Offset = 0x28;
constexpr std::size_t headerSize = 0x38;

constexpr std::array<unsigned char, 16> guid1 = { 0x10, 0xFD, 0x01, 0x7C, 0xAA, 0x7B, 0xD0, 0x11,
                                                  0x9E, 0x0C, 0x00, 0xA0, 0xC9, 0x22, 0xE6, 0xEC };
constexpr unsigned char guid2FirstByte = 0x11;

bool matchesAt(const std::array<char, headerSize> &header, std::size_t offset,
               const std::array<unsigned char, 16> &guid, std::size_t from)
{
    return std::memcmp(header.data() + offset + from, guid.data() + from, guid.size() - from) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: chm_fix_header <file.chm>\n";
        return 2;
    }
    std::fstream file(argv[1], std::ios::in | std::ios::out | std::ios::binary);
    std::array<char, headerSize> header {};
    if (!file || !file.read(header.data(), header.size())) {
        std::cerr << "chm_fix_header: cannot read the header of " << argv[1] << '\n';
        return 1;
    }
    if (std::memcmp(header.data(), "ITSF", 4) != 0 || !matchesAt(header, guid1Offset, guid1, 0) ||
        !matchesAt(header, guid2Offset, guid1, 1)) {
        std::cerr << "chm_fix_header: " << argv[1] << " has an unexpected ITSF header\n";
        return 1;
    }
    const auto second = static_cast<unsigned char>(header[guid2Offset]);
    if (second == guid2FirstByte)
        return 0;
    if (second != guid1[0]) {
        std::cerr << "chm_fix_header: " << argv[1] << " has an unexpected second GUID\n";
        return 1;
    }
    file.seekp(guid2Offset);
    file.put(static_cast<char>(guid2FirstByte));
    if (!file.flush()) {
        std::cerr << "chm_fix_header: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
