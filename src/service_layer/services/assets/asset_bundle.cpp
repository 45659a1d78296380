/*
 * Reads a tar archive, plain or gzipped, into byte strings held in memory, and keeps a list of the
 * bundles loaded so far. The constructor brings in the whole archive; steps then parse it entry by
 * entry from a moving position until an end header completes the load or a bad one fails it. The
 * list holds weak pointers, so it keeps no bundle alive.
 */
#include "service_layer/services/assets/asset_bundle.h"

#include <charconv>

#include "base/error.h"
#include "base/text/strings.h"
#include "device/gzip.h"
#include "service_layer/util/file_utility.h"

namespace Tessel::Assets {
namespace {

constexpr size_t BYTES_PER_STEP = size_t{1} << 20U;
constexpr std::string_view GZIP_MAGIC = "\x1F\x8B";

// The header that stands before each file of a tar archive.
constexpr size_t BLOCK_SIZE = 512;
struct HeaderField {
    size_t offset;
    size_t length;

    // Shorter values are padded with NUL. One that fills its field has none, and is then taken
    // whole.
    std::string_view In(std::string_view header) const {
        const std::string_view field = header.substr(offset, length);
        return field.substr(0, field.find('\0'));
    }
};
constexpr HeaderField NAME{0, 100};
constexpr HeaderField SIZE{124, 12};
constexpr HeaderField KIND{156, 1};
constexpr HeaderField MAGIC{257, 5};
constexpr HeaderField PREFIX{345, 155};

std::vector<std::weak_ptr<AssetBundle>> loadedBundles;

// Reads "00000001750" as 1000. An empty field or a number too large for `size_t` gives nothing.
std::optional<size_t> ParseOctal(std::string_view digits) {
    digits = base::Trim(digits);
    size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, 8);
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

}  // namespace

base::Shared<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const std::weak_ptr<AssetBundle>& loaded : loadedBundles) {
        if (auto bundle = loaded.lock(); bundle && bundle->name() == name) return bundle;
    }
    return nullptr;
}

const std::string* AssetBundle::Find(std::string_view fileName) const {
    const auto file = _files.find(fileName);
    return file == _files.end() ? nullptr : &file->second;
}

void AssetBundle::Unload() {
    _files.clear();
    // Off the list, the name can be loaded again, even while somebody still holds this emptied
    // bundle.
    std::erase_if(loadedBundles, [this](const auto& loaded) { return loaded.lock().get() == this; });
}

AssetBundleLoad::AssetBundleLoad(const std::filesystem::path& file) {
    try {
        // Without bytes the archive is empty, and the first step fails for want of a header.
        _archive = FileUtility::ReadBinaryFile(file, TargetDirectory::Global).value_or("");
        if (_archive.starts_with(GZIP_MAGIC)) _archive = device::Gunzip(_archive);
    } catch (const std::runtime_error&) {
        Fail();
    }
}

float AssetBundleLoad::progress() const {
    // The added 1 keeps the divisor from being zero when the archive is empty.
    return _isDone ? 1 : static_cast<float>(_position) / static_cast<float>(_archive.size() + 1);
}

void AssetBundleLoad::Step() {
    // Checked between entries, so a file larger than the limit is still copied in one step.
    const size_t limit = _position + BYTES_PER_STEP;
    while (!_isDone && _position < limit) ReadEntry();
}

void AssetBundleLoad::ReadEntry() {
    if (_position + BLOCK_SIZE > _archive.size()) return Fail();
    const std::string_view header = std::string_view(_archive).substr(_position, BLOCK_SIZE);
    _position += BLOCK_SIZE;
    if (NAME.In(header).empty()) return Complete();

    const std::optional<size_t> size = ParseOctal(SIZE.In(header));
    // The position is already past the header and within the archive, so the subtraction cannot
    // wrap.
    if (MAGIC.In(header) != "ustar" || !size || *size > _archive.size() - _position) return Fail();
    const bool isFile = KIND.In(header).empty() || KIND.In(header) == "0";
    if (isFile) {
        const std::string path = FileUtility::CombinePath({PREFIX.In(header), NAME.In(header)});
        const size_t slash = path.find('/');
        // The first file names the bundle: "pack/a.png" gives "pack" and the key "a.png". A later
        // file outside that folder fails the load.
        if (_bundle->_name.empty()) _bundle->_name = path.substr(0, slash);
        if (slash == std::string::npos || path.substr(0, slash) != _bundle->_name) return Fail();
        _bundle->_files[path.substr(slash + 1)] = _archive.substr(_position, *size);
    }
    // Contents are padded to whole blocks: 513 bytes take 1024, and 0 take none. Skipped kinds of
    // entry are passed over likewise.
    _position += (*size + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE;
}

void AssetBundleLoad::Complete() {
    // Tested at the end, since another load may have registered the same name in the meantime.
    if (_bundle->name().empty() || AssetBundle::FindLoaded(_bundle->name())) return Fail();
    std::erase_if(loadedBundles, [](const auto& loaded) { return loaded.expired(); });
    loadedBundles.emplace_back(_bundle);
    _isDone = true;
}

void AssetBundleLoad::Fail() {
    _bundle = nullptr;
    _isDone = true;
}

}  // namespace Tessel::Assets
