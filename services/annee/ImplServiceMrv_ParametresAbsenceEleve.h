#pragma once

// The pupil-absence parameter service of a school base: writes its absence block, recounts the
// absences' half-days when the counting changes, and carries the open-absence right to the
// teachers' profiles and the open absences. Main thread only.

#include "services/annee/ServiceMrv_ParametresAbsence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TParametresAbsenceEleve;

class TServiceParametresAbsenceEleve : public TServiceMorvex,
                                       public virtual IServiceParametresAbsence {
  CALVANE_CLASSE(TServiceParametresAbsenceEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceParametresAbsence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin,
                                        bool AAvecAbsPersonnalise) override;
  void ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) override;
  void ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ,
                                              bool AModifierExistant,
                                              bool AAvecAbsPersonnalise) override;
  // Every teacher profile gets the right in both modes; forbidden, every open absence closes.
  void ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) override;
  void ModifierDureeRetardDefaut(uint32_t ADureeRetardDefaut) override;
  void ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) override;
  void ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) override;
  void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) override;
  void ModifierConvocationAutomatiqueSurAbsence(bool AValeur) override;
  void ModifierConvocationDossierVieScolaire(bool AValeur) override;
  void ModifierMesureAbsenteismeSelonNonJustifie(bool AValeur) override;
  void ModifierSeuilDJAlerteFamille(int32_t AValeur) override;
  void ModifierSeuilDJAlerteAcademie(int32_t AValeur) override;
  void ModifierReglerAdminAbsDElevesSortis(bool AValeur) override;
  void ModifierDureeAlerteMemo(int32_t AValeur) override;

 protected:
  void DeclarerProxies() override;

 private:
  TParametresAbsenceEleve& Bloc() const;
};

}  // namespace calvane
