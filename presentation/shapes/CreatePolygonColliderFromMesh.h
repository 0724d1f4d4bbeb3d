#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/physics/Colliders.h"

namespace QuillfenGames::VeltrimPlok::CreatePolygonColliderFromMesh {

/// Gives the collider one path for each outline of the mesh. The first outline must pass through vertex 0, and each
/// further one through the vertex after the highest so far. One that does not close is an error in the log.
void Create(PolygonCollider* polygonCollider, const Mesh* mesh);

} // namespace QuillfenGames::VeltrimPlok::CreatePolygonColliderFromMesh
