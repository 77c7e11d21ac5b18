#include "schooldata/parametres/ParametresAbsenceEleve.h"

namespace calvane {

namespace {
using B = TParametresAbsenceEleve;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "DemiJourneeBruteBulletin", &B::SetDemiJourneeBruteBulletin),
      Modificateur(1, "ReglementAbsenceAuto", &B::SetReglementAbsenceAuto),
      Modificateur(3, "PriseEnCompteCoursCalculDansDJ", &B::SetPriseEnCompteCoursCalculDansDJ),
      Modificateur(4, "SaisieAbsOuverteAutorisee", &B::SetSaisieAbsOuverteAutorisee),
      Modificateur(5, "DureeRetardDefaut", &B::SetDureeRetardDefaut),
      Modificateur(6, "AutorisationProfASupprimerAbsenceVS",
                   &B::SetAutorisationProfASupprimerAbsenceVS),
      Modificateur(7, "SaisieAbsDElevesEnStageAutorise", &B::SetSaisieAbsDElevesEnStageAutorise),
      Modificateur(8, "PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ",
                   &B::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ),
      Modificateur(9, "ConvocationAutomatiqueSurAbsence", &B::SetConvocationAutomatiqueSurAbsence),
      Modificateur(10, "ConvocationDossierVieScolaire", &B::SetConvocationDossierVieScolaire),
      Modificateur(11, "MesureAbsenteismeSelonNonJustifie",
                   &B::SetMesureAbsenteismeSelonNonJustifie),
      Modificateur(12, "SeuilAlerteFamille", &B::SetSeuilAlerteFamille),
      Modificateur(13, "SeuilAlerteAcademie", &B::SetSeuilAlerteAcademie),
      Modificateur(14, "ReglerAdminAbsDElevesSortis", &B::SetReglerAdminAbsDElevesSortis),
      Modificateur(15, "DureeDAlerteMemoEleve", &B::SetDureeDAlerteMemoEleve),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresAbsenceEleve::SetDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) {
  Modifier(Mod(0), {}, FDemiJourneeBruteBulletin, ADemiJourneeBruteBulletin);
}

void TParametresAbsenceEleve::SetReglementAbsenceAuto(bool AReglementAbsenceAuto) {
  Modifier(Mod(1), {}, FReglementAbsenceAuto, AReglementAbsenceAuto);
}

void TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ(
    bool APriseEnCompteCoursCalculDansDJ) {
  Modifier(Mod(3), {}, FPriseEnCompteCoursCalculDansDJ, APriseEnCompteCoursCalculDansDJ);
}

void TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) {
  Modifier(Mod(4), {}, FSaisieAbsOuverteAutorisee, ASaisieAbsOuverteAutorisee);
}

void TParametresAbsenceEleve::SetDureeRetardDefaut(uint32_t ADureeRetardDefaut) {
  Modifier(Mod(5), {}, FDureeRetardDefaut, ADureeRetardDefaut);
}

void TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS(
    bool AAutorisationProfASupprimerAbsenceVS) {
  Modifier(Mod(6), {}, FAutorisationProfASupprimerAbsenceVS, AAutorisationProfASupprimerAbsenceVS);
}

void TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise(
    bool ASaisieAbsDElevesEnStageAutorise) {
  Modifier(Mod(7), {}, FSaisieAbsDElevesEnStageAutorise, ASaisieAbsDElevesEnStageAutorise);
}

void TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(
    bool APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ) {
  Modifier(Mod(8), {}, FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
           APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
}

void TParametresAbsenceEleve::SetConvocationAutomatiqueSurAbsence(
    bool AConvocationAutomatiqueSurAbsence) {
  Modifier(Mod(9), {}, FConvocationAutomatiqueSurAbsence, AConvocationAutomatiqueSurAbsence);
}

void TParametresAbsenceEleve::SetConvocationDossierVieScolaire(
    bool AConvocationDossierVieScolaire) {
  Modifier(Mod(10), {}, FConvocationDossierVieScolaire, AConvocationDossierVieScolaire);
}

void TParametresAbsenceEleve::SetMesureAbsenteismeSelonNonJustifie(
    bool AMesureAbsenteismeSelonNonJustifie) {
  Modifier(Mod(11), {}, FMesureAbsenteismeSelonNonJustifie, AMesureAbsenteismeSelonNonJustifie);
}

void TParametresAbsenceEleve::SetSeuilAlerteFamille(int32_t ASeuilAlerteFamille) {
  Modifier(Mod(12), {}, FSeuilAlerteFamille, ASeuilAlerteFamille);
}

void TParametresAbsenceEleve::SetSeuilAlerteAcademie(int32_t ASeuilAlerteAcademie) {
  Modifier(Mod(13), {}, FSeuilAlerteAcademie, ASeuilAlerteAcademie);
}

void TParametresAbsenceEleve::SetReglerAdminAbsDElevesSortis(bool AReglerAdminAbsDElevesSortis) {
  Modifier(Mod(14), {}, FReglerAdminAbsDElevesSortis, AReglerAdminAbsDElevesSortis);
}

void TParametresAbsenceEleve::SetDureeDAlerteMemoEleve(int32_t ADureeDAlerteMemoEleve) {
  Modifier(Mod(15), {}, FDureeDAlerteMemoEleve, ADureeDAlerteMemoEleve);
}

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

void TParametresAbsenceEleve::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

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
