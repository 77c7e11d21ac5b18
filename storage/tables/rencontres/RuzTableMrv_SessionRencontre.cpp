/*
 * Reads and writes meeting sessions in the layout that fits the version of the base. A shared
 * template reads the leading fields that all three layouts have, then each reader copies its
 * remaining fields or gives fixed values to options its layout lacks. For bases from 22 up to 24,
 * the publication dates are computed from the day of the session and the limits of the school
 * year. Only the current layout has a writer here.
 */
#include "storage/tables/rencontres/RuzTableMrv_SessionRencontre.h"

#include <algorithm>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// February has its common-year length here; the function below handles leap years before it uses
// the table.
constexpr int32_t KJoursParMoisSessionRencontre[12] = {31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};

// AMois must be from 1 to 12, since it indexes the table after 1 is subtracted.
int32_t JoursDuMoisSessionRencontre(int32_t AAnnee, int32_t AMois) {
  // Gregorian rule: 2024 is a leap year, 1900 is not because it divides by 100, and 2000 is
  // because it divides by 400.
  const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
  if (AMois == 2 && bissextile) return 29;
  return KJoursParMoisSessionRencontre[AMois - 1];
}

// Reads the common fields, as far as AvecCoursExceptionnels.
template <class TRuzCommun>
void LireDebutSessionRencontre(TRuzXiMrv& ATable, const TRuzCommun& ARuz,
                               TypeSessionRencontre& AArticle, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Jour = ARuz.Jour;
  AArticle.DebutSession = ARuz.DebutSession;
  AArticle.Duree = ARuz.Duree;
  // The calendar period is the only reference in a session; the other fields are plain copies.
  AArticle.NumeroPeriodeCalendrier = ATable.IdentVersNumero(
      ATable.RuzBaseMrv().TableDeClasse<TXiPeriodeCalendrier>(), ARuz.IdentPeriode, true, AErreur);
  AArticle.DureeRencontreParDefaut = ARuz.DureeRencontreParDefaut;
  AArticle.DureeInterRencontresProfesseurs = ARuz.DureeInterRencontresProfesseurs;
  AArticle.DureeInterRencontresResponsables = ARuz.DureeInterRencontresResponsables;
  AArticle.DoublerDureeRencontreParDefaut = ARuz.DoublerDureeRencontreParDefaut;
}

}  // namespace

// For 31 March 2024 the month becomes 2 and the day is cut from 31 to 29, giving 29 February 2024.
// For 15 January 2024 the result is 15 December 2023.
TDateTime DebutPublicationRencontreParDefaut(TDateTime AJour, const IParametresAnnee* AAnnee) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  DecoderDate(AJour, annee, mois, jour);
  // January gives 0 and must become December of the year before at this point, because both the
  // month length and the encoding below need a real month and its right year.
  if (--mois == 0) {
    mois = 12;
    --annee;
  }
  // Without the cut, a session on 31 March would ask for a 31 February.
  TDateTime debut =
      EncoderDate(annee, mois, std::min(jour, JoursDuMoisSessionRencontre(annee, mois)));
  if (AAnnee) {
    // With a school year starting on 1 September, a session on 15 September gives 15 August, which
    // is raised to 1 September. The upper limit is applied last, so it would win if the two
    // conflicted.
    if (debut < AAnnee->GetPremiereDate()) debut = AAnnee->GetPremiereDate();
    if (debut > AAnnee->GetDerniereDate()) debut = AAnnee->GetDerniereDate();
  }
  return debut;
}

void TRuzSessionRencontre::RuzVersArticle(const TypeRuzSessionRencontre& ARuz,
                                          TypeSessionRencontre& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  LireDebutSessionRencontre(*this, ARuz, AArticle, AErreur);
  // From here on the layouts differ, so these fields are left out of the shared template.
  AArticle.AvecCoursExceptionnels = ARuz.AvecCoursExceptionnels;
  AArticle.AvecCoursGAEV = ARuz.AvecCoursGAEV;
  AArticle.SansProfesseurAbsent = ARuz.SansProfesseurAbsent;
  AArticle.ChoixMatiereRencontre = ARuz.ChoixMatiereRencontre;
  AArticle.ChoixClasseRencontre = ARuz.ChoixClasseRencontre;
  AArticle.PublicationDesiderata = ARuz.PublicationDesiderata;
  AArticle.DebutPublicationDesiderata = ARuz.DebutPublicationDesiderata;
  AArticle.FinPublicationDesiderata = ARuz.FinPublicationDesiderata;
  AArticle.PublicationPlanning = ARuz.PublicationPlanning;
  // The planning has a start date but no end date, unlike the wishes above.
  AArticle.DebutPublicationPlanning = ARuz.DebutPublicationPlanning;
}

