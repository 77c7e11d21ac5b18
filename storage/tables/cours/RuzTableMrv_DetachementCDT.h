/*
 * Describes two stored records for the same in-memory table, TXiDetachementCDT, and the class that
 * handles each. The current record relies on a generic conversion, while the older one needs its
 * own RuzVersArticle; InstancierTableStockee decides between them when the table is added to the
 * base.
 */
#pragma once

// The stored form of the table "DETACHEMENTCDT": detached homework-book
// lessons. Bases before 24.0.5.0 did not store the roll-call weeks.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzDetachementCDT {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineA;
  TypeDomaine DomaineDetachement;
  uint32_t IdentMatiere = 0;
  // This set and the next are the whole difference from the older record.
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
// A new member has to be added to this list too: one that is missing here raises no build error,
// yet code working from the description does not see it.
BOOST_DESCRIBE_STRUCT(TypeRuzDetachementCDT, (),
                      (Ident, Place, Duree, Periode, DomaineDetachement, IdentMatiere, DomaineAppel,
                       DomaineAppelSaisieProf))

struct TypeRuzDetachementCDTAvant2405 {
  // Must keep matching what older bases contain, so new fields go to TypeRuzDetachementCDT only.
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineA;
  TypeDomaine DomaineDetachement;
  uint32_t IdentMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDetachementCDTAvant2405, (),
                      (Ident, Place, Duree, Periode, DomaineDetachement, IdentMatiere))

class TRuzDetachementCDT : public TRuzXiMrvGenerique<TXiDetachementCDT, TypeRuzDetachementCDT> {
  CALVANE_CLASSE(TRuzDetachementCDT, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzDetachementCDTAvant2405
    : public TRuzXiMrvTypeAncien<TXiDetachementCDT, TypeRuzDetachementCDTAvant2405> {
  CALVANE_CLASSE(TRuzDetachementCDTAvant2405, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Written by hand because the row has two week sets for which this record has no counterpart.
  void RuzVersArticle(const TypeRuzDetachementCDTAvant2405& ARuz, TypeDetachementCDT& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiDetachementCDT*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
