/*
 * Stores the class-council sessions, gives new ones their starting values and finds those of a
 * grading period. The starting values come from three sources: the limits of the school year, the
 * slots of the timetable grid and the predefined grading periods. The year and grid settings are
 * held as references and read at the time a session is prepared, so a change to them shows in the
 * next new session.
 */
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/UtilitaireMrv_DateEffet.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSessionConseil::TXiSessionConseil(const TParametresAnnee& AAnnee,
                                     const TParametresGrille& AGrille,
                                     TXiPeriodeNotation& APeriodes)
    : FAnnee(AAnnee), FGrille(AGrille), FPeriodes(APeriodes) {
  // The unique index keeps two sessions from bearing the same label.
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeNotation"});
  FIndexFin = CreerIndex(false, {"!DateFin"});
}

void TXiSessionConseil::DeclarerReferencements() {
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, false);
}

void TXiSessionConseil::InitialiserNouvelArticle(TypeSessionConseil& AArticle) const {
  TXiMrv<TypeSessionConseil>::InitialiserNouvelArticle(AArticle);
  // A test date of 0 means none is set, and the local clock is used. The floor drops the time of
  // day.
  TDateTime debut = std::floor(FAujourdhuiEssai != 0 ? FAujourdhuiEssai : AujourdhuiLocal());
  // A day outside the school year falls back to its first day: in a year from 100 to 400, both 90
  // and 450 give 100, while 400 itself is kept.
  if (debut < FAnnee.GetPremiereDate() || debut > FAnnee.GetDerniereDate())
    debut = FAnnee.GetPremiereDate();
  AArticle.DateDebut = debut;
  // A start on day 100 gives an end on day 107. The floor is repeated because the fallback date
  // has not been through the first one.
  AArticle.DateFin = std::floor(debut) + 7;
  // A new session's day starts where the timetable day ends.
  AArticle.PlaceRelativeAZav = FGrille.GetPlacesParJour();
  AArticle.PlacesParSequence = FGrille.GetPlacesParSequence();
  // The day holds two sequences and a council lasts one by default: with 4 slots per sequence, the
  // day has 8 and a council takes 4.
  AArticle.DureeParJour = 2 * FGrille.GetPlacesParSequence();
  AArticle.PlacesDansSession = 2 * FGrille.GetPlacesParSequence();
  AArticle.DureeParDefaut = FGrille.GetPlacesParSequence();
  AArticle.NumeroPeriodeNotation = FPeriodes.GetPeriodePredefinie(PeriodeContinue);
  AArticle.ProfsObligatoiresSurAjoutConseil = true;
  AArticle.NbMaxConseilParProfesseur = 0;
}

std::vector<uint32_t> TXiSessionConseil::SessionsDePeriodeNotation(uint32_t ANumeroPeriode) {
  TypeSessionConseil cle;
  cle.NumeroPeriodeNotation = ANumeroPeriode;
  return FIndexPeriode->NumerosPourCle(cle, 1);
}

TypeDateEffet TXiSessionConseil::DateEffetSession(uint32_t ANumeroSession) const {
  // The check comes before the read, so a missing session raises instead of yielding dates.
  VerifierArticleExiste(ANumeroSession, false);
  const TypeSessionConseil& session = Donnees(ANumeroSession);
  TypeDateEffet effet;
  effet.DebutDateEffet = session.DateDebut;
  effet.FinDateEffet = session.DateFin;
  return effet;
}

std::unique_ptr<TXiSessionConseil> TXiSessionConseil::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSessionConseil>(ParametresDeBase<TParametresAnnee>(ABase),
                                         ParametresDeBase<TParametresGrille>(ABase),
                                         TableDeBase<TXiPeriodeNotation>(ABase));
}

}  // namespace calvane
