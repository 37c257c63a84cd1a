/*
 * Turns JSON text into a tree of JsonValue nodes and gives checked access to them. JsonParser
 * reads the text from left to right by recursive descent, with m_at as the one cursor that its
 * methods share and move forward. Value calls itself for array elements and object members, so the
 * nesting of the calls follows the nesting of the text. A syntax error throws with the offset
 * reached, so the caller gets either a whole tree or none. Afterwards the index operators, number,
 * boolean and str throw when the node's kind does not fit the request.
 */
#include "JsonValue.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

class JsonParser {
public:
    // Keeps a reference to the text, not a copy, so the string must outlive the parser.
    explicit JsonParser(const std::string& text) : m_text(text) {}

    JsonValue Document()
    {
        JsonValue v = Value();
        Blanks();
        // Only blanks may follow the value: "1 2" stops at offset 2 and throws.
        if (m_at != m_text.size())
            Fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const char* why)
    {
        throw std::runtime_error(std::string("JSON: ") + why + " at " + std::to_string(m_at));
    }
    void Blanks()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\r' ||
                                        m_text[m_at] == '\t'))
            ++m_at;
    }
    // Skips blanks and returns the next character without consuming it. It throws at the end of
    // the text, so callers may read m_text[m_at] afterwards.
    char Peek()
    {
        Blanks();
        if (m_at >= m_text.size())
            Fail("unexpected end");
        return m_text[m_at];
    }
    void Expect(char c)
    {
        if (Peek() != c)
            Fail("unexpected character");
        ++m_at;
    }
    // Moves the cursor only on a full match, so the caller can try one word after another. Near
    // the end compare takes the shorter rest, which then does not match.
    bool Word(const char* w)
    {
        size_t n = std::char_traits<char>::length(w);
        if (m_text.compare(m_at, n, w) != 0)
            return false;
        m_at += n;
        return true;
    }
    // Writes one, two or three bytes by the size of the code. 0xE9 becomes C3 A9: 0xE9 >> 6 is 3,
    // and the low six bits are 0x29. Four hex digits give at most 0xFFFF, so three bytes are
    // enough.
    static void AppendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    std::string String()
    {
        Expect('"');
        std::string out;
        while (true) {
            // From here the text is read directly, not through Peek, because blanks inside a
            // string belong to it.
            if (m_at >= m_text.size())
                Fail("unterminated string");
            char c = m_text[m_at++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_at >= m_text.size())
                Fail("unterminated escape");
            char e = m_text[m_at++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                if (m_at + 4 > m_text.size())
                    Fail("short \\u escape");
                AppendUtf8(out, static_cast<unsigned>(std::strtoul(m_text.substr(m_at, 4).c_str(), nullptr, 16)));
                m_at += 4;
                break;
            }
            // Covers the quote, the backslash and the slash, which stand for themselves.
            default: out += e; break;
            }
        }
    }
    JsonValue Value()
    {
        JsonValue v;
        char c = Peek();
        if (c == '{') {
            v.m_kind = JsonValue::Kind::Object;
            ++m_at;
            if (Peek() == '}') {
                ++m_at;
                return v;
            }
            while (true) {
                std::string key = String();
                Expect(':');
                // A key met twice keeps its last value.
                v.m_object[key] = Value();
                if (Peek() == ',') {
                    // After a comma the loop demands another key, so a trailing comma before the
                    // brace throws.
                    ++m_at;
                    continue;
                }
                Expect('}');
                return v;
            }
        }
        if (c == '[') {
            v.m_kind = JsonValue::Kind::Array;
            ++m_at;
            if (Peek() == ']') {
                ++m_at;
                return v;
            }
            while (true) {
                // A closing bracket right after a comma reaches Value as no value and throws.
                v.m_array.push_back(Value());
                if (Peek() == ',') {
                    ++m_at;
                    continue;
                }
                Expect(']');
                return v;
            }
        }
        if (c == '"') {
            v.m_kind = JsonValue::Kind::String;
            v.m_string = String();
            return v;
        }
        if (Word("true")) {
            v.m_kind = JsonValue::Kind::Bool;
            v.m_bool = true;
            return v;
        }
        if (Word("false")) {
            v.m_kind = JsonValue::Kind::Bool;
            // m_bool is already false in a new node, just as the kind is already Null for the word
            // null below.
            return v;
        }
        if (Word("null"))
            return v;
        const char* start = m_text.c_str() + m_at;
        char* end = nullptr;
        v.m_number = std::strtod(start, &end);
        // strtod leaves end at start when it could read no number. Otherwise the distance between
        // them is the length to skip.
        if (end == start)
            Fail("no value");
        m_at += static_cast<size_t>(end - start);
        v.m_kind = JsonValue::Kind::Number;
        return v;
    }

    const std::string& m_text;
    size_t m_at = 0;
};

JsonValue JsonValue::Parse(const std::string& text)
{
    return JsonParser(text).Document();
}

JsonValue JsonValue::ParseFile(const std::string& path)
{
    // Binary mode keeps the bytes as they are, so offsets in error messages match the file. An
    // empty file opens, then fails in Parse with "unexpected end at 0".
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

const JsonValue& JsonValue::operator[](const std::string& key) const
{
    // m_object is filled only for objects, so the search is harmless on other kinds and simply
    // finds nothing.
    auto it = m_object.find(key);
    if (m_kind != Kind::Object || it == m_object.end())
        throw std::runtime_error("JSON: no member " + key);
    return it->second;
}

const JsonValue& JsonValue::operator[](size_t index) const
{
    if (m_kind != Kind::Array || index >= m_array.size())
        throw std::runtime_error("JSON: no element " + std::to_string(index));
    return m_array[index];
}

size_t JsonValue::size() const
{
    // Counts elements or members. The other kinds give 0 instead of throwing, even a string with
    // text in it.
    return m_kind == Kind::Array ? m_array.size() : m_kind == Kind::Object ? m_object.size() : 0;
}

double JsonValue::number() const
{
    if (m_kind != Kind::Number)
        throw std::runtime_error("JSON: not a number");
    return m_number;
}

bool JsonValue::boolean() const
{
    if (m_kind != Kind::Bool)
        throw std::runtime_error("JSON: not a truth value");
    return m_bool;
}

const std::string& JsonValue::str() const
{
    if (m_kind != Kind::String)
        throw std::runtime_error("JSON: not a string");
    return m_string;
}
