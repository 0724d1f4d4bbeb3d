/*
 * Turns the names found in scene data into objects, components and callable operations. A plain
 * name is looked up by climbing from the scope's object to its top ancestor, with a breadth-first
 * search at each level that skips the branch already covered. BindCall uses the same lookup for an
 * event entry's target, then has that target offer its operations to a Fields carrying the
 * request. Whatever matches is expected back in the request's Bound, and an empty one is reported
 * as an error in the data.
 */
#include "platform/world/SceneFields.h"

#include "platform/world/Component.h"

namespace QuillfenGames {
namespace {

using Test = std::function<bool(const SceneObject&)>;

/// Breadth first, so that the shallowest match wins. The branch `searched` is left out.
SceneObject* Search(SceneObject& top, const SceneObject* searched, std::string_view path, const Test& accepts) {
    // Only the first segment is matched at this level. For "Panel/Title" the slash is at 5, so
    // "Panel" is compared here and "Title" goes to the nested search. Without a slash, substr
    // takes the whole path.
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue{&top};
    // The queue grows during the walk, so it is indexed; an iterator would not survive a
    // reallocation.
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        if (object.Name() == path.substr(0, slash)) {
            if (slash == std::string_view::npos && accepts(object))
                return &object;
            // A Panel with no acceptable Title does not end the search: the loop goes on to the
            // next Panel.
            if (slash != std::string_view::npos) {
                if (SceneObject* found = Search(object, nullptr, path.substr(slash + 1), accepts))
                    return found;
            }
        }
        for (const auto& child : object.Children()) {
            if (child.get() != searched)
                queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component* FindByTypeName(const SceneObject& object, std::string_view typeName) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // typeid of a reference gives the object's actual class, so the name of a base class or
        // interface does not match here, unlike with SceneObject::Find.
        if (SimpleTypeName(typeid(component)) == typeName)
            return &component;
    }
    return nullptr;
}

/// A list among the calls: a template's parameter that holds several, or none.
Callback<const void*> BindCalls(const Node& list, FieldScope scope, const std::type_info* eventArgument) {
    std::vector<Callback<const void*>> calls;
    for (const Node& call : list.Items())
        calls.push_back(BindCall(call, scope, eventArgument));
    // The calls are captured by value because the callback outlives this function. An empty list
    // still yields a bound callback, one that does nothing.
    return {Lifetime::Forever(), [calls](const void* argument) {
                for (const auto& call : calls)
                    call(argument);
            }};
}

} // namespace

SceneObject& FindNamedObject(const Node& node, FieldScope scope, std::string_view wanted, const Test& accepts) {
    const std::string& path = node.Text();
    // Without a scope, or when the test rejects the object or there is no parent, the text falls
    // through to the ordinary search as a plain name.
    if (scope && (path == "." || path == "..")) {
        SceneObject* object = path == "." ? scope : scope->Parent();
        if (object && accepts(*object))
            return *object;
    }
    const SceneObject* searched = nullptr;
    // std::exchange returns the old top, which becomes the branch to skip. From Title in Panel in
    // Canvas, this searches Title, then Panel without Title, then Canvas without Panel. Other top
    // objects of the scene are not reached.
    for (SceneObject* top = scope; top; searched = std::exchange(top, top->Parent())) {
        if (SceneObject* found = Search(*top, searched, path, accepts))
            return *found;
    }
    node.Fail(fmt::format("there is no {} called '{}'", wanted, path));
}

void ReadField(const Node& node, Ref<SceneObject>& object, FieldScope scope) {
    object = &FindNamedObject(node, scope, "object", [](const SceneObject&) { return true; });
}

Callback<const void*> BindCall(const Node& node, FieldScope scope, const std::type_info* eventArgument) {
    if (node.IsList())
        return BindCalls(node, scope, eventArgument);

    Fields entry(node, scope);
    const Node& call = node.Get("call");
    entry.Take("call");
    const Node* on = entry.Take("on");
    const Node* asset = entry.Take("asset");
    OperationRequest request{.Argument = entry.Take("with"), .EventArgument = eventArgument};
    entry.RejectUnknown();

    // "SetPause.PauseGame" splits into "SetPause" and "PauseGame". Without a dot, npos + 1 wraps
    // to 0, so the operation's name is the whole text.
    const size_t dot = call.Text().find('.');
    const std::string_view typeName = std::string_view(call.Text()).substr(0, dot);
    request.Name = std::string_view(call.Text()).substr(dot + 1);
    const Node objectName = on ? *on : call.WithText(".");
    Fields operations(Node(), scope, &request);

    if (dot == std::string::npos) {
        Ref<SceneObject> object;
        ReadField(objectName, object, scope);
        operations.Operation("SetActive", object.Get(), &SceneObject::SetActive);
    } else if (asset) {
        const TypeRegistry::Type* type = TypeRegistry::Find(typeName);
        if (!type || type->Folder.empty())
            call.Fail(fmt::format("unknown kind of asset '{}'", typeName));
        LoadNamedBy(*asset, [&] { Assets::Load(asset->Text(), *type).Describe(operations); });
    } else {
        // The test passes over objects that have the right name but lack the component, so the
        // lookup on the object found cannot give null.
        const auto hasOne = [&](const SceneObject& object) { return FindByTypeName(object, typeName) != nullptr; };
        Component* component = FindByTypeName(FindNamedObject(objectName, scope, typeName, hasOne), typeName);
        operations.Operation("SetEnabled", component, &Component::SetEnabled);
        component->Describe(operations);
    }
    if (!request.Bound)
        call.Fail(fmt::format("'{}' is no operation that can be called with this argument", call.Text()));
    return request.Bound;
}

} // namespace QuillfenGames
