#pragma once

// Detached homework-book lessons: what a lesson of the timetable was when it
// disappeared, kept so that its homework-book entries are not lost.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TCatalogueTablesMrv;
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

class TXiDetachementCDT : public TXiMrv<TypeDetachementCDT> {
  CALVANE_CLASSE(TXiDetachementCDT, TXiMrv<TypeDetachementCDT>)

 public:
  explicit TXiDetachementCDT(TXiMatiere& AMatieres);

  void DeclarerReferencements() override;

  TIndex* IndexMatierePlace() const { return FIndexMatierePlace; }

 private:
  TXiMatiere& FMatieres;
  TIndex* FIndexMatierePlace;
};

void EnregistrerTableMrv_DetachementCDT(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
