#pragma once

// The component rows of the groups: whole classes and class parts. Reached in this process
// only, and bound in the client list too, so that it always writes the server's own copy.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

struct IServiceRelationGroupeComposante : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}");
  virtual void Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                     TypeGenreRessource AGenreComposante, uint32_t& ANumeroCree) = 0;
  // The row must be live.
  virtual void Supprimer(uint32_t ANumeroRelationGroupeComposante) = 0;
  // Counts no success.
  virtual TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsGroupeComposante,
      TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
