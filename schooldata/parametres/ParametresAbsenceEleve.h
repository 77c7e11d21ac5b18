#pragma once

// The school-wide rules of pupils' absences and lateness.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

class TParametresAbsenceEleve : public TParametresMrv {
  CALVANE_CLASSE(TParametresAbsenceEleve, TParametresMrv)

 public:
  bool GetDemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
  bool GetReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
  bool GetPriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
  bool GetSaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
  uint32_t GetDureeRetardDefaut() const { return FDureeRetardDefaut; }
  bool GetAutorisationProfASupprimerAbsenceVS() const {
    return FAutorisationProfASupprimerAbsenceVS;
  }
  bool GetSaisieAbsDElevesEnStageAutorise() const { return FSaisieAbsDElevesEnStageAutorise; }
  bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }
  bool GetConvocationAutomatiqueSurAbsence() const { return FConvocationAutomatiqueSurAbsence; }
  bool GetConvocationDossierVieScolaire() const { return FConvocationDossierVieScolaire; }
  bool GetMesureAbsenteismeSelonNonJustifie() const { return FMesureAbsenteismeSelonNonJustifie; }
  int32_t GetSeuilAlerteFamille() const { return FSeuilAlerteFamille; }
  int32_t GetSeuilAlerteAcademie() const { return FSeuilAlerteAcademie; }
  bool GetReglerAdminAbsDElevesSortis() const { return FReglerAdminAbsDElevesSortis; }
  int32_t GetDureeDAlerteMemoEleve() const { return FDureeDAlerteMemoEleve; }

  void SetDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin);
  void SetReglementAbsenceAuto(bool AReglementAbsenceAuto);
  void SetPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ);
  void SetSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee);
  void SetDureeRetardDefaut(uint32_t ADureeRetardDefaut);
  void SetAutorisationProfASupprimerAbsenceVS(bool AAutorisationProfASupprimerAbsenceVS);
  void SetSaisieAbsDElevesEnStageAutorise(bool ASaisieAbsDElevesEnStageAutorise);
  void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(
      bool APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ);
  void SetConvocationAutomatiqueSurAbsence(bool AConvocationAutomatiqueSurAbsence);
  void SetConvocationDossierVieScolaire(bool AConvocationDossierVieScolaire);
  void SetMesureAbsenteismeSelonNonJustifie(bool AMesureAbsenteismeSelonNonJustifie);
  void SetSeuilAlerteFamille(int32_t ASeuilAlerteFamille);
  void SetSeuilAlerteAcademie(int32_t ASeuilAlerteAcademie);
  void SetReglerAdminAbsDElevesSortis(bool AReglerAdminAbsDElevesSortis);
  void SetDureeDAlerteMemoEleve(int32_t ADureeDAlerteMemoEleve);

  // Whether absences entered for pupils on internship count in the half-days;
  // AOptionEnleveStage is the product option that takes them out.
  bool CompterAbsencesDElevesEnStage(bool AOptionEnleveStage) const {
    return !AOptionEnleveStage || FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FDemiJourneeBruteBulletin{};
  bool FReglementAbsenceAuto{};
  bool FPriseEnCompteCoursCalculDansDJ{};
  bool FSaisieAbsOuverteAutorisee{};
  uint32_t FDureeRetardDefaut{};
  bool FAutorisationProfASupprimerAbsenceVS{};
  bool FSaisieAbsDElevesEnStageAutorise{};
  bool FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ{};
  bool FConvocationAutomatiqueSurAbsence{};
  bool FConvocationDossierVieScolaire{};
  bool FMesureAbsenteismeSelonNonJustifie{};
  int32_t FSeuilAlerteFamille{};
  int32_t FSeuilAlerteAcademie{};
  bool FReglerAdminAbsDElevesSortis{};
  int32_t FDureeDAlerteMemoEleve{};
};

}  // namespace calvane
