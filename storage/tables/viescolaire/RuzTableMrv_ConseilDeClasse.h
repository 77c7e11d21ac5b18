#pragma once

// The stored forms of the tables "CONSEILDECLASSE" (class councils) and
// "CONVOCATIONCONSEIL" (the people convened to them). A council created
// outside a read brings its course into the timetable.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t IdentCours = 0;
  double ClotureNotes = 0;
  TColor CouleurConseil = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzConseilDeClasse, (),
                      (Ident, IdentSession, IdentCours, ClotureNotes, CouleurConseil))

struct TypeRuzConvocationConseil {
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  uint32_t IdentConvoque = 0;
  bool EstObligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzConvocationConseil, (),
                      (Ident, IdentConseil, GenreConvoque, IdentConvoque, EstObligatoire))

class TRuzConseilDeClasse : public TRuzXiMrvGenerique<TXiConseilDeClasse, TypeRuzConseilDeClasse> {
  CALVANE_CLASSE(TRuzConseilDeClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

 protected:
  // A created council whose course is out of the timetable (or extracted)
  // puts it back in.
  void ApresModification(uint8_t AModification, uint32_t ANumero) override;
};

class TRuzConvocationConseil
    : public TRuzXiMrvType<TXiConvocationConseil, TypeRuzConvocationConseil> {
  CALVANE_CLASSE(TRuzConvocationConseil, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzConvocationConseil& ARuz, TypeConvocationConseil& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeConvocationConseil& AArticle, TypeRuzConvocationConseil& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  // The table of a convened person's kind; null for a kind out of range.
  TXiClientServeur_* TableConvoque(uint8_t AGenre) const;
};

TRuzConseilDeClasse RuzDeTable(const TXiConseilDeClasse*);

TRuzConvocationConseil RuzDeTable(const TXiConvocationConseil*);

}  // namespace calvane
