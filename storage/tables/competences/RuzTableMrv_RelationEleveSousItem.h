/*
 * Declares the current and the older stored record of a pupil's sub-item, each with its converting
 * class. Both classes serve the same live table, and the function at the end returns whichever
 * fits the base as a TRuzXi pointer.
 */
#pragma once

// The stored form of the table "RELATIONELEVESOUSITEM": pupils' competence
// sub-items with their assessor. Bases of the school-life product before 22
// had no lock date: it takes the assessment date.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Idents here are stored references, to be translated before they can be used as live numbers.
struct TypeRuzRelationEleveSousItem {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime Date = 0;
  TDateTime DateVerrou = 0;
  // Read together with IdentIndividu, whose meaning depends on it.
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
// Lists what Boost.Describe makes visible; DateVerrou here and its absence below are the sole
// difference between the two lists.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveSousItem, (),
                      (Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
                       IdentNiveauDAcquisition, Date, DateVerrou, GenreIndividu, IdentIndividu))

struct TypeRuzRelationEleveSousItemAvant22 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  // Also supplies the live row's lock date, as this record has none.
  TDateTime Date = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
// Fixed by bases that already exist: adding a field here would describe something their rows do
// not hold.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveSousItemAvant22, (),
                      (Ident, IdentEleve, IdentSousItem, IdentRelationElevePilier,
                       IdentNiveauDAcquisition, Date, GenreIndividu, IdentIndividu))

class TRuzRelationEleveSousItem
    : public TRuzXiMrvType<TXiRelationEleveSousItem, TypeRuzRelationEleveSousItem> {
  CALVANE_CLASSE(TRuzRelationEleveSousItem, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveSousItem& ARuz, TypeRelationEleveSousItem& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEleveSousItem& AArticle, TypeRuzRelationEleveSousItem& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Overrides reading alone; it has no ArticleVersRuz of its own, unlike the current class.
class TRuzRelationEleveSousItemAvant22
    : public TRuzXiMrvTypeAncien<TXiRelationEleveSousItem, TypeRuzRelationEleveSousItemAvant22> {
  CALVANE_CLASSE(TRuzRelationEleveSousItemAvant22, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveSousItemAvant22& ARuz,
                      TypeRelationEleveSousItem& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The unnamed first pointer serves to select the overload by table type; its value is not used.
TRuzXi* InstancierTableStockee(const TXiRelationEleveSousItem*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
