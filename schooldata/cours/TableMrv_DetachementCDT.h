#pragma once

// Detached homework-book lessons: what a lesson of the timetable was when it
// disappeared, kept so that its homework-book entries are not lost.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXi;
class TXiMatiere;

struct TypeDetachementCDT {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineA;
  TypeDomaine DomaineDetachement;
  uint32_t NumeroMatiere = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
BOOST_DESCRIBE_STRUCT(TypeDetachementCDT, (),
                      (Ident, Place, Duree, Periode, DomaineDetachement, NumeroMatiere,
                       DomaineAppel, DomaineAppelSaisieProf))
TReferences<TReference<&TypeDetachementCDT::NumeroMatiere, TXiMatiere>> ReferencesArticle(
    const TypeDetachementCDT*);

class TXiDetachementCDT : public TXiMrv<TypeDetachementCDT> {
  CALVANE_CLASSE(TXiDetachementCDT, TXiMrv<TypeDetachementCDT>)

 public:
  static std::unique_ptr<TXiDetachementCDT> CreerDansBase(TBaseXi& ABase);
  explicit TXiDetachementCDT(TXiMatiere& AMatieres);

  void DeclarerReferencements() override;

  TIndex* IndexMatierePlace() const { return FIndexMatierePlace; }

  // The subject's detached lessons, by place.
  std::vector<uint32_t> DetachementsDeMatiere(uint32_t AMatiere);
  // 0, or the empty week set, for a missing lesson.
  uint32_t NumeroMatiere(uint32_t ADetachement) const;
  uint32_t Place(uint32_t ADetachement) const;
  TypeDomaine DomaineDetachement(uint32_t ADetachement) const;
  // The weeks of its roll calls, and of those the teacher entered.
  void DomainesAppel(uint32_t ADetachement, TypeDomaine& ADomaineAppel,
                     TypeDomaine& ADomaineAppelSaisieProf) const;

 private:
  TXiMatiere& FMatieres;
  TIndex* FIndexMatierePlace;
};

}  // namespace calvane
