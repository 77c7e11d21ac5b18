/*
 * Defines two stored layouts for the same in-memory table, each with its reflection list and a
 * class that converts it. The layouts are separate structs rather than one derived from the other,
 * because the newer field sits in the middle of the record. A field common to both therefore has
 * to be changed in both structs, both lists and the shared reading code.
 */
#pragma once

// The stored form of the table "RELATIONPERIODENOTATIONCLASSE": the settings
// of each grading period for a class. Bases before 24 had no closure of the
// council's appraisal: it follows the closure of the appraisals.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationPeriodeNotationClasse {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentBulletin = 0;
  // Unsigned 16 bits: 0 to 65535.
  uint16_t Coefficient = 0;
  // A TypeArrondiNote, one byte.
  uint8_t Arrondi = 0;
  bool NoteCloturee = false;
  bool AppCloturee = false;
  // The one field that the layout before 24 lacks; it is placed between the other closures, not at
  // the end.
  bool AppConseilCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS = 0;
  TDateTime DatePublicationReleve = 0;
  TDateTime DatePublicationBulletin = 0;
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie = 0;
};
// The list repeats the fields in the order of their declaration. A field left out would still
// compile but would be invisible to code that walks the record by reflection.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationClasse, (),
                      (Ident, IdentClasse, IdentPeriodeNotation, IdentBulletin, Coefficient,
                       Arrondi, NoteCloturee, AppCloturee, AppConseilCloturee, B2ICloture,
                       DateClotureVS, DatePublicationReleve, DatePublicationBulletin,
                       BulletinPublie, RelevePublie, DateConseilSaisie))

struct TypeRuzRelationPeriodeNotationClasseAvant24_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint32_t IdentBulletin = 0;
  uint16_t Coefficient = 0;
  // The same one-byte form of the rounding as in the current layout, so the shared template copies
  // it without regard to the format.
  uint8_t Arrondi = 0;
  bool NoteCloturee = false;
  // On reading, this flag fills both the closure of the appraisals and that of the council's
  // appraisal.
  bool AppCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS = 0;
  TDateTime DatePublicationReleve = 0;
  TDateTime DatePublicationBulletin = 0;
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie = 0;
};
// AppConseilCloturee is absent here as it is from the struct; naming it would not compile.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationPeriodeNotationClasseAvant24_0_0, (),
                      (Ident, IdentClasse, IdentPeriodeNotation, IdentBulletin, Coefficient,
                       Arrondi, NoteCloturee, AppCloturee, B2ICloture, DateClotureVS,
                       DatePublicationReleve, DatePublicationBulletin, BulletinPublie, RelevePublie,
                       DateConseilSaisie))

class TRuzRelationPeriodeNotationClasse
    : public TRuzXiMrvType<TXiRelationPeriodeNotationClasse, TypeRuzRelationPeriodeNotationClasse> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationPeriodeNotationClasse& ARuz,
                      TypeRelationPeriodeNotationClasse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  // The current format overrides the writing direction too. AMode matters here, since a deletion
  // leaves the record untouched.
  void ArticleVersRuz(const TypeRelationPeriodeNotationClasse& AArticle,
                      TypeRuzRelationPeriodeNotationClasse& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Built on TRuzXiMrvTypeAncien and overriding just the reading: an old record is turned into a
// current row, so the rest of the program works with a single row type.
class TRuzRelationPeriodeNotationClasseAvant24_0_0
    : public TRuzXiMrvTypeAncien<TXiRelationPeriodeNotationClasse,
                                 TypeRuzRelationPeriodeNotationClasseAvant24_0_0> {
  CALVANE_CLASSE(TRuzRelationPeriodeNotationClasseAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationPeriodeNotationClasseAvant24_0_0& ARuz,
                      TypeRelationPeriodeNotationClasse& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiRelationPeriodeNotationClasse*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
