/*
 * Holds the absence rules' numbered changes, their defaults and their stored layout. A setter
 * looks up its entry in a static table by number and passes it to Modifier with the field and the
 * new value. A replayed change comes the other way: AppliquerModification hands the number and its
 * parameters to Rejouer along with the same table, whose entries point back to the setters. The
 * number in a setter must therefore match the table entry that names that setter.
 */
#include "schooldata/parametres/ParametresAbsenceEleve.h"

namespace calvane {

namespace {

// Numbers are identifiers, not positions: 2 is not used, so entry 3 sits at position 2 and the 15
// entries end at number 15. Renumbering an entry would make a change recorded under the old number
// replay through another setter or find none. The table is a function-local static, built on the
// first call, so it does not depend on the initialisation order of other globals.
const std::vector<TModificateur<TParametresAbsenceEleve>>& ModificateursAbsenceEleve() {
  static const std::vector<TModificateur<TParametresAbsenceEleve>> table = {
      Modificateur(0, "DemiJourneeBruteBulletin",
                   &TParametresAbsenceEleve::SetDemiJourneeBruteBulletin),
      Modificateur(1, "ReglementAbsenceAuto", &TParametresAbsenceEleve::SetReglementAbsenceAuto),
      Modificateur(3, "PriseEnCompteCoursCalculDansDJ",
                   &TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ),
      Modificateur(4, "SaisieAbsOuverteAutorisee",
                   &TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee),
      Modificateur(5, "DureeRetardDefaut", &TParametresAbsenceEleve::SetDureeRetardDefaut),
      Modificateur(6, "AutorisationProfASupprimerAbsenceVS",
                   &TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS),
      Modificateur(7, "SaisieAbsDElevesEnStageAutorise",
                   &TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise),
      Modificateur(8, "PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ",
                   &TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ),
      Modificateur(9, "ConvocationAutomatiqueSurAbsence",
                   &TParametresAbsenceEleve::SetConvocationAutomatiqueSurAbsence),
      Modificateur(10, "ConvocationDossierVieScolaire",
                   &TParametresAbsenceEleve::SetConvocationDossierVieScolaire),
      Modificateur(11, "MesureAbsenteismeSelonNonJustifie",
                   &TParametresAbsenceEleve::SetMesureAbsenteismeSelonNonJustifie),
      Modificateur(12, "SeuilAlerteFamille", &TParametresAbsenceEleve::SetSeuilAlerteFamille),
      Modificateur(13, "SeuilAlerteAcademie", &TParametresAbsenceEleve::SetSeuilAlerteAcademie),
      Modificateur(14, "ReglerAdminAbsDElevesSortis",
                   &TParametresAbsenceEleve::SetReglerAdminAbsDElevesSortis),
      Modificateur(15, "DureeDAlerteMemoEleve", &TParametresAbsenceEleve::SetDureeDAlerteMemoEleve),
  };
  return table;
}

// The search goes by the entry's number; indexing the table with it would be off by one from 3
// onwards and out of range for 15. The reference stays valid because the static table is not
// altered after it is built.
const TModificateur<TParametresAbsenceEleve>& ModAbsenceEleve(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresAbsenceEleve>(ModificateursAbsenceEleve(), ANumero);
}

}  // namespace

void TParametresAbsenceEleve::SetDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) {
  Modifier(ModAbsenceEleve(0), {}, FDemiJourneeBruteBulletin, ADemiJourneeBruteBulletin);
}

void TParametresAbsenceEleve::SetReglementAbsenceAuto(bool AReglementAbsenceAuto) {
  Modifier(ModAbsenceEleve(1), {}, FReglementAbsenceAuto, AReglementAbsenceAuto);
}

// Number 3 follows number 1 here as in the table. The empty braces are the selector, which stays
// empty for this block's setters because none of its fields is an array.
void TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ(
    bool APriseEnCompteCoursCalculDansDJ) {
  Modifier(ModAbsenceEleve(3), {}, FPriseEnCompteCoursCalculDansDJ,
           APriseEnCompteCoursCalculDansDJ);
}

void TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) {
  Modifier(ModAbsenceEleve(4), {}, FSaisieAbsOuverteAutorisee, ASaisieAbsOuverteAutorisee);
}

// The one unsigned value of the block. It stays uint32_t in the field, the setter and the
// interface, and goes through Cardinal in Champs, while the two thresholds and the memo duration
// are signed.
void TParametresAbsenceEleve::SetDureeRetardDefaut(uint32_t ADureeRetardDefaut) {
  Modifier(ModAbsenceEleve(5), {}, FDureeRetardDefaut, ADureeRetardDefaut);
}

void TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS(
    bool AAutorisationProfASupprimerAbsenceVS) {
  Modifier(ModAbsenceEleve(6), {}, FAutorisationProfASupprimerAbsenceVS,
           AAutorisationProfASupprimerAbsenceVS);
}

void TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise(
    bool ASaisieAbsDElevesEnStageAutorise) {
  Modifier(ModAbsenceEleve(7), {}, FSaisieAbsDElevesEnStageAutorise,
           ASaisieAbsDElevesEnStageAutorise);
}

void TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(
    bool APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ) {
  Modifier(ModAbsenceEleve(8), {}, FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
           APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
}

void TParametresAbsenceEleve::SetConvocationAutomatiqueSurAbsence(
    bool AConvocationAutomatiqueSurAbsence) {
  Modifier(ModAbsenceEleve(9), {}, FConvocationAutomatiqueSurAbsence,
           AConvocationAutomatiqueSurAbsence);
}

void TParametresAbsenceEleve::SetConvocationDossierVieScolaire(
    bool AConvocationDossierVieScolaire) {
  Modifier(ModAbsenceEleve(10), {}, FConvocationDossierVieScolaire, AConvocationDossierVieScolaire);
}

void TParametresAbsenceEleve::SetMesureAbsenteismeSelonNonJustifie(
    bool AMesureAbsenteismeSelonNonJustifie) {
  Modifier(ModAbsenceEleve(11), {}, FMesureAbsenteismeSelonNonJustifie,
           AMesureAbsenteismeSelonNonJustifie);
}

// No range is checked here, nor is the value compared with the academy threshold, which is a
// separate change under number 13. A caller that needs the two in a given order has to see to it
// before calling.
void TParametresAbsenceEleve::SetSeuilAlerteFamille(int32_t ASeuilAlerteFamille) {
  Modifier(ModAbsenceEleve(12), {}, FSeuilAlerteFamille, ASeuilAlerteFamille);
}

void TParametresAbsenceEleve::SetSeuilAlerteAcademie(int32_t ASeuilAlerteAcademie) {
  Modifier(ModAbsenceEleve(13), {}, FSeuilAlerteAcademie, ASeuilAlerteAcademie);
}

void TParametresAbsenceEleve::SetReglerAdminAbsDElevesSortis(bool AReglerAdminAbsDElevesSortis) {
  Modifier(ModAbsenceEleve(14), {}, FReglerAdminAbsDElevesSortis, AReglerAdminAbsDElevesSortis);
}

void TParametresAbsenceEleve::SetDureeDAlerteMemoEleve(int32_t ADureeDAlerteMemoEleve) {
  Modifier(ModAbsenceEleve(15), {}, FDureeDAlerteMemoEleve, ADureeDAlerteMemoEleve);
}

// Assigns the fields directly instead of going through the setters, so taking the defaults passes
// no numbered change to Modifier. All fifteen fields are set, which lets a block already in use
// return to its defaults with nothing left from before; a new field needs its line here too.
void TParametresAbsenceEleve::InitialiserValeursParDefaut() {
  FDemiJourneeBruteBulletin = true;
  FReglementAbsenceAuto = false;
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimerAbsenceVS = false;
  FSaisieAbsDElevesEnStageAutorise = false;
  FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
  FConvocationAutomatiqueSurAbsence = false;
  FConvocationDossierVieScolaire = true;
  FMesureAbsenteismeSelonNonJustifie = true;
  FSeuilAlerteFamille = 3;
  FSeuilAlerteAcademie = 4;
  FReglerAdminAbsDElevesSortis = false;
  FDureeDAlerteMemoEleve = 3;
}

// Entry point for a change known by its number alone. AIndice is a number of the table above, not
// a position in it, and AParametres carries the values under the names that the table gives, so
// those names matter as much as the numbers.
void TParametresAbsenceEleve::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresAbsenceEleve>(*this, ModificateursAbsenceEleve(), AIndice, AParametres);
}

// The fields go to the stream by position, without names, so the order and the type of these calls
// are the record's layout. Swapping two Booleen lines would exchange two settings without any
// error, and replacing Cardinal or Integer by another type would change how that value is stored.
// The order follows the modifier numbers and the declaration of the fields.
void TParametresAbsenceEleve::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FDemiJourneeBruteBulletin);
  AFlux.Booleen(FReglementAbsenceAuto);
  AFlux.Booleen(FPriseEnCompteCoursCalculDansDJ);
  AFlux.Booleen(FSaisieAbsOuverteAutorisee);
  AFlux.Cardinal(FDureeRetardDefaut);
  AFlux.Booleen(FAutorisationProfASupprimerAbsenceVS);
  AFlux.Booleen(FSaisieAbsDElevesEnStageAutorise);
  AFlux.Booleen(FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
  AFlux.Booleen(FConvocationAutomatiqueSurAbsence);
  AFlux.Booleen(FConvocationDossierVieScolaire);
  AFlux.Booleen(FMesureAbsenteismeSelonNonJustifie);
  AFlux.Integer(FSeuilAlerteFamille);
  AFlux.Integer(FSeuilAlerteAcademie);
  AFlux.Booleen(FReglerAdminAbsDElevesSortis);
  AFlux.Integer(FDureeDAlerteMemoEleve);
}

}  // namespace calvane
