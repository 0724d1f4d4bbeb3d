#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace QuillfenGames {

/// A fault in the game's data. The message begins with the file and, where there is one, the line.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A value of a data file, which knows where it was written. Immutable; copies share the value.
/// Asking for the wrong kind of value throws a DataError.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Member;

    Node();

    static Node Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return Is(Kind::Null); }
    bool IsScalar() const { return Is(Kind::Scalar); }
    bool IsList() const { return Is(Kind::List); }
    bool IsMap() const { return Is(Kind::Map); }
    bool IsQuoted() const;

    const std::string& Text() const;
    double Number() const;
    int Integer() const;
    bool Flag() const;

    /// Null counts as an empty list, and as an empty map.
    std::span<const Node> Items() const;
    std::span<const Member> Members() const;

    /// The member's value, or null when there is no such member.
    const Node* Find(std::string_view key) const;
    const Node& Get(std::string_view key) const;

    /// Other values that count as written at this one's place.
    Node WithText(std::string text) const;
    Node WithItems(std::vector<Node> items) const;
    Node WithMembers(std::vector<Member> members) const;

    /// The same for all copies of a node, and different from that of any other living node.
    const void* Identity() const { return _data.get(); }

    /// "scenes/Menu.yaml:12"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    class Parser;

    explicit Node(Data data);
    bool Is(Kind kind) const;

    std::shared_ptr<const Data> _data;
};

struct Node::Member {
    Node Key;
    Node Value;
};

} // namespace QuillfenGames
