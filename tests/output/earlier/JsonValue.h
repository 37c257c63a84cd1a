#pragma once
// Just enough JSON to read the fixtures' expected.json: objects, arrays,
// strings (with \u escapes of the Basic Multilingual Plane), numbers, true,
// false and null. A malformed text throws std::runtime_error.

#include <map>
#include <memory>
#include <string>
#include <vector>

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    static JsonValue Parse(const std::string& text);
    static JsonValue ParseFile(const std::string& path);

    Kind kind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool Has(const std::string& key) const { return m_object.count(key) != 0; }
    // A missing key, or a value of another kind, throws.
    const JsonValue& operator[](const std::string& key) const;
    const JsonValue& operator[](size_t index) const;
    size_t size() const;
    const std::vector<JsonValue>& items() const { return m_array; }
    const std::map<std::string, JsonValue>& members() const { return m_object; }
    double number() const;
    int integer() const { return static_cast<int>(number()); }
    bool boolean() const;
    // The text as UTF-8.
    const std::string& str() const;

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0;
    std::string m_string;
    std::vector<JsonValue> m_array;
    std::map<std::string, JsonValue> m_object;

    friend class JsonParser;
};
