#pragma once

#include "platform/content/Node.h"

#include <map>

namespace QuillfenGames {

/// The values of a template's parameters. In the template, an unquoted `$size` or `$bounds.left` or `$size.x` stands
/// for a value, and one that begins with `=` is arithmetic: `= ($bounds.right - $bounds.left) * 100`.
class Parameters {
public:
    void Set(const std::string& name, Node value) { _values.insert_or_assign(name, std::move(value)); }

    /// The node with every parameter filled in. Branches without any are shared with the original.
    Node Fill(const Node& node) const;

private:
    class Arithmetic;

    Node Lookup(std::string_view path, const Node& place) const;

    std::map<std::string, Node, std::less<>> _values;
};

} // namespace QuillfenGames
