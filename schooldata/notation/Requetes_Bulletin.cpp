/*
 * Resolves which report-card template applies to pupils, and the reverse. Templates hang on a
 * class and a period, so a pupil is first turned into his class and a template into its classes
 * before pupils are listed. Lists handed in are emptied before being filled, and sets drop the
 * duplicates that arise when several pupils share a class.
 */
#include "schooldata/notation/Requetes_Bulletin.h"

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"

namespace calvane {

bool TRequetesBulletin::OrientationVisible(uint32_t ABulletin, uint32_t APeriode,
                                           TypeGenreOrientation AGenre) {
  if (!FBulletins.ArticleExiste(ABulletin)) return false;
  return FBulletins.Donnees(ABulletin).OrientationVisible[AGenre] &&
         FPeriodes.EstPeriodeDOrientation(APeriode, AGenre);
}

uint32_t TRequetesBulletin::BulletinDeLEleve(uint32_t AEleve, uint32_t APeriode) {
  return FRelations.GetBulletin(FEleves.ClasseDEleveSurAnnee(AEleve), APeriode);
}

void TRequetesBulletin::BulletinsDesElevesDuGroupe(uint32_t AGroupe,
                                                   const TypePeriodeNotationCalcul& AContexte,
                                                   TypeEnsembleCardinal& AListe) {
  AListe.Clear();
  const TypeEnsembleCardinal eleves = FEleves.ElevesDesComposantesDeGroupe(
      AGroupe, 0, AContexte.DateDebutNotation, AContexte.DateFinNotation);
  for (uint32_t eleve : eleves.Items()) {
    // The class is looked up over the context's dates, whereas BulletinDeLEleve uses the class of
    // the year.
    const uint32_t classe =
        FEleves.ClasseDEleve(eleve, AContexte.DateDebutNotation, AContexte.DateFinNotation);
    if (classe == 0) continue;
    const uint32_t bulletin = FRelations.GetBulletin(classe, AContexte.NumeroPeriodeNotation);
    if (bulletin != 0) AListe.Add(bulletin);
  }
}

void TRequetesBulletin::ClassesDuBulletin(uint32_t APeriode, uint32_t ABulletin,
                                          TypeEnsembleCardinal& AListe) {
  AListe.Clear();
  for (uint32_t relation : FRelations.ListerRelationsDuBulletin(ABulletin)) {
    const TypeRelationPeriodeNotationClasse& ligne = FRelations.Donnees(relation);
    // A template can serve several periods: if class 3 uses it in period 1 and class 4 in period
    // 2, asking for period 1 gives class 3 alone.
    if (ligne.NumeroBulletin == ABulletin && ligne.NumeroPeriodeNotation == APeriode)
      AListe.Add(ligne.NumeroClasse);
  }
}

void TRequetesBulletin::ElevesDuBulletin(uint32_t ABulletin, uint32_t APeriode,
                                         TypeEnsembleCardinal& AListe) {
  TypeEnsembleCardinal classes;
  // ClassesDuBulletin takes the period first, the reverse of this method; both are uint32_t, so a
  // swap would still compile.
  ClassesDuBulletin(APeriode, ABulletin, classes);
  AListe.Clear();
  const TDateTime debut = FPeriodes.GetDateDebut(APeriode);
  const TDateTime fin = FPeriodes.GetDateFin(APeriode);
  for (uint32_t classe : classes.Items())
    for (uint32_t eleve : FEleves.ElevesDeClasse(classe, false, debut, fin).Items())
      AListe.Add(eleve);
}

}  // namespace calvane
