#pragma once

// The grading periods of a class by its grading genre, and the default dates
// of the steps of the orientation procedure: the ends of the official
// periods, or the day after the class council. Holds no state.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"

namespace calvane {

class TRequetesClasse : public TRequetesXi {
  CALVANE_CLASSE(TRequetesClasse, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesClasse(TParametresAnnee& AAnnee, TXiClasse& AClasses, TXiPeriodeNotation& APeriodes,
                  TXiRelationPeriodeNotationClasse& APeriodesClasses, TRequetesPlaces& APlaces)
      : FAnnee(AAnnee),
        FClasses(AClasses),
        FPeriodes(APeriodes),
        FPeriodesClasses(APeriodesClasses),
        FPlaces(APlaces) {}

  // The predefined periods of the class's genre: the three terms, the two
  // semesters, else the year; empty for a missing class.
  std::vector<uint32_t> PeriodesDeClasse(uint32_t AClasse);
  // The last of them; 0 for a missing class.
  uint32_t DernierePeriodeDeClasse(uint32_t AClasse);
  // The year's first date for a missing class or a genre of no periods; 0
  // for a step an annual class has not.
  TDateTime DateParDefautSaisieOrientation(uint32_t AClasse, TypeDateSaisieOrientation AEtape);

 private:
  TDateTime FinDePeriode(TypePeriodeNotationOfficielle APeriode) const;
  // The working day after the council of that period, or 0 without one.
  TDateTime LendemainDuConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode);

  TParametresAnnee& FAnnee;
  TXiClasse& FClasses;
  TXiPeriodeNotation& FPeriodes;
  TXiRelationPeriodeNotationClasse& FPeriodesClasses;
  TRequetesPlaces& FPlaces;
};

}  // namespace calvane
