#pragma once

// GAEV courses: the walk from a course to every part, group, course and partition a change of
// its GAEV status reaches, the check of each against the refusal causes, and the switch of the
// partitions reached with their parts' links rewritten. Main thread only.

#include <set>
#include <vector>

#include "services/structure/ServiceMrv_GestionGAEV.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceGestionGAEV : public TServiceMorvex,
                            public virtual IServiceGestionGAEV,
                            public virtual IServiceIntegriteGAEV {
  CALVANE_CLASSE(TServiceGestionGAEV, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceGestionGAEV, IServiceIntegriteGAEV)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierGAEVDuCours(uint32_t ANumeroCours, const TypeDateEffet& ADateEffet, bool AGAEV,
                           bool AAutoriserSuppressionSubstituts, bool APropagerPartitions,
                           const std::vector<uint32_t>& ATableauPartitions) override;

  TypeCausesRefusGAEV TesterPassageGAEVDuCours(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                               std::vector<uint32_t>& ACoursConcernes) override;
  TypeCausesRefusGAEV TesterPassageGAEVDesCours(
      const TypeDateEffet& ADateEffet, const std::vector<uint32_t>& ACours,
      std::vector<uint32_t>& ACoursConcernes,
      std::vector<uint32_t>& ACoursAvecSuppressionSubstituts,
      std::vector<uint32_t>& ACoursPossibles) override;
  TypeCausesRefusNonGAEV TesterPassageNonGAEVDuCours(
      uint32_t ACours, std::vector<uint32_t>& ACoursConcernes) override;
  TypeCausesRefusNonGAEV TesterPassageNonGAEVDesCours(
      const std::vector<uint32_t>& ACours, std::vector<uint32_t>& ACoursConcernes,
      std::vector<uint32_t>& ACoursAvecSuppressionSubstituts,
      std::vector<uint32_t>& ACoursPossibles) override;
  bool ComposanteCompatibleGAEV(uint32_t AGroupe, TypeGenreRessource AGenre,
                                uint32_t AComposante) override;
  bool RessourceCompatibleGAEVDuCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                      const TypeDomaine& ADomaine, uint32_t ARessourceRemplacee,
                                      uint32_t ACours) override;

 protected:
  void DeclarerProxies() override;

 private:
  // What a walk found.
  struct TParcours {
    TypeCausesRefusGAEV Causes = 0;
    std::set<uint32_t> CoursRencontres;
    std::set<uint32_t> Substituts;
    std::set<uint32_t> Partitions;
  };
  // The causes of one course; its parts handed back for the walk when they do not refuse.
  TypeCausesRefusGAEV VerifierCours(uint32_t ACours, bool AAutoriser, bool AArret,
                                    std::set<uint32_t>& AParties) const;
  void VerifierPartie(uint32_t APartie, const TypeDateEffet& ADateEffet, bool AAutoriser,
                      bool AArret, const std::set<uint32_t>& AParcourues, TParcours& AParcours,
                      std::set<uint32_t>& ASuivantes);
  void Propager(std::set<uint32_t> AParties, const TypeDateEffet& ADateEffet, bool AAutoriser,
                bool AArret, TParcours& AParcours);
  TParcours VerifierGAEVDuCours(uint32_t ACours, const TypeDateEffet& ADateEffet, bool AAutoriser,
                                bool AArret);
  TParcours VerifierNonGAEVDuCours(uint32_t ACours) const;
  // The normal courses met, less the tested ones and the children of the fathers left.
  std::vector<uint32_t> CoursConcernes(const std::set<uint32_t>& ACoursRencontres,
                                       const std::vector<uint32_t>& ATestes) const;
  bool Refuse(TypeCausesRefusGAEV ACauses, bool AAutoriser) const {
    return ACauses != 0 && (!AAutoriser || (ACauses & kCausesBloquantesGAEV) != 0);
  }
};

}  // namespace calvane
