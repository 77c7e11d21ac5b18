#pragma once

// What the loading code asks of the service of the school booklet's
// correspondences (which grading service feeds which teaching of a pupil's
// booklet), found in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

struct IServiceCorrespondanceLivretScolaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{04C38EDF-3FC0-436D-A2E2-5D1B24177732}");
  // For every pupil of the class over the school year, the correspondences
  // of the meta-subjects that the track's booklet teaches and that are still
  // missing; the service leaves out those its rules refuse.
  virtual void CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t ANumeroFiliere, uint32_t ANumeroClasse,
      const std::vector<uint32_t>& ATableauMetaMatieres) = 0;
  // Deletes the correspondences of the array; the result tells those refused.
  virtual TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauCorrespondancesLivretScolaire,
      TypeOptionOperationTableau AOption) = 0;
  // Gives the correspondences of the array the kind AGenreEnseignement (a teaching moved to
  // another kind takes them along).
  virtual TRef<IResultat> ModifierGenreEnseignementTableau(
      const std::vector<uint32_t>& ATableauCorrespondancesLivretScolaire,
      TypeGenreEnseignement AGenreEnseignement, TypeOptionOperationTableau AOption) = 0;
};

}  // namespace calvane
