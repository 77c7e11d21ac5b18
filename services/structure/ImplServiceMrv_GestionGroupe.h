#pragma once

// The service of the groups' composition. A component joins a group through the rules of
// AuxServiceMrv_GestionGroupe; it leaves a group with its pupils' grades, evaluations and
// internships dealt with, the group duplicated when pupils keep grades from before, and the
// group's courses and substitutes rewritten. Historical courses wait for the routines of the
// history of courses and refuse as not applicable. Main thread only.

#include <functional>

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

  // The date of the archived names; the tests set their own.
  void FixerAujourdhui(std::function<TDateTime()> AAujourdhui) {
    FAujourdhui = std::move(AAujourdhui);
  }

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
  // The pupils whose grades, evaluations or internships stood in the way of a removal.
  struct TElevesGenants {
    std::vector<uint32_t> Notes, Evaluations, Stages;
  };
  // The grades, evaluations and internships of the component's pupils in the group, dealt with
  // by the forcings (or only gathered with ACollecter). Answers whether the group must be
  // duplicated, in which case nothing else was looked at.
  bool VerifierRetrait(const TypeDateEffet& ADateEffet, uint32_t AGroupe, uint32_t AComposante,
                       TypeGenreRessource AGenre, bool ACollecter, bool AForcerNotes,
                       bool AForcerEvaluations, bool AForcerStages, TElevesGenants& AGenants);
  TDateTime Aujourdhui() const;

  std::function<TDateTime()> FAujourdhui;
};

}  // namespace calvane
