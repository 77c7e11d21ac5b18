#pragma once

// The service of the groups' composition. A component joins a group through the rules of
// AuxServiceMrv_GestionGroupe and leaves a group that has no courses, grading data,
// internships or national group; the other removals and the historical courses wait for the
// services they need and refuse as not applicable. Main thread only.

#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TBaseXiMrv;

class TServiceGestionGroupe : public TServiceMorvex,
                              public virtual IServiceGestionGroupe,
                              public virtual IServiceIntegriteGestionGroupe {
  CALVANE_CLASSE(TServiceGestionGroupe, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionGroupe, IServiceIntegriteGestionGroupe)

 public:
  using TServiceMorvex::TServiceMorvex;

  uint32_t AjouterUneComposanteAuGroupe(const TypeDateEffet& ADateEffetAjout,
                                        const TypeDateEffet& ADateEffetLiens,
                                        uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                        TypeGenreRessource AGenreComposante,
                                        bool AAutoriserSuppressionSubstituts,
                                        bool AMiseAJourServices) override;
  uint32_t SupprimerUneComposanteDuGroupe(const TypeDateEffet& ADateEffetSuppression,
                                          uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                          TypeGenreRessource AGenreComposante,
                                          bool AConserverGroupeVideDansCours,
                                          bool AForcerSuppressionNotes,
                                          bool AForcerSuppressionEvaluations,
                                          bool AForcerSuppressionStages,
                                          bool AMiseAJourServices) override;
  uint32_t AjouterGroupeACoursHistoriqueDeMemesComposantes(uint32_t ANumeroCours,
                                                           const TypeDomaine& ADomaine,
                                                           uint32_t ANumeroGroupe) override;

  TypeRefusIntegrite TesterAjoutComposante(
      const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
      TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
      std::vector<TypeGenreRessourceEtNumero>& ARessourcesLiees) override;
  TypeRefusIntegrite TesterSuppressionComposante(const TypeDateEffet& ADateEffetSuppression,
                                                 uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                                 TypeGenreRessource AGenreComposante,
                                                 std::vector<uint32_t>& AElevesNotes,
                                                 std::vector<uint32_t>& AElevesEvaluations,
                                                 std::vector<uint32_t>& AElevesStages) override;
  TypeRefusIntegrite TesterEleveDansDeuxGroupes(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2,
                                                uint32_t ANumeroClasse, TDateTime ADateDu,
                                                TDateTime ADateAu) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiMrv& BaseMrv() const;
  // Refuses as not applicable a removal whose consequences are not served yet.
  void VerifierSuppressionServie(uint32_t ANumeroGroupe) const;
};

}  // namespace calvane
