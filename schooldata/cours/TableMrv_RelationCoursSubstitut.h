#pragma once

// Links of a substitute course to the normal course it stands in for, in some
// weeks: a replacement, a cancelled course, a permanence or the history of a
// changed course.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCours;

struct TypeRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t NumeroCoursNormal = 0;
  uint32_t NumeroCoursSubstitut = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoursSubstitut, (),
                      (Ident, NumeroCoursNormal, NumeroCoursSubstitut, Domaine))
TReferences<TReference<&TypeRelationCoursSubstitut::NumeroCoursNormal, TXiCours>,
            TReference<&TypeRelationCoursSubstitut::NumeroCoursSubstitut, TXiCours>>
ReferencesArticle(const TypeRelationCoursSubstitut*);

using TXiRelationCoursSubstitut_Base = TXiMrv<TypeRelationCoursSubstitut>;

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  CALVANE_CLASSE(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)

 public:
  static std::unique_ptr<TXiRelationCoursSubstitut> CreerDansBase(TBaseXi& ABase);
  // Keeps the course table for its whole life.
  explicit TXiRelationCoursSubstitut(TXiCours& ACours);
  void DeclarerReferencements() override;

  // 0 when the two courses are not linked.
  uint32_t RelationDeSubstitution(uint32_t ANormal, uint32_t ASubstitut);
  TypeDomaine DomaineDeSubstitution(uint32_t ANormal, uint32_t ASubstitut) {
    return DomaineDeRelationSubstitut(RelationDeSubstitution(ANormal, ASubstitut));
  }
  TypeDomaine DomaineDeRelationSubstitut(uint32_t ARelation) const;

  // By substitute course.
  std::vector<uint32_t> RelationsDeCoursNormal(uint32_t ANormal);
  // By normal course.
  std::vector<uint32_t> RelationsDeCoursSubstitut(uint32_t ASubstitut);
  std::vector<uint32_t> SubstitutsDeCours(uint32_t ANormal);
  std::vector<uint32_t> CoursNormauxDeSubstitut(uint32_t ASubstitut);
  std::vector<uint32_t> RelationsDeCoursNormalDansDomaine(uint32_t ANormal,
                                                          const TypeDomaine& ADomaine);
  std::vector<uint32_t> SubstitutsDeCoursDansDomaine(uint32_t ANormal, const TypeDomaine& ADomaine);
  // The first normal course it stands in for; 0 when none.
  uint32_t CoursNormalDeSubstitut(uint32_t ASubstitut);
  // A replacement course that stands in for no normal course.
  bool EstRemplacementOrphelin(uint32_t ACours);
  // The union of the weeks in which the course stands in for another.
  TypeDomaine DomaineSubstitue(uint32_t ASubstitut);
  TypeEnsembleCardinal TousLesSubstituts();
  // A normal course replaced that week by a historical course.
  bool EstSubstitueHistoriqueEnSemaine(uint32_t ACours, int32_t ASemaine);

 private:
  TXiCours& FCours;
  TIndex* FParNormal;
  TIndex* FParSubstitut;
};

// For each of the five kinds, the two lists hold the same numbers once sorted.
bool MemesListesParGenre(const TypeTableauNumerosRessourcesParGenre& AListesA,
                         const TypeTableauNumerosRessourcesParGenre& AListesB);

}  // namespace calvane
