#pragma once

#include "platform/storage/Files.h"

#include <map>
#include <optional>

namespace QuillfenGames {

class JsonFields;

/// Small values that outlive the process. A key holds one value; asking for another kind gives the fallback.
/// Setting is cheap enough for every frame: changes are gathered and saved in the background, and at exit.
class KeyValueStore : public System<KeyValueStore> {
public:
    /// Reads its file from the data folder. Files must be running for as long as this is.
    KeyValueStore();
    ~KeyValueStore();

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    /// Starts saving the changes now rather than soon.
    static void Save();

    void Step(float realSeconds);

private:
    struct Values {
        std::map<std::string, int> Integers;
        std::map<std::string, float> Floats;
        std::map<std::string, std::string> Texts;

        void Members(JsonFields& fields);
    };

    template <class T>
    void Set(std::map<std::string, T>& values, const std::string& key, const T& value);
    void Load();
    void FinishWrite();

    Files::Path _path;
    Values _values;
    bool _changed = false;
    bool _mayWrite = true;
    float _secondsUnsaved = 0;
    std::optional<FileWrite> _write;
};

} // namespace QuillfenGames
