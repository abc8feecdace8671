/*
 * Each method hands its call to the one tool in `m_Tool`, so the step keeps no state besides that
 * reference, which must be set before the first call.
 */
#include "gameplay/normal_procedure.h"

#include "gameplay/abstract_tool.h"

namespace salon {

Event<>& NormalProcedure::OnProcedureCompleted() { return m_Tool->OnToolCompleted; }

bool NormalProcedure::IsToolInUse() const { return m_Tool->m_IsToolInUse; }

void NormalProcedure::SetToolInUse(bool inUse) { m_Tool->m_IsToolInUse = inUse; }

void NormalProcedure::Initialize() { m_Tool->Initialize(); }

void NormalProcedure::LoadLevel(const LevelData& level) { m_Tool->LoadLevel(level); }

void NormalProcedure::ResetTool() { m_Tool->ResetTool(); }

void NormalProcedure::OnToolStatusChanged(bool status) { m_Tool->OnToolStatusChanged(status); }

}  // namespace salon
