#pragma once

// A pupil's details for the school record booklet: the level, the head's
// opinion and a comment.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiAvisChefDEtablissement;
class TXiEleve;
class TXiNiveau;

struct TypeInfosLivretScolaireEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroAvisChefDetablissement = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeInfosLivretScolaireEleve, (),
                      (Ident, NumeroEleve, NumeroNiveau, NumeroAvisChefDetablissement, Commentaire))
TReferences<TReference<&TypeInfosLivretScolaireEleve::NumeroEleve, TXiEleve>,
            TReference<&TypeInfosLivretScolaireEleve::NumeroNiveau, TXiNiveau>,
            TReference<&TypeInfosLivretScolaireEleve::NumeroAvisChefDetablissement,
                       TXiAvisChefDEtablissement, false>>
ReferencesArticle(const TypeInfosLivretScolaireEleve*);

class TXiInfosLivretScolaireEleve : public TXiMrv<TypeInfosLivretScolaireEleve> {
  CALVANE_CLASSE(TXiInfosLivretScolaireEleve, TXiMrv<TypeInfosLivretScolaireEleve>)

 public:
  static std::unique_ptr<TXiInfosLivretScolaireEleve> CreerDansBase(TBaseXi& ABase);
  // One row per pupil and level.
  TXiInfosLivretScolaireEleve(TXiEleve& AEleves, TXiNiveau& ANiveaux,
                              TXiAvisChefDEtablissement& AAvis);
  void DeclarerReferencements() override;

  // The row of the pair, 0 when none.
  uint32_t ChercherInfos(uint32_t AEleve, uint32_t ANiveau);
  // Rows by index prefix, in index order.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParNiveauEtAvis(uint32_t ANiveau, uint32_t AAvis);

  // The pupils whose booklet row at that level carries that head's opinion.
  TypeEnsembleCardinal ElevesDeNiveauAvecAvis(uint32_t ANiveau, uint32_t AAvis);

 private:
  TXiEleve& FEleves;
  TXiNiveau& FNiveaux;
  TXiAvisChefDEtablissement& FAvis;
  TIndex* FIndexEleveNiveau;
  TIndex* FIndexNiveauAvis;
};

}  // namespace calvane
