/*
 * Reads the exported names of a library straight from the bytes of its file, without loading it.
 * `ExportedNames` finds the file, tells the format by its first bytes and hands it to the ELF or
 * the PE reader. Both follow offsets found in the file itself, through `Bytes`, whose checked
 * reads answer nothing past the end. A malformed file therefore yields fewer names or none.
 */
#include "support/LibraryExports.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "host/base/ZUVSystem.h"

namespace {

/// Little-endian fields of a file's bytes; any read past the end answers nothing.
class Bytes {
public:
    explicit Bytes(std::string content) : _content(std::move(content)) {}

    template <class Unsigned>
    std::optional<Unsigned> At(std::uint64_t offset) const {
        // The offset is compared first, so that the subtraction cannot wrap below zero.
        if (offset > _content.size() || _content.size() - offset < sizeof(Unsigned)) return std::nullopt;
        Unsigned value = 0;
        // Starts from the last byte, which is the highest: 34 12 becomes 0x12, then 0x1234. The
        // cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over the
        // value.
        for (std::size_t byte = sizeof(Unsigned); byte-- > 0;) {
            value = static_cast<Unsigned>(value << 8 | static_cast<unsigned char>(_content[offset + byte]));
        }
        return value;
    }

    /// The zero-ended text at the offset.
    std::optional<std::string> TextAt(std::uint64_t offset) const {
        if (offset >= _content.size()) return std::nullopt;
        const std::size_t end = _content.find('\0', offset);
        // A text that runs to the end of the file without a zero is no text.
        if (end == std::string::npos) return std::nullopt;
        return _content.substr(offset, end - offset);
    }

    bool StartsWith(std::string_view magic) const { return std::string_view(_content).starts_with(magic); }

private:
    std::string _content;
};

/// The defined symbols of the dynamic symbol table of a 64-bit ELF file.
std::set<std::string> ElfExports(const Bytes& file) {
    constexpr std::uint32_t kDynamicSymbols = 11;
    std::set<std::string> names;
    const auto sections = file.At<std::uint64_t>(0x28);
    const auto sectionSize = file.At<std::uint16_t>(0x3A);
    const auto count = file.At<std::uint16_t>(0x3C);
    if (!sections || !sectionSize || !count) return names;
    // The index is widened before the product, so that it is computed in 64 bits. With the table
    // at 0x1000 and entries of 64 bytes, section 3 starts at 0x10C0.
    const auto section = [&](std::uint32_t index) { return *sections + std::uint64_t{index} * *sectionSize; };
    for (std::uint32_t index = 0; index < *count; ++index) {
        // An empty optional differs from every value, so a section whose type cannot be read is
        // skipped too.
        if (file.At<std::uint32_t>(section(index) + 4) != kDynamicSymbols) continue;
        const auto symbols = file.At<std::uint64_t>(section(index) + 0x18);
        const auto size = file.At<std::uint64_t>(section(index) + 0x20);
        const auto link = file.At<std::uint32_t>(section(index) + 0x28);
        // The link is the index of the section that holds the names of these symbols; each symbol
        // gives its name as an offset into it.
        const auto strings = link ? file.At<std::uint64_t>(section(*link) + 0x18) : std::nullopt;
        if (!symbols || !size || !strings) return names;
        constexpr std::uint64_t kSymbolSize = 24;
        // An incomplete entry at the end is left out: a size of 50 holds two symbols of 24 bytes.
        for (std::uint64_t symbol = *symbols; symbol + kSymbolSize <= *symbols + *size; symbol += kSymbolSize) {
            const auto name = file.At<std::uint32_t>(symbol);
            const auto definedIn = file.At<std::uint16_t>(symbol + 6);
            // Section 0 marks a symbol that the library uses but does not define.
            if (!name || !definedIn || *definedIn == 0) continue;
            if (auto text = file.TextAt(*strings + *name); text && !text->empty()) names.insert(std::move(*text));
        }
    }
    return names;
}

/// The names of the export table of a PE32+ file.
std::set<std::string> PeExports(const Bytes& file) {
    std::set<std::string> names;
    const auto header = file.At<std::uint32_t>(0x3C);
    // The header's place is itself read from the file; one that points past the end fails this
    // comparison as well.
    if (!header || file.At<std::uint32_t>(*header) != 0x00004550) return names;
    const std::uint64_t coff = *header + 4;
    const auto sectionCount = file.At<std::uint16_t>(coff + 2);
    const auto optionalSize = file.At<std::uint16_t>(coff + 16);
    const std::uint64_t optional = coff + 20;
    if (!sectionCount || !optionalSize || file.At<std::uint16_t>(optional) != 0x20B) return names;
    // Addresses in the image lead to offsets in the file through the table of sections.
    const auto offsetOf = [&](std::uint32_t address) -> std::optional<std::uint64_t> {
        for (std::uint16_t index = 0; index < *sectionCount; ++index) {
            const std::uint64_t section = optional + *optionalSize + std::uint64_t{index} * 40;
            const auto size = file.At<std::uint32_t>(section + 8);
            const auto start = file.At<std::uint32_t>(section + 12);
            const auto raw = file.At<std::uint32_t>(section + 20);
            if (size && start && raw && address >= *start && address - *start < *size) {
                return std::uint64_t{*raw} + (address - *start);
            }
        }
        return std::nullopt;
    };
    const auto directory = file.At<std::uint32_t>(optional + 112);
    // An address of zero means that the file has no export table.
    const auto exports = directory && *directory ? offsetOf(*directory) : std::nullopt;
    if (!exports) return names;
    const auto count = file.At<std::uint32_t>(*exports + 24);
    const auto table = file.At<std::uint32_t>(*exports + 32);
    const auto nameOffsets = table ? offsetOf(*table) : std::nullopt;
    if (!count || !nameOffsets) return names;
    for (std::uint32_t index = 0; index < *count; ++index) {
        // The table holds 4-byte addresses in the image, not offsets, so each entry goes through
        // `offsetOf` again. An export known only by its number has no entry here.
        const auto address = file.At<std::uint32_t>(*nameOffsets + 4 * std::uint64_t{index});
        const auto offset = address ? offsetOf(*address) : std::nullopt;
        if (auto text = offset ? file.TextAt(*offset) : std::nullopt) names.insert(std::move(*text));
    }
    return names;
}

}  // namespace

std::set<std::string> ExportedNames(std::string_view library) {
    const ZUVUnicodeString folder = ZUVHostLibraryFolder();
    // Both spellings are tried on every system. A file that cannot be read, or that starts with
    // neither mark, leads on to the next.
    for (const std::string& file : {"lib" + std::string(library) + ".so", std::string(library) + ".dll"}) {
        std::string content;
        if (FAILED(ZUVReadFile(folder + "/" + file, content))) continue;
        const Bytes bytes(std::move(content));
        // The literal is split because E is a hexadecimal digit, which the escape would otherwise
        // take in.
        if (bytes.StartsWith("\x7F"
                             "ELF"))
            return ElfExports(bytes);
        if (bytes.StartsWith("MZ")) return PeExports(bytes);
    }
    return {};
}
