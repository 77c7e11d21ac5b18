/*
 * Describes three generations of the pupil's orientation line as records built on one shared list
 * of fields, each with a table class that converts it to the same in-memory row. The current class
 * converts both ways, while the two older ones declare reading only. The instantiation function
 * chooses among them, so callers handle a single row type.
 */
#pragma once

// The stored forms of the orientation choices ("ORIENTATION", whose empty table
// is filled from "Orientations.xml", see LiaisonOrientations.h) and of the
// pupils' orientation lines ("ORIENTATIONELEVE"), with the readers of bases
// before the detailed opinion (22) and before the parents' answer (23). The
// choices are stored as their rows stand.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Twelve fields common to the three records. A field added here enters the old layouts too, so one
// that is new to the current form belongs in TypeRuzOrientationEleve itself. A line comment inside
// the macro would swallow the lines joined after it.
#define CALVANE_CHAMPS_RUZ_ORIENTATION_ELEVE         \
  uint32_t Ident = 0;                                \
  uint32_t IdentEleve = 0;                           \
  TypeGenreOrientation GenreOrientation = CO_Aucune; \
  uint32_t Ordre = 0;                                \
  uint32_t IdentOrientation = 0;                     \
  uint32_t IdentSpecialite = 0;                      \
  uint32_t IdentEtablissement = 0;                   \
  uint32_t IdentOption = 0;                          \
  std::string Commentaire;                           \
  uint32_t IdentZone = 0;                            \
  TypeAvisOrientation AvisConseil = AVO_Aucun;       \
  TypeOrigineSaisieOrientation OrigineSaisie = OSO_Aucune;

// Names the same fields in the same order for the descriptions below. It ends without a comma so
// that it can stand alone or be followed by further names.
#define CALVANE_NOMS_RUZ_ORIENTATION_ELEVE                                       \
  Ident, IdentEleve, GenreOrientation, Ordre, IdentOrientation, IdentSpecialite, \
      IdentEtablissement, IdentOption, Commentaire, IdentZone, AvisConseil, OrigineSaisie

struct TypeRuzOrientationEleve {
  // The shared fields come first, and each later form adds its own after them.
  CALVANE_CHAMPS_RUZ_ORIENTATION_ELEVE
  std::string AvisDetaille;
  TypeReponseParent AcceptationDesParents = TRP_Aucune;
};
// Boost.Describe knows only the members listed here: a field declared in the struct but missing
// from the list stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzOrientationEleve, (),
                      (CALVANE_NOMS_RUZ_ORIENTATION_ELEVE, AvisDetaille, AcceptationDesParents))

struct TypeRuzOrientationEleveMrvAvant23_0_0 {
  // Has the detailed opinion but no parents' answer; the reader supplies TRP_Aucune for it.
  CALVANE_CHAMPS_RUZ_ORIENTATION_ELEVE
  std::string AvisDetaille;
};
BOOST_DESCRIBE_STRUCT(TypeRuzOrientationEleveMrvAvant23_0_0, (),
                      (CALVANE_NOMS_RUZ_ORIENTATION_ELEVE, AvisDetaille))

struct TypeRuzOrientationEleveAvant22_0_0 {
  // The shared fields are the whole record.
  CALVANE_CHAMPS_RUZ_ORIENTATION_ELEVE
};
BOOST_DESCRIBE_STRUCT(TypeRuzOrientationEleveAvant22_0_0, (), (CALVANE_NOMS_RUZ_ORIENTATION_ELEVE))

#undef CALVANE_CHAMPS_RUZ_ORIENTATION_ELEVE
#undef CALVANE_NOMS_RUZ_ORIENTATION_ELEVE

class TRuzOrientationEleve : public TRuzXiMrvType<TXiOrientationEleve, TypeRuzOrientationEleve> {
  CALVANE_CLASSE(TRuzOrientationEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // Fills the row from the record, turning identifiers into row numbers; on a deletion it returns
  // at once.
  void RuzVersArticle(const TypeRuzOrientationEleve& ARuz, TypeOrientationEleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  // The reverse conversion, with the same early return on a deletion. ANumero is not used.
  void ArticleVersRuz(const TypeOrientationEleve& AArticle, TypeRuzOrientationEleve& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Serves bases from 22 up to, but not including, 23.
class TRuzOrientationEleveMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiOrientationEleve, TypeRuzOrientationEleveMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzOrientationEleveMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Sets the parents' answer to none after the common copy.
  void RuzVersArticle(const TypeRuzOrientationEleveMrvAvant23_0_0& ARuz,
                      TypeOrientationEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Serves bases below 22.
class TRuzOrientationEleveCvlAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiOrientationEleve, TypeRuzOrientationEleveAvant22_0_0> {
  CALVANE_CLASSE(TRuzOrientationEleveCvlAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Clears the detailed opinion and sets the parents' answer to none after the common copy.
  void RuzVersArticle(const TypeRuzOrientationEleveAvant22_0_0& ARuz,
                      TypeOrientationEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiOrientationEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
