#pragma once

// The labels of courses week by week: a course carries at most one label on
// a week.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "foundation/temps/VecteurSemaine.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCours;
class TXiEtiquetteCours;

struct TypeRelationCoursEtiquette {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroEtiquetteCours = 0;
  uint32_t Semaine = 0;  // 1..52
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoursEtiquette, (),
                      (Ident, NumeroCours, NumeroEtiquetteCours, Semaine))
TReferences<TReference<&TypeRelationCoursEtiquette::NumeroCours, TXiCours>,
            TReference<&TypeRelationCoursEtiquette::NumeroEtiquetteCours, TXiEtiquetteCours>>
ReferencesArticle(const TypeRelationCoursEtiquette*);

using TXiRelationCoursEtiquette_Base = TXiMrv<TypeRelationCoursEtiquette>;

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  CALVANE_CLASSE(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)

 public:
  static std::unique_ptr<TXiRelationCoursEtiquette> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationCoursEtiquette(TXiCours& ACours, TXiEtiquetteCours& AEtiquettes);

  void DeclarerReferencements() override;

  uint32_t RelationDeCoursEtSemaine(uint32_t ACours, uint32_t ASemaine);
  std::vector<uint32_t> RelationsDeCours(uint32_t ACours);
  std::vector<uint32_t> RelationsDEtiquette(uint32_t AEtiquette);
  std::vector<uint32_t> RelationsDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  uint32_t EtiquetteDeRelation(uint32_t ARelation) const;
  uint32_t EtiquetteDeCoursEtSemaine(uint32_t ACours, uint32_t ASemaine);
  // The label of each week of the set on which the course has one.
  void EtiquettesParSemaine(TVecteurSemaineCardinal& AEtiquettes, uint32_t ACours,
                            const TypeDomaine& ADomaine);
  // True with the label when every week of the set carries one and the same
  // label; an empty set answers false.
  bool EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                 uint32_t& AEtiquette);

 private:
  TXiCours& FCours;
  TXiEtiquetteCours& FEtiquettes;
  TIndex* FIndexCoursEtiquette;
  TIndex* FIndexEtiquetteCours;
  TIndex* FIndexCoursSemaine;
};

}  // namespace calvane
