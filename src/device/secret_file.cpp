/*
 * Keeps secrets as one JSON object that is read afresh for each call and rewritten whole for each
 * change. `Load` checks the folder, then the file's owner and mode, then the text, and sums up the
 * result as a state. `Get` needs no look at that state, because the secrets are an empty object
 * unless the file was usable. `Set` and `Remove` do look at it, since they would otherwise write
 * over a file that could not be read.
 */
#include "device/secret_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"
#include "device/crypto.h"
#include "device/descriptor.h"
#include "device/files.h"

namespace device {
namespace {

// Tested on the folder: mode 0755 passes, 0775 does not. Reading the folder's list is no
// objection.
constexpr mode_t OTHERS_MAY_WRITE = S_IWGRP | S_IWOTH;
// Tested on the file: 0600 passes, while 0640 is narrowed to 0600 before reading.
constexpr mode_t OTHERS_MAY_ANYTHING = S_IRWXG | S_IRWXO;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

/// The file's bytes, after making sure that it is the user's own. Nothing when there is no file.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& file) {
    // With `O_NOFOLLOW` a symbolic link in the file's place fails to open, which ends in the throw
    // below instead of reading the link's target.
    const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!source && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!source || fstat(source.get(), &status) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot read " + file.string());
    }
    // Checking the open descriptor, not the path, ties owner and type to the file that was opened.
    // Folders, pipes and other users' files are refused.
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        throw std::runtime_error(file.string() + " is not a file of this user");
    }
    if ((status.st_mode & OTHERS_MAY_ANYTHING) != 0) {
        base::LogWarning("{} could be read by other users; it is now readable by its owner alone", file.string());
        if (fchmod(source.get(), OWNER_ONLY) != 0) {
            throw std::system_error(errno, std::generic_category(), "Cannot restrict " + file.string());
        }
    }
    return Files::Read(file);
}

/// The secrets of the file's text, or nothing when it is not what this class writes.
std::optional<base::Json> Parse(const std::string& text) {
    base::Json secrets = base::TryParseJson(text);
    if (!secrets.is_object()) return std::nullopt;
    for (const auto& [key, value] : secrets.items()) {
        // One value that is not Base64 text makes the whole file count as damaged, so `Get` can
        // decode without a check of its own.
        if (!value.is_string() || !DecodeBase64(value.get<std::string>())) return std::nullopt;
    }
    return secrets;
}

}  // namespace

std::optional<std::string> SecretFile::Get(std::string_view key) const {
    const Contents contents = Load();
    const auto found = contents.secrets.find(key);
    if (found == contents.secrets.end()) return std::nullopt;
    return DecodeBase64(found->get<std::string>());
}

bool SecretFile::Set(std::string_view key, std::string_view value) {
    Contents contents = Load();
    if (contents.state == State::Unsafe) return false;
    if (contents.state == State::Damaged) {
        // For example `secrets.json` becomes `secrets.json.damaged`. The rename replaces an
        // earlier file of that name.
        std::filesystem::path aside = _file;
        aside += ".damaged";
        std::error_code error;
        std::filesystem::rename(_file, aside, error);
        if (error) {
            base::LogError("Cannot set the damaged {} aside: {}", _file.string(), error.message());
            return false;
        }
        base::LogError("{} was damaged; it is kept as {}, and a new one is started", _file.string(), aside.string());
    }
    // JSON text is UTF-8, whereas a secret may hold other bytes; Base64 carries them all.
    contents.secrets[std::string(key)] = EncodeBase64(value);
    return Save(contents.secrets);
}

bool SecretFile::Remove(std::string_view key) {
    Contents contents = Load();
    // A damaged file may still hold the secret in its text, so its removal cannot be confirmed.
    if (contents.state != State::Usable) return false;
    // An absent key, or an absent file, already is the wanted result and needs no write.
    if (contents.secrets.erase(std::string(key)) == 0) return true;
    return Save(contents.secrets);
}

SecretFile::Contents SecretFile::Load() const {
    if (!IsFolderPrivate()) return {.state = State::Unsafe};
    std::optional<std::string> text;
    try {
        text = ReadOwnFile(_file);
    } catch (const std::exception& error) {
        base::LogError("Not using the secrets in {}: {}", _file.string(), error.what());
        return {.state = State::Unsafe};
    }
    // No file yet is a usable, empty set of secrets.
    if (!text) return {};
    if (auto secrets = Parse(*text)) return {.secrets = std::move(*secrets)};
    // Its text may hold a secret; only the file's name goes to the log.
    base::LogError("{} is damaged: it is not an object of Base64 texts", _file.string());
    return {.state = State::Damaged};
}

bool SecretFile::Save(const base::Json& secrets) {
    try {
        // A new file of AtomicFile is the owner's alone; renaming keeps that.
        Files::Write(_file, base::ToText(secrets));
        return true;
    } catch (const std::system_error& error) {
        base::LogError("Cannot keep a secret: {}", error.what());
        return false;
    }
}

// Whoever may write to a folder can replace the files in it, whatever the mode of the files
// themselves. A folder that cannot be examined counts as not private, except when it does not
// exist yet.
bool SecretFile::IsFolderPrivate() const {
    struct stat status {};
    const std::filesystem::path folder = _file.parent_path();
    if (stat(folder.c_str(), &status) != 0) {
        if (errno == ENOENT) return true;  // Writing makes it, with the user as owner.
        base::LogError("Cannot look at {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    if (status.st_uid != geteuid() || (status.st_mode & OTHERS_MAY_WRITE) != 0) {
        base::LogError("Not keeping secrets in {}: other users may change what it holds", folder.string());
        return false;
    }
    return true;
}

}  // namespace device
