#pragma once

// What the tables ask of the subject service of the
// school base, found in the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/valeurs/Couleurs.h"

namespace calvane {

struct IServiceMatiere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EAC648A8-4D88-4286-8112-393EB9E6ED5F}");
  // Creates a user subject; the flags ask for its default sub-subjects and
  // for its constraint rows.
  virtual void Creer(const std::string& ALibelle, const std::string& ACode,
                     uint32_t ANumeroMetaMatiere, TColor ACouleur, bool AAvecSousMatieresParDefaut,
                     bool AAvecInitContraintes, uint32_t& ANumeroCree) = 0;
  // Gives the subject the meta-subject that its label and origin call for,
  // found or created, and removes the meta-subjects left without subjects.
  virtual void AffecterMetaMatiereParDefaut(uint32_t ANumeroMatiere) = 0;
};

}  // namespace calvane
