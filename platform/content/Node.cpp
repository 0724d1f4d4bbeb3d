/*
 * Converts YAML text into a tree of immutable nodes that remember their file and line, and reads
 * checked values out of it. Parse lets yaml-cpp build its own tree, which Parser::Convert copies
 * node by node into shared Data, so nothing of the library is needed afterwards. Accessors such as
 * Text, Number and Items test the kind first and report a mismatch through Fail, which puts the
 * place before the message.
 */
#include "platform/content/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>

namespace QuillfenGames {

// What the copies of a node share. Kind decides which of Text, Items and Members is filled; the
// others stay empty, which is why a null node can be read as an empty list or map.
struct Node::Data {
    Node::Kind Kind = Kind::Null;
    // One string for all nodes of a file. Null in a node made by the default constructor, which
    // Place allows for.
    std::shared_ptr<const std::string> File;
    int Line = 0;
    bool Quoted = false;
    std::string Text;
    std::vector<Node> Items;
    std::vector<Member> Members;
};

class Node::Parser {
public:
    explicit Parser(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    Node Convert(const YAML::Node& yaml, int depth = 0) const {
        // yaml-cpp counts lines from 0, messages from 1. A node without a position has the line
        // -1, which max raises to 0.
        Data data{.File = _file, .Line = std::max(yaml.Mark().line, 0) + 1};
        if (depth > 64) // an anchor may contain itself
            Node(data).Fail("nested too deeply");

        if (yaml.IsScalar()) {
            data.Kind = Kind::Scalar;
            data.Text = yaml.Scalar();
            // yaml-cpp gives quoted and block scalars the tag "!" and plain ones "?".
            // Parameters::Fill relies on this to leave a quoted "$name" as text.
            data.Quoted = yaml.Tag() == "!";
        } else if (yaml.IsSequence()) {
            data.Kind = Kind::List;
            for (const YAML::Node& item : yaml)
                data.Items.push_back(Convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            data.Kind = Kind::Map;
            for (const auto& pair : yaml) {
                const Node key = Convert(pair.first, depth + 1);
                // Without this check Find would return the first of two equal keys, and the second
                // would have no effect.
                for (const Member& earlier : data.Members) {
                    if (earlier.Key.Text() == key.Text())
                        key.Fail(fmt::format("'{}' is given twice", key.Text()));
                }
                data.Members.push_back({key, Convert(pair.second, depth + 1)});
            }
        }
        // A value that is none of the three, such as an empty one or ~, keeps the kind Null.
        return Node(std::move(data));
    }

private:
    std::shared_ptr<const std::string> _file;
};

namespace {

template <class T>
T ParseNumber(const Node& node, std::string_view expected) {
    const std::string& text = node.Text();
    T value{};
    // from_chars may succeed on the beginning alone: "12px" gives 12 and stops at the p, and 1.5
    // read as an int stops at the point. Hence the test of the end. It also accepts inf and nan
    // for a double, which isfinite refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        node.Fail(fmt::format("expected {}, found '{}'", expected, text));
    return value;
}

} // namespace

Node::Node() {
    // Built once and shared, so that default nodes have data to point at and the accessors need no
    // test for null. These nodes therefore all have the same Identity.
    static const auto null = std::make_shared<const Data>();
    _data = null;
}

Node::Node(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    try {
        return Parser(fileName).Convert(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        // Only the library's errors are translated. A DataError from Convert passes through, as
        // its message already begins with the place.
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

bool Node::Is(Kind kind) const {
    return _data->Kind == kind;
}

bool Node::IsQuoted() const {
    return _data->Quoted;
}

const std::string& Node::Text() const {
    if (!IsScalar())
        Fail("expected a single value");
    return _data->Text;
}

double Node::Number() const {
    return ParseNumber<double>(*this, "a number");
}

int Node::Integer() const {
    return ParseNumber<int>(*this, "a whole number");
}

bool Node::Flag() const {
    // Only these two spellings count; yes, on or True are errors.
    if (Text() != "true" && Text() != "false")
        Fail(fmt::format("expected true or false, found '{}'", Text()));
    return Text() == "true";
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return _data->Items;
}

std::span<const Node::Member> Node::Members() const {
    if (!IsMap() && !IsNull())
        Fail("expected names with values");
    return _data->Members;
}

const Node* Node::Find(std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.Key.Text() == key)
            return &member.Value;
    }
    return nullptr;
}

const Node& Node::Get(std::string_view key) const {
    const Node* value = Find(key);
    if (!value)
        Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Node Node::WithText(std::string text) const {
    // Quoted keeps its default of false. File and line are this node's, so a later error about the
    // new text points to where the old one was written.
    return Node({.Kind = Kind::Scalar, .File = _data->File, .Line = _data->Line, .Text = std::move(text)});
}

Node Node::WithItems(std::vector<Node> items) const {
    return Node({.Kind = Kind::List, .File = _data->File, .Line = _data->Line, .Items = std::move(items)});
}

Node Node::WithMembers(std::vector<Member> members) const {
    return Node({.Kind = Kind::Map, .File = _data->File, .Line = _data->Line, .Members = std::move(members)});
}

std::string Node::Place() const {
    return _data->File ? fmt::format("{}:{}", *_data->File, _data->Line) : "(no file)";
}

void Node::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

} // namespace QuillfenGames
