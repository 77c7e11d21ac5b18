#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesLivretScolaire;
class TXiAvisChefDEtablissement;
class TXiCorrespondanceLivretScolaire;
class TXiEvaluationLivretScolaire;
class TXiMEF;
class TXiMetaMatiere;
class TXiRelationMatiereMatiereGEP;
class TXiService;

// What the base lends the school-booklet formatter; the booklet query may be absent.
struct TSourcesVisuLivretScolaire {
  TRequetesLivretScolaire* RequetesLivret = nullptr;
  TXiMEF& MEF;
  TXiAvisChefDEtablissement& Avis;
  TXiEvaluationLivretScolaire& Evaluations;
  TXiService& Services;
  TXiRelationMatiereMatiereGEP& MatieresGEP;
  TXiMetaMatiere& MetaMatieres;
  TXiCorrespondanceLivretScolaire& Correspondances;
};

// The school-booklet formatter of the base: it holds the booklet's tables and offers no text of
// its own.
class TRequetesVisuLivretScolaire : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuLivretScolaire, TRequetesVisu)

 public:
  explicit TRequetesVisuLivretScolaire(const TSourcesVisuLivretScolaire& ASources)
      : FSources(ASources) {}

 private:
  TSourcesVisuLivretScolaire FSources;
};

}  // namespace calvane
