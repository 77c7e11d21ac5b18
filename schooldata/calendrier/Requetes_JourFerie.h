#pragma once

// Whether a course place falls on a bank holiday in some of its weeks, and
// which holidays hit which weeks.

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

class TRequetesJourFerie : public TRequetesXi {
  CALVANE_CLASSE(TRequetesJourFerie, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesJourFerie(TXiJourFerie& AJoursFeries, const TRequetesPlaces& APlaces,
                     const IParametresGrille& AGrille, const IParametresAnnee& AAnnee)
      : FJoursFeries(AJoursFeries), FPlaces(APlaces), FGrille(AGrille), FAnnee(AAnnee) {}

  // Only the first day of the place is looked at, week after week. Without
  // an association the first holiday answers; with one, each holiday gets
  // the weeks it hits. With AHorsAnnee a day outside the year counts too.
  bool EstSurJourFerie(const TypePlaceEtDuree& APlace, TAssociationCardinalDomaine* AAssociation,
                       bool AHorsAnnee);

 private:
  TXiJourFerie& FJoursFeries;
  const TRequetesPlaces& FPlaces;
  const IParametresGrille& FGrille;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
