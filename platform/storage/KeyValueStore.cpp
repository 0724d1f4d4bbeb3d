/*
 * Keeps integers, floats and texts under string keys in memory and saves them together as one JSON
 * file. The constructor loads that file, the setters mark the store as changed, and Step starts a
 * background save once changes have waited long enough. Step later collects the outcome of that
 * write, and the destructor saves what is left and waits for it.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/base/Log.h"
#include "platform/storage/Json.h"

#include <cmath>

namespace QuillfenGames {
namespace {

constexpr float SaveDelay = 0.5f;

template <class T>
T ValueOr(const std::map<std::string, T>& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

} // namespace

void KeyValueStore::Values::Members(JsonFields& fields) {
    // These names are the file's format: renaming one would make stored values of that kind be
    // ignored as unknown.
    fields("integers", Integers);
    fields("floats", Floats);
    fields("texts", Texts);
}

KeyValueStore::KeyValueStore() : _path(Files::DataFolder() / "keyvalues.json") {
    try {
        Load();
    } catch (const std::exception& error) {
        // Load handles an unreadable file itself, so this is reached when the file could not be
        // checked or set aside. Saving would then overwrite it.
        _mayWrite = false;
        Log::Warning("{} is left as it is, and changes will not be saved: {}", _path.string(), error.what());
    }
}

KeyValueStore::~KeyValueStore() {
    Log::Guarded([this] {
        Save();
        FinishWrite();
    });
}

void KeyValueStore::Load() {
    if (!Files::IsFile(_path))
        return;
    try {
        // A blank file or a null gives an empty store rather than an error.
        _values = Json::FromText<Values>(Files::ReadText(_path)).value_or(Values());
    } catch (const std::exception& error) {
        Log::Warning("Could not read {}: {}", _path.string(), error.what());
        // Moves the file out of the way, so that the next save does not destroy what might still
        // be recovered.
        Files::SetAside(_path);
    }
}

int KeyValueStore::GetInt(const std::string& key, int fallback) {
    return ValueOr(Get()._values.Integers, key, fallback);
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) {
    return ValueOr(Get()._values.Floats, key, fallback);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
    return ValueOr(Get()._values.Texts, key, fallback);
}

template <class T>
void KeyValueStore::Set(std::map<std::string, T>& values, const std::string& key, const T& value) {
    const auto found = values.find(key);
    // A key lives in one map at a time: setting an integer under a key that held a text removes
    // the text first. Setting an equal value changes nothing and causes no save.
    if (found == values.end())
        DeleteKey(key);
    else if (found->second == value)
        return;
    values[key] = value;
    _changed = true;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Get().Set(Get()._values.Integers, key, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    // Refused here because the JSON writer throws for such a number, which would make the save of
    // the whole store fail.
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("{} cannot be stored under {}.", value, key));
    Get().Set(Get()._values.Floats, key, value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Get().Set(Get()._values.Texts, key, value);
}

bool KeyValueStore::HasKey(const std::string& key) {
    const Values& values = Get()._values;
    return values.Integers.contains(key) || values.Floats.contains(key) || values.Texts.contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    Values& values = Get()._values;
    // Adding the counts, rather than joining them with a logical or, makes all three maps erase
    // the key.
    if (values.Integers.erase(key) + values.Floats.erase(key) + values.Texts.erase(key) > 0)
        Get()._changed = true;
}

void KeyValueStore::Save() {
    KeyValueStore& store = Get();
    // The values become text right here, so later changes cannot disturb the write in the
    // background.
    if (store._changed && store._mayWrite)
        store._write = Files::WriteInBackground(store._path, Json::ToText(store._values, {.Indented = true}));
    store._changed = false;
    store._secondsUnsaved = 0;
}

void KeyValueStore::Step(float realSeconds) {
    if (_write && _write->IsDone())
        FinishWrite();
    // Counts from the first unsaved change, and later changes do not restart it, so steady changes
    // cannot put off a save forever. With steps of 0.2 seconds the third one, at 0.6, passes the
    // delay.
    if (_changed)
        _secondsUnsaved += realSeconds;
    // While a write is under way the changes go on waiting, and are saved once its outcome has
    // been collected.
    if (_secondsUnsaved >= SaveDelay && !_write)
        Save();
}

void KeyValueStore::FinishWrite() {
    try {
        // Emptied before Result can throw, so that a failed write is reported once and does not
        // block the next save.
        if (const auto write = std::exchange(_write, std::nullopt))
            write->Result();
    } catch (const std::exception& error) {
        Log::Warning("Could not save {}: {}", _path.string(), error.what());
    }
}

} // namespace QuillfenGames
