// The progress archive reader fed any bytes (plain or gzip-compressed tar), unpacking into a
// scratch folder: an accepted archive gives exactly the files its manifest lists, at their sizes,
// and nothing is ever written outside the folder it was given.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "platform/io/ProgressArchive.h"
#include "platform/io/ProgressUnpacker.h"

namespace fs = std::filesystem;

namespace {

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// Maps each regular file to its size, keyed by its path relative to the root with forward slashes,
// so root/a/b.txt becomes "a/b.txt" and compares directly with the manifest's paths. Folders are
// walked but not recorded.
std::map<std::string, std::uintmax_t> FilesUnder(const fs::path& root) {
    std::map<std::string, std::uintmax_t> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        fuzzsupport::Require(!entry.is_symlink(), "no link is ever made");
        if (entry.is_regular_file()) found[entry.path().lexically_relative(root).generic_string()] = entry.file_size();
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    Folder() = fuzzsupport::ScratchFolder("progress");
    static const struct Tidy {
        ~Tidy() {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        }
    } tidy;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path input = Folder() / "input";
    const fs::path unpacked = Folder() / "unpacked";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Read opens it. Truncation drops the tail of a longer earlier input.
    std::ofstream(input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    // Files left by the previous input would otherwise be counted as this one's.
    fs::remove_all(unpacked);
    fs::create_directory(unpacked);
    bool accepted = false;
    engine::ProgressArchive::Result result;
    {
        engine::ProgressUnpacker sink(unpacked);
        result = engine::ProgressArchive::Read(input, &sink);
        // Acceptance takes both a manifest and a successful Finish(), which isn't called without a
        // manifest. The sink is destroyed right after, before the folders are inspected.
        accepted = result.manifest && sink.Finish();
    }
    // The scratch folder may hold just these two entries, so a member path that climbs one level
    // with ".." shows up here.
    for (const auto& entry : fs::directory_iterator(Folder()))
        fuzzsupport::Require(entry.path() == input || entry.path() == unpacked, "nothing lands beside the folder");
    const auto files = FilesUnder(unpacked);
    if (accepted) {
        std::map<std::string, std::uintmax_t> listed;
        for (const auto& member : result.manifest->members) listed[member.path] = member.size;
        fuzzsupport::Require(files == listed, "an accepted archive unpacks exactly its manifest");
    } else {
        fuzzsupport::Require(!result.error.empty(), "a refusal says why");
    }
    return 0;
}