// The mirror of RuzVersArticle, field by field. A new stored field has to be added to both, or its
// value is lost on a save and reload.
void TRuzSessionRencontre::ArticleVersRuz(const TypeSessionRencontre& AArticle,
                                          TypeRuzSessionRencontre& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Jour = AArticle.Jour;
  ARuz.DebutSession = AArticle.DebutSession;
  ARuz.Duree = AArticle.Duree;
  ARuz.IdentPeriode = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiPeriodeCalendrier>(),
                                      AArticle.NumeroPeriodeCalendrier, true, AErreur);
  ARuz.DureeRencontreParDefaut = AArticle.DureeRencontreParDefaut;
  ARuz.DureeInterRencontresProfesseurs = AArticle.DureeInterRencontresProfesseurs;
  ARuz.DureeInterRencontresResponsables = AArticle.DureeInterRencontresResponsables;
  ARuz.DoublerDureeRencontreParDefaut = AArticle.DoublerDureeRencontreParDefaut;
  ARuz.AvecCoursExceptionnels = AArticle.AvecCoursExceptionnels;
  ARuz.AvecCoursGAEV = AArticle.AvecCoursGAEV;
  ARuz.SansProfesseurAbsent = AArticle.SansProfesseurAbsent;
  ARuz.ChoixMatiereRencontre = AArticle.ChoixMatiereRencontre;
  ARuz.ChoixClasseRencontre = AArticle.ChoixClasseRencontre;
  ARuz.PublicationDesiderata = AArticle.PublicationDesiderata;
  ARuz.DebutPublicationDesiderata = AArticle.DebutPublicationDesiderata;
  ARuz.FinPublicationDesiderata = AArticle.FinPublicationDesiderata;
  ARuz.PublicationPlanning = AArticle.PublicationPlanning;
  ARuz.DebutPublicationPlanning = AArticle.DebutPublicationPlanning;
}

void TRuzSessionRencontreAvant2400::RuzVersArticle(const TypeRuzSessionRencontreAvant2400& ARuz,
                                                   TypeSessionRencontre& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  LireDebutSessionRencontre(*this, ARuz, AArticle, AErreur);
  AArticle.AvecCoursExceptionnels = ARuz.AvecCoursExceptionnels;
  AArticle.ChoixMatiereRencontre = ARuz.ChoixMatiereRencontre;
  AArticle.ChoixClasseRencontre = ARuz.ChoixClasseRencontre;
  // This layout doesn't store the option. The value true is set on purpose here, as the current
  // stored struct starts it at false.
  AArticle.AvecCoursGAEV = true;
  AArticle.SansProfesseurAbsent = false;
  AArticle.PublicationDesiderata = false;
  AArticle.PublicationPlanning = false;
  // The wishes window closes on the day of the session. A session on 12 March 2024 gets a window
  // from 12 February to 12 March, if the school year covers both, with publication itself switched
  // off.
  AArticle.FinPublicationDesiderata = ARuz.Jour;
  // Without a table there are no year parameters; null is passed and the date is then left
  // unbounded.
  const TDateTime debut =
      DebutPublicationRencontreParDefaut(ARuz.Jour, Table() ? Table()->ParametresAnnee() : nullptr);
  AArticle.DebutPublicationDesiderata = debut;
  AArticle.DebutPublicationPlanning = debut;
}

void TRuzSessionRencontreZAVAvant2200::RuzVersArticle(
    const TypeRuzSessionRencontreZAVAvant2200& ARuz, TypeSessionRencontre& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  LireDebutSessionRencontre(*this, ARuz, AArticle, AErreur);
  AArticle.ChoixMatiereRencontre = ARuz.ChoixMatiereRencontre;
  // Options that this layout doesn't store get fixed values, so that an old session has a definite
  // setting for each of these four.
  AArticle.AvecCoursExceptionnels = true;
  AArticle.AvecCoursGAEV = true;
  AArticle.SansProfesseurAbsent = false;
  // The same choice that the later layouts use as their initial value.
  AArticle.ChoixClasseRencontre = GCCR_SelonContexte;
}

TRuzXi* InstancierTableStockee(const TXiSessionRencontre*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  const TypeVersion& version = ARuzBase.GetVersionBase();
  using X = TXiSessionRencontre;
  // The lower limit comes first: version 21 also precedes 24 and would otherwise be read with a
  // layout holding fields it never stored.
  if (VersionAvant(version, TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzSessionRencontreZAVAvant2200, X>(APremiereVersion, ANom);
  if (VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzSessionRencontreAvant2400, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzSessionRencontre, X>(APremiereVersion, ANom);
}

}  // namespace calvane
