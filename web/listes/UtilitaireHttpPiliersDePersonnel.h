#pragma once

#include <cstdint>
#include <vector>

#include "sessions/authentification/I_RequetesEspacesBase.h"

namespace calvane {

class TBaseXiMrv;
class TNoeudXml;
class TXmlDonnee;

// The competences tab of a staff member's description: under AParent a node "Onglet" of tab
// 45 holding, in the pillars' order, each pillar he may see (not the citizenship one) with
// "AvecService" (the pillar is assessed per language service) and those of AClasses (his
// classes and groups) that follow it at some stage. Answers whether a pillar was written; the
// tab node is left out when none is.
bool AjouterPiliersDePersonnel(TBaseXiMrv& ABase, const TXmlDonnee& AXmlDonnee, uint32_t APersonnel,
                               const std::vector<TypeClassePersonnelEspace>& AClasses,
                               const TNoeudXml& AParent);

}  // namespace calvane
