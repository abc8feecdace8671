#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

class DentistToothCavity;
struct NailLevelsRefs;
struct NailModel;

/// The three sibling objects of the working nail: the plate, the tip that is cut off, and the edge that is filed.
struct NailView {
  Ref<MeshRenderer> NailBaseRenderer;
  Ref<MeshRenderer> NailCutterMeshRenderer;
  Ref<MeshRenderer> NailFilerMeshRenderer;
  Ref<MeshCollider> NailBaseCollider;
  Ref<MeshCollider> NailFilerCollider;
};

/// The poses that the cutter takes for one style.
struct NailCuttingPoints {
  std::vector<Ref<Node>> cuttingPoints;
};

struct NailFilingData {
  float minAngle = 0;
  float maxAngle = 0;
  int filingIterations = 0;
};

/// The toe nail that the nail tools work on, the stencil sheet that slides over it, and the finished nails that are
/// copied from it.
class CharacterNailRefs : public Component {
 public:
  static constexpr int kKeepStyle = -1;

  std::shared_ptr<NailLevelsRefs> m_NailRefs;
  NailView m_Nail;
  MaterialPtr m_NailMaterial;
  /// Of the tip and the edge.
  MaterialPtr m_ExtraNailMaterial;
  /// These two go by nail style.
  std::vector<NailCuttingPoints> m_NailCuttingPoints;
  std::vector<NailFilingData> m_NailFilingData;
  Ref<DentistToothCavity> _toeNailBuff;
  Ref<Node> m_StencilContainer;
  /// Its blend shape 0 is 100 lifted and 0 flat.
  Ref<SkinnedMeshRenderer> m_stencilRenderer;
  float _stencilOutPosition = 0.04f;
  /// Where the finished nails go on the dummy leg.
  std::vector<Ref<Node>> m_NailAnchors;
  Ref<Node> m_PreProcedureNailsContainer;
  Ref<Node> m_PostProcedureNailsContainer;
  /// Counts from 0, and always lies within the registry's models.
  int nailStyleIndex = 0;

  /// Shows the parts that `currentTool` needs. `nailStyle` counts from 1.
  void SetupNails(int nailStyle, ToolType currentTool);
  void SetNailForNailCutter(const NailModel& model);
  void SetNailForFiller(const NailModel& model);
  void SetSimpleNail(const NailModel& model);
  /// Shows whatever the level's later steps will cut or file.
  void SetupNailForCleaning(const NailModel& model);
  void SetNailBaseMesh(MeshPtr mesh);
  void SetNailCuttingMesh(MeshPtr mesh);
  void SetNailFilingMesh(MeshPtr mesh);
  void UpdateNailFilingMesh(MeshPtr mesh);
  void HideNailBaseMesh();
  void HideNailCutterTipMesh();
  void HideNailFilerTipMesh();
  void NailCuttingComplete(bool hasFiler);

  const std::vector<Ref<Node>>& GetCurrentNailCuttingPoints() const {
    return m_NailCuttingPoints.at(nailStyleIndex).cuttingPoints;
  }
  NailFilingData GetCurrentNailFilingData() const { return m_NailFilingData.at(nailStyleIndex); }
  MeshPtr GetNailFilerMesh() const;
  /// The node of the edge that is filed.
  Ref<Node> GetNailTransform() const;
  std::vector<Ref<MeshRenderer>> GetNailMeshFiltersToCut() const;
  int GetNailStyle() const { return nailStyleIndex; }

  void SetToeNailBuffStatus(bool status);
  /// Takes 0.8 s.
  void MoveInNailPolishStencil();
  /// Takes 0.7 s.
  void MoveOutNailPolishStencil();
  /// Copies the nail as it is now to every toe of the dummy leg and of her own feet.
  void UpdatePostProcedureNails();

  void OnStart() override;

 private:
  Tween LiftStencil(float from, float to);

  /// An earlier step has shown a tip, so the cutter must keep it.
  bool _isNailInitialized = false;
  int _nailTipIndex = 0;
};

}  // namespace salon
