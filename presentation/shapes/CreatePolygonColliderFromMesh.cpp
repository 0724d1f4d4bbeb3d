/*
 * Traces the outlines of a mesh into collider paths: edges that no second triangle shares are kept
 * as links from vertex to vertex, then followed until they close. Vertices are matched by index,
 * not by position, so neighbouring triangles must use the same ones for their common edge to
 * vanish.
 */
#include "presentation/shapes/CreatePolygonColliderFromMesh.h"

#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok::CreatePolygonColliderFromMesh {
namespace {

/// From each vertex of an outline to the next. An edge that two triangles share lies inside.
std::map<int, int> OutlineEdges(const std::vector<int>& triangles) {
    std::vector<std::pair<int, int>> edges;
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const int from = triangles[first + corner], to = triangles[first + (corner + 1) % 3];
            // Triangles 0, 2, 1 and 0, 3, 2 cancel the edge between 0 and 2, which leaves the loop
            // 0, 3, 2, 1.
            if (std::erase(edges, std::pair(from, to)) + std::erase(edges, std::pair(to, from)) == 0)
                edges.emplace_back(from, to);
        }
    }
    return {edges.begin(), edges.end()};
}

} // namespace

void Create(PolygonCollider* polygonCollider, const Mesh* mesh) {
    if (!polygonCollider || !mesh)
        return Log::Error("PolygonCollider and Mesh can't be null.");

    std::map<int, int> edges = OutlineEdges(mesh->Triangles);
    std::vector<PolygonCollider::Path> paths;
    // In a ring with outer vertices 0 to 3 and inner ones 4 to 7, the first path starts at 0 and
    // the second at 4.
    for (int start = 0, highest = 0; !edges.empty() && (paths.empty() || edges.contains(start)); start = highest + 1) {
        PolygonCollider::Path path;
        int vertex = start;
        // Taking each edge out as it is followed makes the walk end, back at the start if the
        // outline closes.
        while (const auto edge = edges.extract(vertex)) {
            path.push_back(mesh->Vertices.at(vertex));
            highest = std::max(highest, vertex);
            vertex = edge.mapped();
        }
        if (path.empty() || vertex != start) {
            Log::Error(*polygonCollider, "The outline of the mesh does not close.");
            break;
        }
        paths.push_back(std::move(path));
    }
    // Paths finished before an error are still set.
    polygonCollider->SetPaths(std::move(paths));
}

} // namespace QuillfenGames::VeltrimPlok::CreatePolygonColliderFromMesh
