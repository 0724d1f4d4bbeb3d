#pragma once

namespace QuillfenGames {

/// Enough to declare a record's Members; Json.h has the rest.
class JsonFields;

} // namespace QuillfenGames
