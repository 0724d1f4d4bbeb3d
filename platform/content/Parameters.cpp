/*
 * Replaces parameters and formulas in a tree of nodes by their values. Fill walks the tree:
 * unquoted text that starts with $ becomes the node that Lookup finds, and text that starts with =
 * is worked out by Arithmetic, which calls Lookup for the parameters in it. Parts with nothing to
 * replace come back as the same nodes.
 */
#include "platform/content/Parameters.h"

#include <fmt/core.h>

#include <charconv>

namespace QuillfenGames {

/// Numbers, parameters, the four operations and parentheses, by recursive descent.
class Parameters::Arithmetic {
public:
    // _rest is a view into the node's text, so the node must outlive the evaluation. The first
    // character, the = sign, is skipped.
    Arithmetic(const Parameters& parameters, const Node& node)
        : _parameters(parameters), _node(node), _rest(std::string_view(node.Text()).substr(1)) {}

    double Evaluate() {
        const double value = Sum();
        // Anything left after a whole sum is an error, such as the last sign of 1+2). Trailing
        // blanks are gone by now, since the last Accept skipped them.
        if (!_rest.empty())
            Fail();
        return value;
    }

private:
    double Sum() {
        double value = Product();
        // Adding up in a loop makes the signs work from the left: 8-3-2 is 5-2, which is 3.
        // Product takes the tighter * and / before control returns here.
        while (const char sign = Accept("+-"))
            value += sign == '+' ? Product() : -Product();
        return value;
    }

    double Product() {
        double value = Factor();
        while (const char sign = Accept("*/"))
            value = sign == '*' ? value * Factor() : value / Factor();
        return value;
    }

    double Factor() {
        // Taken per factor, so a minus may also follow another sign, as in 2*-3.
        if (Accept("-"))
            return -Factor();
        if (Accept("(")) {
            const double value = Sum();
            if (!Accept(")"))
                Fail();
            return value;
        }
        if (Accept("$")) {
            // A name ends at a blank, an operator or a closing parenthesis: $size.x/2 looks up
            // size.x and leaves /2. It therefore cannot contain a minus sign.
            const std::string_view path = _rest.substr(0, _rest.find_first_of(" +-*/)"));
            _rest.remove_prefix(path.size());
            return _parameters.Lookup(path, _node).Number();
        }
        double value = 0;
        // from_chars does not skip blanks; the failed calls of Accept above have already done so.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc())
            Fail();
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    /// Takes the next sign if it is one of these; 0 otherwise.
    char Accept(std::string_view signs) {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        if (_rest.empty() || signs.find(_rest.front()) == std::string_view::npos)
            return 0;
        const char sign = _rest.front();
        _rest.remove_prefix(1);
        return sign;
    }

    [[noreturn]] void Fail() const { _node.Fail(fmt::format("cannot work out '{}'", _node.Text())); }

    const Parameters& _parameters;
    const Node& _node;
    std::string_view _rest;
};

Node Parameters::Fill(const Node& node) const {
    bool changed = false;
    // An untouched child shares its data with the original, so comparing identities is enough to
    // see a change. Returning the same node matters to Assets::FromFields, which knows assets by
    // identity: one written in place without parameters stays a single asset however often its
    // tree is filled.
    const auto fill = [&](const Node& inner) {
        Node filled = Fill(inner);
        changed = changed || filled.Identity() != inner.Identity();
        return filled;
    };

    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items())
            items.push_back(fill(item));
        return changed ? node.WithItems(std::move(items)) : node;
    }
    if (node.IsMap()) {
        std::vector<Node::Member> members;
        for (const auto& [key, value] : node.Members())
            members.push_back({key, fill(value)});
        return changed ? node.WithMembers(std::move(members)) : node;
    }
    if (node.IsScalar() && !node.IsQuoted()) {
        // The value may be a whole list or map. It is returned as it is, without being filled in
        // turn.
        if (node.Text().starts_with('$'))
            return Lookup(std::string_view(node.Text()).substr(1), node);
        if (node.Text().starts_with('='))
            return node.WithText(fmt::format("{}", Arithmetic(*this, node).Evaluate()));
    }
    return node;
}

Node Parameters::Lookup(std::string_view path, const Node& place) const {
    // Split at the last dot: a.b.c first looks up a.b, then c within it. The recursion ends at a
    // name without a dot.
    if (const size_t dot = path.rfind('.'); dot != std::string_view::npos) {
        Node whole = Lookup(path.substr(0, dot), place);
        const std::string_view member = path.substr(dot + 1);
        // Vectors may be written as one number or as a list, and both answer to x and y: for 40
        // either axis gives 40, for [40, 20] y is index 1 and gives 20. A map goes on to Get.
        const bool isAxis = member == "x" || member == "y";
        if (isAxis && whole.IsScalar())
            return whole;
        if (isAxis && whole.IsList() && whole.Items().size() == 2)
            return whole.Items()[member == "y"];
        return whole.Get(member);
    }
    const auto found = _values.find(path);
    // Blamed on the node that uses the parameter, as there is no value whose place could be named.
    if (found == _values.end())
        place.Fail(fmt::format("unknown parameter '{}'", path));
    return found->second;
}

} // namespace QuillfenGames
