#pragma once

#include <map>
#include <string>

#include "content/character/customer_looks.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/prelude.h"

namespace engine {
struct AnimatorGraph;
}

namespace salon {

/// A customer is modelled in metres, and her root makes each ten units.
inline constexpr float kFigureScale = 10;

/// A whole person: body, head, hair and glasses, in materials of her own.
struct Figure {
  Ref<Node> body;
  Ref<Node> head_bone;
  Ref<SkinnedMeshRenderer> face;
  Ref<MeshRenderer> hair;
  /// Empty when she has none.
  Ref<Node> glasses;
  std::map<std::string, MaterialPtr, std::less<>> materials;

  /// Null when she has no material of that name.
  MaterialPtr MaterialNamed(std::string_view name) const;
};

Figure AddFigure(Ref<Node> root, const Look& look);

/// The skin picture `kind` ("Skin" or "EyeArea") of a skin variation.
TexturePtr FacePicture(const Look& look, std::string_view kind, int skin);

/// The states that the hub, the treatment and the level end play on a customer.
std::shared_ptr<const AnimatorGraph> CustomerAnimatorGraph(const Look& look);
std::shared_ptr<const AnimatorGraph> ReceptionistAnimatorGraph();

}  // namespace salon
