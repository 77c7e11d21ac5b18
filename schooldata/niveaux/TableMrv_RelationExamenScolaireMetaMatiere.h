#pragma once

// The meta-subjects tested by a school exam, with their test code and
// coefficient.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiExamenScolaire;
class TXiMetaMatiere;

struct TypeRelationExamenScolaireMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  std::string CodeEpreuve;
  uint16_t Coefficient = 0;
  bool Facultatif = false;
  bool NonCalculee = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationExamenScolaireMetaMatiere, (),
                      (Ident, NumeroExamenScolaire, NumeroMetaMatiere, Ordre, CodeEpreuve,
                       Coefficient, Facultatif, NonCalculee))
TReferences<
    TReference<&TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, TXiExamenScolaire>,
    TReference<&TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere, TXiMetaMatiere>>
ReferencesArticle(const TypeRelationExamenScolaireMetaMatiere*);

class TXiRelationExamenScolaireMetaMatiere : public TXiMrv<TypeRelationExamenScolaireMetaMatiere> {
  CALVANE_CLASSE(TXiRelationExamenScolaireMetaMatiere,
                 TXiMrv<TypeRelationExamenScolaireMetaMatiere>)

 public:
  static std::unique_ptr<TXiRelationExamenScolaireMetaMatiere> CreerDansBase(TBaseXi& ABase);
  TXiRelationExamenScolaireMetaMatiere(TXiExamenScolaire& AExamens, TXiMetaMatiere& AMetaMatieres);

  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t ANumeroExamenScolaire, uint32_t ANumeroMetaMatiere);
  // By Ordre.
  std::vector<uint32_t> NumerosDExamenScolaire(uint32_t ANumeroExamenScolaire);
  std::vector<uint32_t> NumerosDeMetaMatiere(uint32_t ANumeroMetaMatiere);
  // The exam's meta-subjects, by meta-subject number.
  std::vector<uint32_t> MetaMatieresDExamenScolaire(uint32_t ANumeroExamenScolaire);
  // The exams holding the meta-subject, once per row; with AAvecLanguesAnciennes
  // a language meta-subject (Latin, Greek, regional language) finds the exams
  // of any of them.
  std::vector<uint32_t> ExamensScolairesDeMetaMatiere(uint32_t ANumeroMetaMatiere,
                                                      bool AAvecLanguesAnciennes);
  // 0 for a missing row.
  uint32_t ExamenScolaireDeRelation(uint32_t ARelation) const;
  bool EstEpreuveVieScolaire(uint32_t ARelation);

 private:
  bool EstMetaMatiereDeLangue(uint32_t AMetaMatiere) const;

  TXiExamenScolaire& FExamens;
  TXiMetaMatiere& FMetaMatieres;
  TIndex* FIndexExamenMeta;
  TIndex* FIndexExamenOrdre;
  TIndex* FIndexMeta;
};

}  // namespace calvane
