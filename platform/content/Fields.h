#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Color.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Math.h"
#include "platform/content/Node.h"

#include <map>
#include <optional>
#include <typeinfo>

namespace QuillfenGames {

class Fields;
class SceneObject;

/// The object from which names of other objects are looked up. Null while an asset is read.
using FieldScope = SceneObject*;

/// Base of components and data assets: things that data files make and fill.
class Described : public Tracked {
public:
    /// Lists the fields that data may set and the operations that it may call. May run more than once.
    virtual void Describe(Fields&) {}
};

/// A call that scene data binds to an event, on its way to the operation it names.
struct OperationRequest {
    std::string_view Name;
    /// The argument given in the data, if any.
    const Node* Argument = nullptr;
    /// The type of the event's own argument, if it has one.
    const std::type_info* EventArgument = nullptr;
    /// Set by the operation that answers. Takes the address of the event's argument.
    Callback<const void*> Bound;
};

/// What a Describe is handed. To make a new type usable as a field, give it a Describe(Fields&) of its own or write a
/// ReadField(const Node&, T&, FieldScope) beside it.
class Fields {
public:
    Fields(Node node, FieldScope scope, OperationRequest* request = nullptr)
        : _node(std::move(node)), _scope(scope), _request(request) {}

    /// A field that the data leaves out, or gives as null, keeps its value.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (const Node* node = Take(name))
            ReadField(*node, value, _scope);
    }

    /// A method, with one argument at most, that scene data may bind to an event.
    template <class Owner, class Class, class Result, class... Args>
    void Operation(std::string_view name, Owner* owner, Result (Class::*method)(Args...)) {
        if (_request && _request->Name == name)
            Bind<std::decay_t<Args>...>(owner, method);
    }

    /// The value of a field that the caller reads by hand; null when the data gives none.
    const Node* Take(std::string_view name);

    /// For errors that concern the fields as a whole.
    const Node& Source() const { return _node; }

    /// Throws if the data names a field that nobody took.
    void RejectUnknown() const;

private:
    template <class... Args, class Owner, class Method>
    void Bind(Owner* owner, Method method) {
        if constexpr (sizeof...(Args) == 0)
            _request->Bound = {owner, [=](const void*) { (owner->*method)(); }};
        else
            BindWithArgument<Args...>(owner, method);
    }

    template <class Argument, class Owner, class Method>
    void BindWithArgument(Owner* owner, Method method) {
        if (_request->Argument) {
            Argument value{};
            ReadField(*_request->Argument, value, _scope);
            _request->Bound = {owner, [=](const void*) { (owner->*method)(value); }};
        } else if (_request->EventArgument && *_request->EventArgument == typeid(Argument)) {
            _request->Bound = {owner,
                               [=](const void* value) { (owner->*method)(*static_cast<const Argument*>(value)); }};
        }
    }

    Node _node;
    FieldScope _scope;
    OperationRequest* _request;
    uint64_t _taken = 0;
};

void ReadField(const Node& node, bool& value, FieldScope);
void ReadField(const Node& node, int& value, FieldScope);
void ReadField(const Node& node, float& value, FieldScope);
void ReadField(const Node& node, double& value, FieldScope);
void ReadField(const Node& node, std::string& value, FieldScope);
/// Vectors are lists; one number stands for all components.
void ReadField(const Node& node, Vec2& value, FieldScope);
void ReadField(const Node& node, Vec3& value, FieldScope);
void ReadField(const Node& node, Vec4& value, FieldScope);
/// "#RRGGBB", "#RRGGBBAA", a name from palette.yaml, or one of those with an alpha: [Ink, 0.25].
void ReadField(const Node& node, Color& value, FieldScope);

/// The number of the enumerator that the node names. A number stands for itself.
int ReadEnumerator(const Node& node, std::span<const std::string_view> names);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadField(const Node& node, Enum& value, FieldScope) {
    value = static_cast<Enum>(ReadEnumerator(node, EnumNames<Enum>));
}

template <class Record>
    requires requires(Record& record, Fields& fields) { record.Describe(fields); }
void ReadField(const Node& node, Record& record, FieldScope scope) {
    Fields fields(node, scope);
    record.Describe(fields);
    fields.RejectUnknown();
}

template <class T>
void ReadField(const Node& node, std::optional<T>& value, FieldScope scope) {
    ReadField(node, value.emplace(), scope);
}

template <class T>
void ReadField(const Node& node, std::vector<T>& values, FieldScope scope) {
    values.clear();
    values.reserve(node.Items().size());
    for (const Node& item : node.Items())
        ReadField(item, values.emplace_back(), scope);
}

template <class T, class Order>
void ReadField(const Node& node, std::map<std::string, T, Order>& values, FieldScope scope) {
    for (const auto& [key, value] : node.Members())
        ReadField(value, values[key.Text()], scope);
}

} // namespace QuillfenGames
