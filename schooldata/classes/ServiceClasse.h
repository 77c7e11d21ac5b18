#pragma once

// What the tables ask of the class service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceClasse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ECAB7DF9-CED8-4049-AB50-A04794F1D752}");
  // Creates a class of that name; the flag asks for the base's empty class.
  virtual void Creer(const std::string& ANom, bool ACreationClasseParDefaut,
                     uint32_t& ANumeroCree) = 0;
  // Gives the class a level; the flag also carries it over to its groups.
  virtual void InitialiserNiveau(uint32_t ANumeroClasse, bool AAvecRepercutionSurGroupe) = 0;
  // Gives every class of the array the exam; the result tells the classes refused.
  virtual TRef<IResultat> ModifierExamenScolaireTableau(
      const std::vector<uint32_t>& ATableauClasses, uint32_t ANumeroExamenScolaire,
      TypeOptionOperationTableau AOption) = 0;
  // Gives the class that transcript template; a class that may not be
  // modified is refused.
  virtual void ModifierMaquetteReleve(uint32_t ANumeroClasse, uint32_t ANumeroMaquetteReleve) = 0;
};

}  // namespace calvane
