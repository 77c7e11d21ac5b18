#pragma once

// A course facade for the tests of the loading code: every operation raises "non attendu"
// unless the test's stand-in, deriving from it, overrides the ones it expects.

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "storage/tables/absences/ServiceCours.h"

namespace calvane {

class TServiceCoursNonAttendu : public virtual IServiceCours {
 public:
  void AdapterCoursALaGrille(const std::vector<uint32_t>&, std::vector<uint32_t>&,
                             int32_t) override {
    NonAttendu("AdapterCoursALaGrille");
  }
  std::vector<uint32_t> CreerCoursSimples(int32_t, TypeGenrePeriode, const TypeDomaine&, uint32_t,
                                          uint32_t, const std::vector<uint32_t>&,
                                          TypeGenreRessource, uint32_t,
                                          const std::vector<uint32_t>&) override {
    NonAttendu("CreerCoursSimples");
  }
  std::vector<uint32_t> CreerCoursSimplesAvecPPs(uint32_t, uint32_t, const TypeDomaine&,
                                                 const std::vector<uint32_t>&, uint32_t) override {
    NonAttendu("CreerCoursSimplesAvecPPs");
  }
  std::vector<uint32_t> CreerCoursImportCoenseignement(uint32_t, uint32_t,
                                                       const std::vector<uint32_t>&,
                                                       const std::vector<uint32_t>&,
                                                       const std::vector<uint32_t>&, uint32_t,
                                                       const std::string&) override {
    NonAttendu("CreerCoursImportCoenseignement");
  }
  std::vector<uint32_t> CreerCoursImportNonCoenseignement(uint32_t, const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&,
                                                          const std::vector<uint32_t>&, uint32_t,
                                                          const std::string&) override {
    NonAttendu("CreerCoursImportNonCoenseignement");
  }
  std::vector<uint32_t> CreerCoursSimplesParRessource(int32_t, TypeGenrePeriode, const TypeDomaine&,
                                                      uint32_t, uint32_t,
                                                      const std::vector<uint32_t>&,
                                                      TypeGenreRessource, uint32_t,
                                                      const std::vector<uint32_t>&) override {
    NonAttendu("CreerCoursSimplesParRessource");
  }
  uint32_t CreerCoursSimple(TypeGenrePeriode, const TypeDomaine&, uint32_t, uint32_t,
                            const std::vector<uint32_t>&, TypeGenreRessource, uint32_t,
                            uint32_t) override {
    NonAttendu("CreerCoursSimple");
  }
  uint32_t CreerFils(const TypeDateEffet&, uint32_t, TypeGenrePeriode, uint32_t, uint32_t, uint32_t,
                     uint32_t, uint32_t) override {
    NonAttendu("CreerFils");
  }
  TypeRefusMultiple Supprimer(const TypeDateEffet&, const std::vector<uint32_t>&,
                              TypeOptionsSuppressionCours) override {
    NonAttendu("Supprimer");
  }
  TypeRefus Supprimer(const TypeDateEffet&, uint32_t, TypeOptionsSuppressionCours) override {
    NonAttendu("Supprimer");
  }
  TypeRefusMultiple SupprimerSurDomaine(const TypeDateEffet&, const std::vector<uint32_t>&,
                                        const TypeDomaine&) override {
    NonAttendu("SupprimerSurDomaine");
  }
  TypeRefusMultiple ModifierLibelle(const std::vector<uint32_t>&, const TypeDomaine&,
                                    uint32_t) override {
    NonAttendu("ModifierLibelle");
  }
  std::vector<uint32_t> Dupliquer(const std::vector<uint32_t>&, const TypeDomaine&, bool) override {
    NonAttendu("Dupliquer");
  }
  std::vector<uint32_t> DupliquerPermuter(uint32_t, const TypeDomaine&) override {
    NonAttendu("DupliquerPermuter");
  }
  uint32_t DupliquerUnique(uint32_t, const TypeDomaine&, uint32_t, bool) override {
    NonAttendu("DupliquerUnique");
  }
  uint32_t DupliquerCoursEnSimple(uint32_t, const TypeDomaine&) override {
    NonAttendu("DupliquerCoursEnSimple");
  }
  TypeRefusMultiple ModifierDomaine(const TypeDateEffet&, const std::vector<uint32_t>&,
                                    const TypeDomaine&, const TypeDomaine&, uint32_t,
                                    TypeModeModifDomaine) override {
    NonAttendu("ModifierDomaine");
  }
  TypeRefus ModifierDomaine(const TypeDateEffet&, uint32_t, const TypeDomaine&, uint32_t,
                            TypeModeModifDomaine) override {
    NonAttendu("ModifierDomaine");
  }
  void ModifierMatiereProfDansCours(uint32_t, uint32_t, uint32_t) override {
    NonAttendu("ModifierMatiereProfDansCours");
  }
  TypeRefus DifferencierGaev(const TypeDateEffet&, uint32_t, uint32_t, uint32_t&,
                             const std::string&, bool) override {
    NonAttendu("DifferencierGaev");
  }
  TypeRefusMultiple AjouterProfsPrincipaux(const TypeDateEffet&,
                                           const std::vector<uint32_t>&) override {
    NonAttendu("AjouterProfsPrincipaux");
  }
  TypeRefus AncrerSeancesPere(uint32_t, bool) override { NonAttendu("AncrerSeancesPere"); }
  uint32_t DupliquerFils(const TypeDateEffet&, uint32_t) override { NonAttendu("DupliquerFils"); }
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet&, const std::vector<uint32_t>&, bool,
                                        const TypeDomaine&) override {
    NonAttendu("CoursPeresEnSimples");
  }
  TypeRefus CoursPeresEnSimples(const TypeDateEffet&, uint32_t, bool, const TypeDomaine&) override {
    NonAttendu("CoursPeresEnSimples");
  }
  TypeRefusMultiple ModifierSite(const TypeDateEffet&, const std::vector<uint32_t>&,
                                 const TypeDomaine&, uint32_t) override {
    NonAttendu("ModifierSite");
  }
  TypeRefusMultiple ModifierCoEnseignementAvecHistorisation(const TypeDateEffet&,
                                                            const std::vector<uint32_t>&,
                                                            const TypeDomaine&, bool) override {
    NonAttendu("ModifierCoEnseignementAvecHistorisation");
  }
  TypeRefus ModifierCoEnseignementAvecHistorisation(const TypeDateEffet&, uint32_t,
                                                    const TypeDomaine&, bool) override {
    NonAttendu("ModifierCoEnseignementAvecHistorisation");
  }
  TypeRefusMultiple ModifierAvecInterClasse(const std::vector<uint32_t>&, const TypeDomaine&,
                                            bool) override {
    NonAttendu("ModifierAvecInterClasse");
  }
  TypeRefusMultiple ModifierMatiere(const TypeDateEffet&, const std::vector<uint32_t>&, uint32_t,
                                    TypeModaliteDElection) override {
    NonAttendu("ModifierMatiere");
  }
  TypeRefus ModifierMatiere(const TypeDateEffet&, uint32_t, uint32_t,
                            TypeModaliteDElection) override {
    NonAttendu("ModifierMatiere");
  }
  TypeRefusMultiple ModifierPonderation(const std::vector<uint32_t>&, const TypeDomaine&,
                                        uint32_t) override {
    NonAttendu("ModifierPonderation");
  }
  TypeRefus ModifierPonderation(uint32_t, const TypeDomaine&, uint32_t) override {
    NonAttendu("ModifierPonderation");
  }
  TypeRefusMultiple ModifierAlternance(const std::vector<uint32_t>&, const TypeDomaine&,
                                       uint32_t) override {
    NonAttendu("ModifierAlternance");
  }
  TypeRefus ModifierAlternance(uint32_t, const TypeDomaine&, uint32_t) override {
    NonAttendu("ModifierAlternance");
  }
  TypeRefusMultiple ModifierModalite(const std::vector<uint32_t>&, const TypeDomaine&,
                                     uint32_t) override {
    NonAttendu("ModifierModalite");
  }
  TypeRefus ModifierChoixSemaine(uint32_t, TypeChoixSemaine, const TypeDomaine&) override {
    NonAttendu("ModifierChoixSemaine");
  }
  TypeRefusMultiple ModifierVerrou(const std::vector<uint32_t>&, TypeVerrou) override {
    NonAttendu("ModifierVerrou");
  }
  TypeRefus ModifierVerrou(uint32_t, TypeVerrou) override { NonAttendu("ModifierVerrou"); }
  TypeRefusMultiple SetVerrouJaune(const std::vector<uint32_t>&, bool) override {
    NonAttendu("SetVerrouJaune");
  }
  TypeRefus SetVerrouJaune(uint32_t, bool) override { NonAttendu("SetVerrouJaune"); }
  TypeRefusMultiple ModifierStatutExportationSTS(const std::vector<uint32_t>&,
                                                 TypeStatutExportationSTSWEB,
                                                 const TypeDomaine&) override {
    NonAttendu("ModifierStatutExportationSTS");
  }
  TypeRefusMultiple ModifierVerrouSurDomaine(const std::vector<uint32_t>&, const TypeDomaine&,
                                             TypeVerrou) override {
    NonAttendu("ModifierVerrouSurDomaine");
  }
  TypeRefus ModifierVerrouSurDomaine(uint32_t, const TypeDomaine&, TypeVerrou) override {
    NonAttendu("ModifierVerrouSurDomaine");
  }
  TypeRefusMultiple ModifierModeRepartitionReel(const std::vector<uint32_t>&,
                                                TypeModeRepartition) override {
    NonAttendu("ModifierModeRepartitionReel");
  }
  TypeRefus ModifierModeRepartitionReel(uint32_t, TypeModeRepartition) override {
    NonAttendu("ModifierModeRepartitionReel");
  }
  TypeRefusMultiple ModifierStatutExportationCalVane(const std::vector<uint32_t>&,
                                                     TypeStatusExportationCalVane) override {
    NonAttendu("ModifierStatutExportationCalVane");
  }
  TypeRefusMultiple ModifierCoEnseignement(const std::vector<uint32_t>&, const TypeDomaine&,
                                           bool) override {
    NonAttendu("ModifierCoEnseignement");
  }
  TypeRefus ModifierCoEnseignement(uint32_t, const TypeDomaine&, bool) override {
    NonAttendu("ModifierCoEnseignement");
  }
  TypeRefusMultiple ModifierImpressionMonoBloc(const std::vector<uint32_t>&,
                                               TypeImpsMonoBloc) override {
    NonAttendu("ModifierImpressionMonoBloc");
  }
  TypeRefusMultiple ModifierImpressionSeancesProfs(const std::vector<uint32_t>&,
                                                   TypeImpSeancesProfs) override {
    NonAttendu("ModifierImpressionSeancesProfs");
  }
  TypeRefusMultiple ModifierCalendrier(const std::vector<uint32_t>&, uint32_t) override {
    NonAttendu("ModifierCalendrier");
  }
  void ModifierSemaineDansDomaineAppel(uint32_t, int32_t, bool) override {
    NonAttendu("ModifierSemaineDansDomaineAppel");
  }
  void AjouterAppel(uint32_t, const TypeDomaine&, const TypeDomaine&) override {
    NonAttendu("AjouterAppel");
  }
  TypeRefusMultiple ModifierRaisonEchec(const std::vector<uint32_t>&, TypeRaisonEchec) override {
    NonAttendu("ModifierRaisonEchec");
  }
  TypeRefus ModifierRaisonEchec(uint32_t, TypeRaisonEchec) override {
    NonAttendu("ModifierRaisonEchec");
  }
  TypeRefusMultiple ModifierFractionnabilite(const std::vector<uint32_t>&, bool) override {
    NonAttendu("ModifierFractionnabilite");
  }
  TypeRefus ModifierFractionnabilite(uint32_t, bool) override {
    NonAttendu("ModifierFractionnabilite");
  }
  void MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaine&, const TypeDomaine&,
                                                  const TypeDomaine&, const TypeDomaine&,
                                                  bool) override {
    NonAttendu("MajDomainesTousCoursSurModificationPeriode");
  }
  TypeRefusMultiple RemplacerCalendrier(uint32_t, uint32_t) override {
    NonAttendu("RemplacerCalendrier");
  }
  TypeRefusMultiple CoursFilsEnSimples(const std::vector<uint32_t>&,
                                       std::vector<uint32_t>&) override {
    NonAttendu("CoursFilsEnSimples");
  }
  TypeRefus Fractionner(uint32_t, const TypeDomaine&, TypeModeAuto, uint32_t&) override {
    NonAttendu("Fractionner");
  }
  std::vector<uint32_t> FractionnerPlusieursCours(const std::vector<uint32_t>&, uint32_t) override {
    NonAttendu("FractionnerPlusieursCours");
  }
  bool DomaineCoupeCours(const std::vector<uint32_t>&, const TypeDomaine&) override {
    NonAttendu("DomaineCoupeCours");
  }
  void Placer(const TypeDateEffet&, uint32_t, uint32_t, TypeGenrePeriode, uint32_t,
              const TypeDomaine&, TypeOptionsPlacementCours, TypeResultatPlacement&) override {
    NonAttendu("Placer");
  }
  void Placer(const TypeDateEffet&, uint32_t, TypeResultatPlacement&, TypeOptionsPlacementCours,
              const TypePlaceEtDuree&) override {
    NonAttendu("Placer");
  }
  void PoserFils(const TypeDateEffet&, uint32_t, uint32_t, TypeGenrePeriode, uint32_t,
                 const TypeDomaine&, TypeOptionsPlacementCours, TypeResultatPlacement&) override {
    NonAttendu("PoserFils");
  }
  TypeRefusMultiple Deposer(const TypeDateEffet&, const std::vector<uint32_t>&, const TypeDomaine&,
                            TypeOptionsDeposeCours) override {
    NonAttendu("Deposer");
  }
  TypeRefus Deposer(const TypeDateEffet&, uint32_t, const TypeDomaine&,
                    TypeOptionsDeposeCours) override {
    NonAttendu("Deposer");
  }
  void DomaineAnnulationSurPlace(uint32_t, const TypePlaceEtDuree&, TypeDomaine&,
                                 TypeCausesAnnulationCours) override {
    NonAttendu("DomaineAnnulationSurPlace");
  }
  TypeRefusMultiple ModifierRessources(const TypeDateEffet&, const std::vector<uint32_t>&,
                                       TypeGenreRessource, const std::vector<uint32_t>&,
                                       const std::vector<uint32_t>&, const TypeDomaine&,
                                       TypeOptionsModifRessource) override {
    NonAttendu("ModifierRessources");
  }
  TypeRefus ModifierRessources(const TypeDateEffet&, uint32_t, TypeGenreRessource, uint32_t,
                               uint32_t, const TypeDomaine&, TypeOptionsModifRessource) override {
    NonAttendu("ModifierRessources");
  }
  TypeRefus SetDomaineRelationCoursRessource(const TypeDateEffet&, uint32_t, const TypeDomaine&,
                                             TypeOptionsModifRessource) override {
    NonAttendu("SetDomaineRelationCoursRessource");
  }
  void VerrouillerCompactage() override { NonAttendu("VerrouillerCompactage"); }
  void DeverrouillerCompactage(const std::vector<uint32_t>&) override {
    NonAttendu("DeverrouillerCompactage");
  }
  void DeverrouillerCompactage() override { NonAttendu("DeverrouillerCompactage"); }
  void CompacterCours(const std::vector<uint32_t>&) override { NonAttendu("CompacterCours"); }
  void CompacterTousCours(bool) override { NonAttendu("CompacterTousCours"); }
  void ActiverViolations(TypeOptionViolation) override { NonAttendu("ActiverViolations"); }
  void MettreAJourViolations(const std::vector<uint32_t>&, const TypeDomaine&, uint32_t,
                             TypeModeAuto) override {
    NonAttendu("MettreAJourViolations");
  }

 protected:
  [[noreturn]] static void NonAttendu(const std::string& AOperation) {
    throw Exception(AOperation + " non attendu");
  }
};

}  // namespace calvane
