/*
 * Turns a description of an object tree into live scene objects in two stages. Read first works
 * the templates in: it lets the template fill this blueprint, then lays the description's own keys
 * over the result, so that the nearer description wins. Building then makes the whole tree before
 * it sets a single field, so every object and component of it exists by then. Parts and children
 * are matched to their objects by index, so their order must hold between making the objects and
 * setting their fields.
 */
#include "platform/world/Blueprint.h"

#include "platform/content/Parameters.h"
#include "platform/world/Component.h"

namespace QuillfenGames {
namespace {

bool IsObjectKey(std::string_view key) {
    // A key that Amend learns to read must be listed here too, or descriptions that use it are
    // rejected.
    constexpr std::array<std::string_view, 12> keys{"use", "params", "name",  "tag",        "layer",    "active",
                                                    "at",  "turn",   "scale", "components", "children", "change"};
    return std::ranges::find(keys, key) != keys.end();
}

/// The members of `base`, replaced or joined by those of `changes`.
Node Merged(const Node& base, const Node& changes) {
    // Only the top level is merged. Base {speed: 2, size: 1} with changes {speed: 5} gives speed 5
    // and size 1, while a nested value is replaced whole.
    std::vector<Node::Member> members(changes.Members().begin(), changes.Members().end());
    for (const Node::Member& member : base.Members()) {
        if (!changes.Find(member.Key.Text()))
            members.push_back(member);
    }
    return changes.WithMembers(std::move(members));
}

void RejectUnknownKeys(const Node& description, const Node& parameters) {
    for (const auto& [key, value] : description.Members()) {
        if (!IsObjectKey(key.Text()) && !parameters.Find(key.Text()))
            key.Fail(fmt::format("unknown key or parameter '{}'", key.Text()));
    }
}

} // namespace

void Blueprint::Read(const Node& description, int depth) {
    // Each template and each level of children adds 1, so a template that uses itself stops here
    // at depth 49 rather than recursing without end.
    if (depth > 48)
        description.Fail("nested too deeply; does a template use itself?");
    if (const Node* name = description.Find("use"))
        UseTemplate(*name, description, depth);
    else
        RejectUnknownKeys(description, Node());
    Amend(description, depth);
}

void Blueprint::UseTemplate(const Node& name, const Node& description, int depth) {
    const Node body = LoadNamedBy(name, [&] { return Content::Yaml("templates", name.Text()); });
    const Node* declaration = body.Find("params");
    const Node declared = declaration ? *declaration : Node();
    RejectUnknownKeys(description, declared);

    // A default may build on the parameters before it.
    Parameters parameters;
    for (const auto& [key, fallback] : declared.Members()) {
        const Node* given = description.Find(key.Text());
        // A null counts as not given. Given values are not filled here: in a nested use, the outer
        // template has already filled them.
        parameters.Set(key.Text(), given && !given->IsNull() ? *given : parameters.Fill(fallback));
    }
    std::vector<Node::Member> filled;
    for (const auto& [key, value] : body.Members()) {
        if (key.Text() != "params")
            filled.push_back({key, parameters.Fill(value)});
    }
    Read(body.WithMembers(std::move(filled)), depth + 1);
    // Overrides a name that an inner template set. If Enemy uses Walker and neither has a name,
    // the object is Walker first and Enemy in the end, unless the description names it.
    if (!body.Find("name"))
        _name = name.Text();
}

void Blueprint::Amend(const Node& description, int depth) {
    Fields fields(description, nullptr);
    fields("name", _name);
    fields("tag", _tag);
    fields("layer", _layer);
    fields("active", _active);
    fields("at", _position);
    fields("turn", _rotation);
    fields("scale", _scale);
    if (const Node* components = fields.Take("components"))
        AmendComponents(*components);
    if (const Node* children = fields.Take("children"))
        AddChildren(*children, depth);
    // Comes after the children, so that a change can reach one that was added just above as well
    // as a template's.
    if (const Node* changes = fields.Take("change")) {
        for (const auto& [name, change] : changes->Members()) {
            Blueprint* descendant = FindDescendant(name.Text());
            if (!descendant)
                name.Fail(fmt::format("there is no object called '{}' to change", name.Text()));
            RejectUnknownKeys(change, Node());
            descendant->Amend(change, depth + 1);
        }
    }
}

void Blueprint::AmendComponents(const Node& components) {
    // Covers only the components held before this list. Two entries of one type amend two held
    // ones in turn; with one held, the second is appended as a further component.
    std::vector<bool> amended(_components.size());
    for (const Node& entry : components.Items()) {
        if (!entry.IsScalar() && entry.Members().size() != 1)
            entry.Fail("expected a component's name, alone or with its fields");
        const Node& name = entry.IsScalar() ? entry : entry.Members()[0].Key;
        const Node values = entry.IsScalar() ? entry.WithMembers({}) : entry.Members()[0].Value;
        const TypeRegistry::Type* type = TypeRegistry::Find(name.Text());
        // Asset types have a folder. Turning them away here is what makes the cast to Component in
        // MakeObjects valid.
        if (!type || !type->Folder.empty())
            name.Fail(fmt::format("unknown component '{}'", name.Text()));

        size_t i = 0;
        while (i < amended.size() && (amended[i] || _components[i].Type != type))
            ++i;
        if (i == amended.size()) {
            _components.push_back({type, values});
        } else {
            _components[i].Values = Merged(_components[i].Values, values);
            amended[i] = true;
        }
    }
}

void Blueprint::AddChildren(const Node& children, int depth) {
    for (const Node& child : children.Items()) {
        if (child.IsList() || child.IsNull()) {
            AddChildren(child, depth); // a parameter that holds several objects, or none
        } else {
            _children.push_back({});
            _children.back().Read(child, depth + 1);
        }
    }
}

Blueprint* Blueprint::FindDescendant(std::string_view name) {
    // Direct children come before deeper ones; among equals the first wins.
    if (const auto child = std::ranges::find(_children, name, &Blueprint::_name); child != _children.end())
        return &*child;
    for (Blueprint& child : _children) {
        if (Blueprint* found = child.FindDescendant(name))
            return found;
    }
    return nullptr;
}

SceneObject& Blueprint::Build(SceneObject* parent, Scene& scene) const {
    SceneObject& object = MakeObjects(parent, scene);
    try {
        SetFields(object);
    } catch (...) {
        object.Detach();
        throw;
    }
    return object;
}

SceneObject& Blueprint::MakeObjects(SceneObject* parent, Scene& scene) const {
    SceneObject& object = SceneObject::Append(_name, parent, scene);
    object._tag = _tag;
    object._layer = _layer;
    // Set directly, so nothing wakes until Lifecycle::Refresh is called on the object.
    object._activeSelf = _active;
    object.SetLocalPose(_position, _rotation, _scale);
    for (const Part& part : _components)
        object.Attach(std::unique_ptr<Component>(static_cast<Component*>(part.Type->Make().release())));
    for (const Blueprint& child : _children)
        child.MakeObjects(&object, scene);
    return object;
}

SceneObject& Blueprint::BuildInSteps(SceneObject* parent, Scene& scene,
                                     std::vector<std::function<void()>>& steps) const {
    SceneObject& object = MakeObjects(parent, scene);
    ListSteps(object, steps);
    return object;
}

void Blueprint::SetFields(SceneObject& object) const {
    for (size_t i = 0; i < _components.size(); ++i)
        SetFields(object, i);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i].SetFields(object.Child(i));
}

void Blueprint::SetFields(SceneObject& object, size_t component) const {
    Component& described = *object._components[component];
    Fields fields(_components[component].Values, &object);
    fields("enabled", described._enabled);
    described.Describe(fields);
    fields.RejectUnknown();
}

void Blueprint::ListSteps(SceneObject& object, std::vector<std::function<void()>>& steps) const {
    // The steps refer to this blueprint and the object, so both must outlive them. A step that
    // throws leaves the tree in place, unlike Build.
    for (size_t i = 0; i < _components.size(); ++i)
        steps.emplace_back([this, &object, i] { SetFields(object, i); });
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i].ListSteps(object.Child(i), steps);
}

} // namespace QuillfenGames
