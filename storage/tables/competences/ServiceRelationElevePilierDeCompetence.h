#pragma once

// What the loading code asks of the service of the pupils' competence-pillar
// results, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationElevePilierDeCompetence : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1851F5E9-3102-4322-BED1-89C3B71EFADB}");
  // Deletes the pupil's pillar result with the results attached to it;
  // ADeverrouiller lets locked results go too.
  virtual void Supprimer(uint32_t ANumeroRelationElevePilierDeCompetence, bool ADeverrouiller) = 0;
  // Follows the pupil's change from the class AAncienneClasse to
  // ANouvelleClasse: with no former class, the pupil gets the pillar
  // results of the new class's pillars that he still lacks, one per
  // service of his for the modern-language pillar.
  virtual void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
      uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse, uint32_t ANumeroAncienneClasse) = 0;
};

}  // namespace calvane
