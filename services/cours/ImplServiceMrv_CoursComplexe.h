#pragma once

// The service that distributes complex courses of a school base into séances. It keeps no
// state; the course operations go through the base's course facade. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"
#include "services/cours/ServiceMrv_CoursComplexes.h"

namespace calvane {

class TServiceCoursComplexe : public TServiceAccesCoursDirect,
                              public virtual IServiceCoursComplexe {
  CALVANE_CLASSE(TServiceCoursComplexe, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceCoursComplexe)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  bool CreerSeancesCours(const TypeDateEffet& ADateEffet, uint32_t ANoCoursRacine,
                         const TypeDomaine& ADomaine, TypeModeRepartitionCours AMode,
                         const std::vector<TypeInfoPartition>& ATabPartitionsACreer,
                         const std::vector<TypeInfoPartie>& ATabPartiesACreerMat,
                         const std::vector<TypeInfoPartie>& ATabPartiesACreerSaufMat,
                         const TypeRecNumerosRessourcesParGenre& ATabRessEleves,
                         const std::vector<TypePrecisionProf>& APrecisionsProf,
                         const std::vector<TypePrecisionGroupe>& APrecisionsGroupe,
                         std::vector<uint32_t>& ANumerosGroupesSeances,
                         std::vector<uint32_t>& ANumerosCoursFils, uint32_t& ACoursFrac) override;
  uint32_t ChercherGroupeFinalCours(const TypeDateEffet& ADateEffet, uint32_t ANoSeance,
                                    const std::string& APrefixeRequis,
                                    uint32_t AMatiereCaracteristique) override;
  uint32_t CreerPartitionAutomatique(
      uint32_t ANumeroClasse,
      TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique) override;

 protected:
  void DeclarerProxies() override;

 private:
  struct TGeneration {
    const TypeDateEffet& DateEffet;
    uint32_t Racine;
    TypeDomaine Semaines;
    TypeModeRepartitionCours Mode;
    const TGenreRessourceEtNumeroDynArray& RessEleves;
    const std::vector<TypePrecisionProf>& PrecisionsProf;
    const std::vector<TypePrecisionGroupe>& PrecisionsGroupe;
    std::vector<TypeSeance> Seances;
    std::vector<uint32_t> GroupesUtilises;
    std::vector<uint32_t> CoursFils;
    const std::vector<TypeInfoPartition>& PartitionsACreer;
    std::vector<TypeInfoPartie> PartiesACreer;
    std::vector<uint32_t> PartiesCreees;
  };
  void CreerPartitionsEtParties(TGeneration& AGeneration);
  // A part of the pattern, named uniquely in its partition; the part created.
  uint32_t CreerPartie(const std::string& APatron, uint32_t AClasse, uint32_t APartition,
                       TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur);
  bool Generer(TGeneration& AGeneration);
  void DonnerRessources(TGeneration& AGeneration, const TypeSeance& ASeance, uint32_t AFils);
  // Whether the father prints its séances as one block: a standard distribution whose children
  // hold a part generated otherwise than by cutting the class.
  bool RegroupementAImprimer(const TGeneration& AGeneration, const TypeCours& ARacine) const;
  uint32_t MatiereCaracteristique(const TGeneration& AGeneration, size_t APrecisionProf) const;
};

}  // namespace calvane
