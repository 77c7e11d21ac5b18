#pragma once

// The substitute facade's operations that a test stand-in does not look at: each answers
// nothing. A stand-in derives from it and writes the operations it follows.

#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane::essai {

struct TServiceSubstitutNeutre : virtual IServiceSubstitut {
  TypeTableauRemplissage GetRemplissageServices(const TypeDomaine&, uint32_t) override {
    return {};
  }
  uint32_t ModifierMatiere(uint32_t, uint32_t, uint32_t, const TypeDomaine&) override { return 0; }
  uint32_t TransfererElevesVersCours(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&,
                                     uint32_t, TypeForcageSubstitut) override {
    return 0;
  }
  bool ModifierMatiereSeances(const TypeCardinalDomaineDynArray&, uint32_t, uint32_t,
                              TypeCardinalDomaineDynArray&, TypeCardinalDomaineDynArray&,
                              TypeOptionOperationTableau) override {
    return true;
  }
  bool ModifierDureeSeances(const TypeCardinalDomaineDynArray&, uint32_t,
                            TypeCardinalDomaineDynArray&, TypeCardinalDomaineDynArray&,
                            TypeOptionOperationTableau) override {
    return true;
  }
  bool SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray&, TypeGenreRessource,
                                          uint32_t, TypeForcageSubstitut,
                                          TypeCardinalDomaineDynArray&,
                                          TypeCardinalDomaineDynArray&,
                                          TypeOptionOperationTableau) override {
    return true;
  }
  bool DesannulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                       bool) override {
    return true;
  }
  uint32_t CreerSubstitutPlace(uint32_t, const TypeDomaine&, const TypeDomaine&, uint32_t, uint32_t,
                               TypeForcageSubstitut, TypeRoleSubstitut, bool) override {
    return 0;
  }
  uint32_t ModifierRessourceSubstitut(uint32_t, TypeGenreRessource, uint32_t, uint32_t, uint32_t,
                                      const TypeDomaine&, const TypeDomaine&, uint32_t, uint32_t,
                                      TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
    return 0;
  }
  uint32_t PlacerSubstitut(uint32_t, const TypeDomaine&, const TypeDomaine&, uint32_t, uint32_t,
                           TypeForcageSubstitut) override {
    return 0;
  }
  std::vector<uint32_t> DeplacerCoursSolidairement(const std::vector<uint32_t>&,
                                                   const std::vector<uint32_t>&, const TypeDomaine&,
                                                   const TypeDomaine&, int32_t, bool,
                                                   TypeForcageSubstitut, bool) override {
    return {};
  }
  std::vector<uint32_t> DeplacerCoursSolidairementSurJour(const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&,
                                                          const TypeDomaine&, const TypeDomaine&,
                                                          int32_t, bool, TypeForcageSubstitut,
                                                          bool) override {
    return {};
  }
  std::vector<uint32_t> DeplacerCoursSolidairementSurJourAHeure(
      const std::vector<uint32_t>&, const std::vector<uint32_t>&, const TypeDomaine&,
      const TypeDomaine&, int32_t, int32_t, bool, TypeForcageSubstitut, bool) override {
    return {};
  }
  void EvaluerSubstitut(uint32_t, TypeModeEvaluationCours, TValeursPlaces&, TDiagnostics*,
                        TDiagnostics*, const TypeDiagnostics&, uint32_t, const TypeDomaine&,
                        const TypeDomaine&) override {}
  void EvaluerSubstitut(uint32_t, TypeModeEvaluationCours, TValeursPlaces&, TDiagnostics*,
                        TDiagnostics*, const TypeDiagnostics&, uint32_t,
                        const TypeDomaine&) override {}
  TRef<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray&,
                                            TypeCauseAnnulationCours, uint32_t,
                                            TypeCardinalDomaineDynArray&,
                                            TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> DesannulerListeCours(const std::vector<uint32_t>&, const TypeDomaine&,
                                       TypeCauseAnnulationCours, uint32_t,
                                       TypeOptionOperationTableau) override {
    return {};
  }
  TRef<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray&,
                                         TypeCauseAnnulationCours, uint32_t,
                                         TypeCardinalDomaineDynArray&,
                                         TypeOptionOperationTableau) override {
    return {};
  }
  void SupprimerAmenagementsALaSemaine(uint32_t, bool, bool, bool, bool,
                                       const TypeDomaine&) override {}
  bool MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray&, TypeCardinalDomaineDynArray&,
                                 TypeCardinalDomaineDynArray&,
                                 TypeOptionOperationTableau) override {
    return true;
  }
  bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray&, TypeCardinalDomaineDynArray&,
                                TypeOptionOperationTableau) override {
    return true;
  }
  bool MettreSubstitutEnPermanenceSeances(const TypeCardinalDomaineDynArray&,
                                          TypeCardinalDomaineDynArray&,
                                          TypeOptionOperationTableau) override {
    return true;
  }
  uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t, const TypeDomaine&, const TypeDomaine&,
                                                 uint32_t, const TypePrecisionDroitPour&) override {
    return 0;
  }
  void SupprimerCoursDeSubstitutionEtAnnulations(TAssociationCardinalDomaine&,
                                                 TAssociationCardinalDomaine&) override {}
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(TDateTime, TDateTime,
                                                              TypeCausesAnnulationCours) override {}
  void TransformerCoursDeSubstitutionEnExceptionnels(TAssociationCardinalDomaine&) override {}
  uint32_t RemplacerRessource(uint32_t, TypeGenreRessource, uint32_t,
                              TypeGenreAnnulationRemplacementProfesseur, uint32_t, uint32_t,
                              const TypeDomaine&, const TypePlaceEtDuree&,
                              TypeOptionForcageRemplacement) override {
    return 0;
  }
  std::vector<uint32_t> RemplacantsSurPlacePourCours(uint32_t, const TypeDomaine&) override {
    return {};
  }
  void AjouterRemplacantsPourCours(uint32_t, const TypeDomaine&, TypeDeterminationRemplacement,
                                   TMultiAssociationCardinalCardinal*, TTableauIndices*,
                                   TTableauIndices*) override {}
  uint32_t GetMatierePourSubstitut(uint32_t, uint32_t) override { return 0; }
  void PermuterSubstituts(uint32_t, uint32_t, bool, bool, const TypeDomaine&, uint32_t&,
                          uint32_t&) override {}
  TypeRefus ReporterDesCours(const std::vector<uint32_t>&, TypeGenreRessource,
                             const std::vector<uint32_t>&, TypeReportGAEV, TDateTime, TDateTime,
                             int32_t, bool, TypeForcageSubstitut, bool) override {
    return {};
  }
  TypeRefusMultiple AnnulerReportEntreDeuxDates(const std::vector<uint32_t>&, TypeGenreRessource,
                                                TDateTime, TDateTime, bool) override {
    return {};
  }
  uint32_t CreerSubstitutTmp(uint32_t, const TypeDomaine&, const TypeDomaine&, uint32_t) override {
    return 0;
  }
  void LibererSubstitutTmp(uint32_t) override {}
  void FairePlaceRessource(TypeGenreRessource, uint32_t, const TypeDomaine&, uint32_t, uint32_t,
                           uint32_t, TypeForcageSubstitut) override {}
  bool SubstitutTmpEstPlacable(uint32_t, uint32_t, uint32_t, const TypeDomaine&) override {
    return false;
  }
  uint32_t CreerSubstitutComplementaire(uint32_t, int32_t, TypeForcageSubstitut) override {
    return 0;
  }
  bool EnleverDomaineSubstitutSaufVerrouille(uint32_t, const TypeDomaine&, uint32_t) override {
    return false;
  }
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t, const TypeDomaine&, uint32_t) override {}
  uint32_t MettreEnPermanence(uint32_t, const TypeDomaine&, uint32_t, uint32_t) override {
    return 0;
  }
  void EnleverPermanence(uint32_t, const TypeDomaine&) override {}
  void MettreSubstitutEnPermanence(uint32_t, const TypeDomaine&) override {}
  void ModifierPonderationSubstitut(uint32_t, uint32_t, const TypeDomaine&) override {}
  void TransfererRelationsCoursRessource(uint32_t, uint32_t, const TypeDomaine&, const TypeDomaine&,
                                         bool) override {}
  void TransfererRelationsCoursRessourceSauf(uint32_t, uint32_t, const TypeDomaine&,
                                             const TypeDomaine&, const TypeEnsemblesRessources&,
                                             bool) override {}
  void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t, const TypeDomaine&,
                                                   uint32_t& ACoursNormal,
                                                   TypeDomaine& ADomaineAnnulation) override {
    ACoursNormal = 0;
    ADomaineAnnulation = TypeDomaine();
  }
  uint32_t PoserSubstitutTmp(uint32_t, uint32_t&, const TypeDomaine&, uint32_t, bool,
                             TypeForcageSubstitut, const TypeDomaine&) override {
    return 0;
  }
  TypeDomaine DomaineNonVerrouille(const TypeDomaine& ADomaine) override { return ADomaine; }
};

}  // namespace calvane::essai
