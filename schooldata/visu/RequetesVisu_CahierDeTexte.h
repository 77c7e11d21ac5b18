#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "schooldata/groupes/EnsemblesRessources.h"

namespace calvane {

class TRequetesVisuRessource;
class TXiClasse;
class TXiDossierProgression;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProgression;
class TXiRelationGroupeComposante;

// What the base lends the homework-book formatter.
struct TSourcesVisuCahierDeTexte {
  const TRequetesVisuRessource& VisuRessources;
  TXiRelationGroupeComposante& Composantes;
  TXiPartieDeClasse& Parties;
  TXiClasse& Classes;
  TXiGroupe& Groupes;
  TXiProgression& Progressions;
  TXiDossierProgression& DossiersProgression;
};

// The texts of the homework book: the public of an entry and the titles of progressions.
class TRequetesVisuCahierDeTexte : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuCahierDeTexte, TRequetesXi)

 public:
  explicit TRequetesVisuCahierDeTexte(const TSourcesVisuCahierDeTexte& ASources)
      : FSources(ASources) {}

  // Empty for a missing row.
  std::string TitreProgression(uint32_t ANumero) const;
  std::string TitreDossierProgression(uint32_t ANumero) const;
  // "Sans public" without group, class or part; otherwise the groups in brackets, the classes,
  // then the classes of the parts no group or class covers, in angle brackets.
  std::string PublicCahierDeTexte(const TypeEnsemblesRessources& AEnsembles,
                                  std::string_view ASeparateur) const;

 private:
  TSourcesVisuCahierDeTexte FSources;
};

void EnregistrerRequetesVisu_CahierDeTexte();

}  // namespace calvane
