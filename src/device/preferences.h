#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace device {

/// Saved texts, integers and floats by key. Reads come from memory, and the writes of one frame reach the disk together
/// or not at all. A key that holds another kind of value reads as the fallback. Main thread only.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Asks that this frame's writes also outlast a power cut. They are still committed at its end, all together.
    static void Save();

private:
    friend class Device;
    static void Open(const std::filesystem::path& file);
    static void Commit();
    static void Close();
};

}  // namespace device
