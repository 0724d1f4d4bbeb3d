/*
 * Words the message of the exception a Ref throws, telling a destroyed target from one never set.
 */
#include "platform/base/Ref.h"

#include "platform/base/TypeName.h"

namespace QuillfenGames {
namespace {

// Expects a pointer type, since typeid(T*) works even where T is incomplete.
std::string Explain(const std::type_info& pointerType, bool wasSet) {
    std::string name = SimpleTypeName(pointerType);
    name.pop_back(); // the asterisk
    return wasSet ? "The " + name + " has been destroyed but is still used."
                  : "A reference to " + name + " is not set.";
}

} // namespace

MissingReferenceError::MissingReferenceError(const std::type_info& pointerType, bool wasSet)
    : logic_error(Explain(pointerType, wasSet)) {}

} // namespace QuillfenGames
