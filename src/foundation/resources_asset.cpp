/*
 * Loads sprites, textures and materials and hands them to their targets through callbacks, which
 * run at once for a loaded asset and otherwise on its arrival. A sprite either has its own file or
 * is looked up in a sheet's folder.
 */
#include "foundation/resources_asset.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

namespace salon {

ResourcesSprite::ResourcesSprite(std::string sheetPath, std::string spriteName)
    : ResourcesAsset(std::move(sheetPath)), fileName(std::move(spriteName)) {}

void ResourcesSprite::LoadAsset(Callback<SpritePtr> loadCallback) const {
  // "Icons/Tool_3" contains the name "Tool_3" and is loaded as it stands, whereas "Icons/Tools"
  // leads to "Icons/Tools/Tool_3". A sprite made from a path alone has an empty name, which
  // matches any path.
  const bool namesOwnFile = state_->path.find(fileName) != std::string::npos;
  if (namesOwnFile) return ResourcesAsset::LoadAsset(std::move(loadCallback));
  // The result goes into the state that copies share. A null result is tried again at the next
  // call.
  if (!state_->loaded) state_->loaded = LoadMultiSprite(state_->path, fileName);
  loadCallback(state_->loaded);
}

SpritePtr ResourcesSprite::LoadMultiSprite(const std::string& sheetPath, const std::string& spriteName) {
  return LoadSprite(sheetPath + "/" + spriteName);
}

void ResourcesTexture2D::SetMaterialTexture(std::string slot, MaterialPtr material) const {
  LoadAsset([slot = std::move(slot), material](TexturePtr texture) { material->SetTexture(slot, std::move(texture)); });
}

void ResourcesMaterial::SetMaterial(Ref<MeshRenderer> renderer, int index) const {
  LoadAsset({renderer, [renderer, index](MaterialPtr material) { renderer->SetMaterial(std::move(material), index); }});
}

void SetResourcesSprite(Ref<Image> image, const ResourcesSprite& resourceSprite) {
  resourceSprite.LoadAsset({image, [image](SpritePtr sprite) { image->sprite = std::move(sprite); }});
}

std::string GetResourceFilePath(std::string_view path) {
  constexpr std::string_view kFolder = "/Resources/";
  const std::size_t folder = path.find(kFolder);
  if (folder == std::string_view::npos) {
    LogError("File is not in Resources Folder");
    return {};
  }
  path.remove_prefix(folder + kFolder.size());
  // Cuts at the first dot after the folder: "Icons/Tool.v2.png" gives "Icons/Tool".
  return std::string(path.substr(0, path.find('.')));
}

}  // namespace salon
