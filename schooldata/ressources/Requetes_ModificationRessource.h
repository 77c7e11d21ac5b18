#pragma once

// The latest change of a resource's timetable over a set of weeks, counting
// the resources it depends on: a pupil's classes and parts over the weeks he
// belongs to them, a class's or a group's components. Timetable printouts and
// calendar feeds date their content with it.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/RessourcesLiees.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"

namespace calvane {

class TRequetesEleve;
struct IParametresAnnee;

class TRequetesModificationRessource : public TRequetesXi {
  CALVANE_CLASSE(TRequetesModificationRessource, TRequetesXi)

 public:
  // Keeps every reference for its whole life; owns none. The year bounds the
  // pupil's memberships, which may run on without an end.
  TRequetesModificationRessource(TXiModificationRessource& AModifications,
                                 TFonctionRessourcesLiees ARessourcesLiees, TRequetesEleve& AEleves,
                                 const IParametresAnnee& AAnnee)
      : FModifications(AModifications),
        FRessourcesLiees(std::move(ARessourcesLiees)),
        FEleves(AEleves),
        FAnnee(AAnnee) {}

  // 0 when nothing applies.
  TDateTime DerniereModification(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                 const TypeDomaine& ADomaine,
                                 TypeGenreModificationRessource AModification);

 private:
  // The largest of AMaximum and the row's dates of the weeks of W.
  TDateTime DerniereModificationDeLigne(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                        const TypeDomaine& ADomaine,
                                        TypeGenreModificationRessource AModification,
                                        TDateTime AMaximum);

  TXiModificationRessource& FModifications;
  TFonctionRessourcesLiees FRessourcesLiees;
  TRequetesEleve& FEleves;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
