#pragma once

// What the tables ask of the pupil service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{66101DE7-68FE-43DE-9B9E-8861782EB307}");
  // Set the pupil's name or first name, trimmed.
  virtual void ModifierNom(uint32_t ANumeroEleve, const std::string& ANom) = 0;
  virtual void ModifierPrenom(uint32_t ANumeroEleve, const std::string& APrenom) = 0;
  // Sets the pupil's curriculum (0: none).
  virtual void ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) = 0;
  // Gives every pupil of the array the exam; the result tells the pupils refused.
  virtual TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>& ATableauEleves,
                                                        uint32_t ANumeroExamenScolaire,
                                                        TypeOptionOperationTableau AOption) = 0;
  // Allows or forbids e-mail to every pupil of the array, through their
  // contact rows; the result tells the pupils refused.
  virtual TRef<IResultat> ModifierEmailAutoriseTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       bool AEmailAutorise,
                                                       TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
