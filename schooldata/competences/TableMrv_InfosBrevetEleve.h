#pragma once

// A pupil's details for the national diploma: the level reached, the
// head's opinion, the date of the attestation.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiNiveauDAcquisition;
class TXiAvisChefDEtablissement;
class TXiEleve;
class TXiPalier;
class TXiRelationElevePilierDeCompetence;

struct TypeInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t NumeroAvisChefDEtablissement = 0;
  uint32_t NumeroNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfosBrevetEleve, (),
                      (Ident, NumeroEleve, NumeroPalier, NumeroRelationElevePilier,
                       EvaluationA2LangueRegionale, NumeroAvisChefDEtablissement,
                       NumeroNiveauDAcquisitionSocle, DateAttestationSocle))
TReferences<
    TReference<&TypeInfosBrevetEleve::NumeroEleve, TXiEleve>,
    TReference<&TypeInfosBrevetEleve::NumeroPalier, TXiPalier>,
    TReference<&TypeInfosBrevetEleve::NumeroRelationElevePilier, TXiRelationElevePilierDeCompetence,
               false>,
    TReference<&TypeInfosBrevetEleve::NumeroAvisChefDEtablissement, TXiAvisChefDEtablissement,
               false>,
    TReference<&TypeInfosBrevetEleve::NumeroNiveauDAcquisitionSocle, TXiNiveauDAcquisition, false>>
ReferencesArticle(const TypeInfosBrevetEleve*);

class TXiInfosBrevetEleve : public TXiMrv<TypeInfosBrevetEleve> {
  CALVANE_CLASSE(TXiInfosBrevetEleve, TXiMrv<TypeInfosBrevetEleve>)

 public:
  static std::unique_ptr<TXiInfosBrevetEleve> CreerDansBase(TBaseXi& ABase);
  // One row per pupil and stage. Keeps the tables its rows name for its whole
  // life.
  TXiInfosBrevetEleve(TXiPalier& APaliers, TXiRelationElevePilierDeCompetence& AElevesPiliers,
                      TXiEleve& AEleves, TXiAvisChefDEtablissement& AAvis,
                      TXiNiveauDAcquisition& ANiveauxDAcquisition);
  void DeclarerReferencements() override;

  // The row of the pair, 0 when none.
  uint32_t ChercherInfos(uint32_t AEleve, uint32_t APalier);
  // Rows by index prefix, in index order.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParPalier(uint32_t APalier);
  std::vector<uint32_t> ListerParAvis(uint32_t AAvis);
  std::vector<uint32_t> ListerParNiveauDAcquisition(uint32_t ANiveau);
  std::vector<uint32_t> ListerParRelationElevePilier(uint32_t ARelation);
  // The pupil-pillar row of the language validation; 0 without pupil, stage
  // or row.
  uint32_t GetRelationElevePilier(uint32_t AEleve, uint32_t APalier);
  // The language service of that pupil-pillar row; 0 when it is gone.
  uint32_t ServiceLVEDuPalier(uint32_t AEleve, uint32_t APalier);
  bool EstRelationElevePilier(uint32_t ARelation, uint32_t AEleve, uint32_t APalier) {
    return ARelation == GetRelationElevePilier(AEleve, APalier);
  }
  uint32_t GetNiveauDAcquisitionSocle(uint32_t AInfos) const {
    return ArticleExiste(AInfos) ? Donnees(AInfos).NumeroNiveauDAcquisitionSocle : 0;
  }

  // The same at the stage coded "P3"; without such a stage, as for a pupil
  // without row.
  uint32_t ChercherInfosPalier3(uint32_t AEleve);
  uint32_t GetAvisPalier3(uint32_t AEleve);
  uint32_t GetRelationElevePilierPalier3(uint32_t AEleve);
  uint32_t ServiceLVEDuPalier3(uint32_t AEleve);
  uint32_t GetEvaluationA2LangueRegionalePalier3(uint32_t AEleve);
  uint32_t GetNiveauDAcquisitionSoclePalier3(uint32_t AEleve);
  TDateTime GetDateAttestationSoclePalier3(uint32_t AEleve);

 private:
  // The row of the pupil at stage P3 (empty when none).
  TypeInfosBrevetEleve InfosPalier3(uint32_t AEleve);

  TXiPalier& FPaliers;
  TXiRelationElevePilierDeCompetence& FElevesPiliers;
  TXiEleve& FEleves;
  TXiAvisChefDEtablissement& FAvis;
  TXiNiveauDAcquisition& FNiveauxDAcquisition;
  TIndex* FIndexElevePalier;
  TIndex* FIndexAvis;
  TIndex* FIndexNiveau;
  TIndex* FIndexPalier;
  TIndex* FIndexRelation;
};

}  // namespace calvane
