#pragma once

#include <map>
#include <string>

#include "kit/output.h"
#include "kit/shape.h"

namespace art {

/// Saves a model, and beside it (its name + "Distant") a copy for people in the background, in which the named nodes
/// keep only that share of their triangles and the others none.
inline void SaveWithDistantCopy(Output& output, const std::string& path, Model model,
                                const std::map<std::string, float>& shares) {
  output.Save(path, model);
  const auto thin_out = [&shares](const auto& self, Node& node) -> void {
    const auto share = shares.find(node.name);
    if (share == shares.end()) node.mesh = {};
    if (node.mesh.VertexCount() > 0) Simplify(node.mesh, static_cast<int>(node.mesh.TriangleCount() * share->second));
    for (Node& child : node.children) self(self, child);
  };
  thin_out(thin_out, model.root);
  output.Save(path + "Distant", model);
}

}  // namespace art
