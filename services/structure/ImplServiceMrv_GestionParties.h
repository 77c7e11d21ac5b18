#pragma once

// The links between the parts of a class, made, changed and removed under the link check, and
// the default links of a part. The check refuses the same part, parts of two classes, two GAEV
// parts of one partition, groups in common, and courses that the link would make share a part
// or overlap; substitutes in the way are removed when forcing allows it. Main thread only.

#include <vector>

#include "services/structure/ServiceMrv_GestionParties.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGestionParties : public TServiceMorvex,
                               public virtual IServiceGestionParties,
                               public virtual IServiceIntegriteGestionParties {
  CALVANE_CLASSE(TServiceGestionParties, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionParties, IServiceIntegriteGestionParties)

 public:
  using TServiceMorvex::TServiceMorvex;

  void LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                      bool AForcerSuppressionSubstituts) override;
  TRef<IResultat> LierLaPartieAuxParties(uint32_t ANumeroPartie,
                                         const std::vector<uint32_t>& ATableauPartiesDeClasse,
                                         bool AObligatoire, bool AForcerSuppressionSubstituts,
                                         TypeOptionOperationTableau AOption) override;
  void DelierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) override;
  void RendreObligatoireOuPasLeLienEntreLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                   bool AObligatoire) override;
  void RetablirLesLiensParDefautDeLaPartie(uint32_t ANumeroPartie,
                                           bool AForcerSuppressionSubstituts) override;
  TRef<IResultat> RetablirLesLiensParDefautDesParties(
      const std::vector<uint32_t>& ATableauPartiesDeClasse, bool AForcerSuppressionSubstituts,
      TypeOptionOperationTableau AOption) override;

  TypeRefusLienParties TesterLien(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                  std::vector<uint32_t>& AGroupesGenants,
                                  std::vector<uint32_t>& ACoursCommuns,
                                  std::vector<uint32_t>& ACoursSimultanes) override;
  TypeRefusLienParties TesterLienToutesErreurs(uint32_t ANumeroPartie1,
                                               uint32_t ANumeroPartie2) override;
  bool LienPossibleAvantLaDate(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                               TDateTime ADate) override;
  TypeRefusLienParties TesterLienEntreLesDates(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                               TDateTime ADateDebut, TDateTime ADateFin) override;
  TypeRefusLienParties TesterLienEntreLesDatesAvecDatesSubstituts(
      uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TTableauIntervalDateTime& ADatesSubstituts,
      TDateTime ADateDebut, TDateTime ADateFin) override;
  void PreparerLienEntreLesDates(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                 bool AForcerSuppressionSubstituts, TDateTime ADateDebut,
                                 TDateTime ADateFin) override;
  void PartiesNonLiablesEntreLesDates(uint32_t ANumeroPartie, TypeRefusLienParties AGenresIgnores,
                                      std::vector<uint32_t>& AParties, TDateTime ADateDebut,
                                      TDateTime ADateFin) override;
  bool TesterLiensParDefaut(uint32_t ANumeroPartie,
                            TTypeInfosErreurRetablissementLiensDefautArray& AInfos) override;
  bool TesterLiensParDefautDesParties(const std::vector<uint32_t>& AParties,
                                      TDictionnaireErreursLiensDefaut* AErreurs) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The link check over [ADateDebut, ADateFin] (by dates) or the whole year (by weeks); with
  // ACollecter every conflict of a kind is gathered before the first kind found is raised.
  void VerifierLien(uint32_t APartie1, uint32_t APartie2, bool AParDates, TDateTime ADateDebut,
                    TDateTime ADateFin, bool ACollecter, bool AForcer = false) const;
  // The courses of the part with fewer of them probed before and with the link simulated.
  void ControlerCoursDuLien(uint32_t APartie1, uint32_t APartie2, bool AParDates,
                            TDateTime ADateDebut, TDateTime ADateFin,
                            const TTableauIntervalDateTime& AIntervalles,
                            const TypeDomaine& ASemaines, bool AUnGAEV, bool ACollecter,
                            bool AForcer) const;
  // The check's refusal as its bit, the groups and courses it carries given back.
  TypeRefusLienParties BitsDuLien(uint32_t APartie1, uint32_t APartie2, bool AParDates,
                                  TDateTime ADateDebut, TDateTime ADateFin, bool ACollecter,
                                  std::vector<uint32_t>* AGroupes,
                                  std::vector<uint32_t>* ACoursCommuns,
                                  std::vector<uint32_t>* ACoursSimultanes,
                                  std::vector<uint32_t>* ASubstituts = nullptr) const;
  // Both rows of the link, EErreurLienPartiesInexistants or EErreurLienPartiesAsymetrique
  // when they are not both there.
  std::vector<uint32_t> VerifierLienExistant(uint32_t APartie1, uint32_t APartie2) const;
  void VerifierSuppressionGAEV(uint32_t APartie1, uint32_t APartie2) const;
  void VerifierObligatoire(uint32_t APartie1, uint32_t APartie2, bool AObligatoire) const;
  bool EstPartieGAEV(uint32_t APartie) const;
  // The default links of the part, as a test or made, the parts no link could be made with.
  bool LiensParDefaut(uint32_t APartie, bool ATest, bool AForcer,
                      TTypeInfosErreurRetablissementLiensDefautArray& AInfos);
};

}  // namespace calvane
