#pragma once

// The stored form of the table "ABSENCERESSOURCE": absences of teachers,
// groups, classes, class parts and rooms. The absent resource is named by its
// kind and its Ident in the table of that kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAbsenceRessource {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t IdentMotif = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t IdentRessource = 0;
  std::string MemoAbsence;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAbsenceRessource, (),
                      (Ident, PlaceDebut, PlaceFin, IdentMotif, GenreRessource, IdentRessource,
                       MemoAbsence))

class TRuzAbsenceRessource : public TRuzXiMrvType<TXiAbsenceRessource, TypeRuzAbsenceRessource> {
  CALVANE_CLASSE(TRuzAbsenceRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAbsenceRessource& ARuz, TypeAbsenceRessource& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAbsenceRessource& AArticle, TypeRuzAbsenceRessource& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  // The table of a resource kind; null for a kind outside the enumeration or
  // without a table in the base.
  TXiClientServeur_* TableDeRessource(TypeGenreRessource AGenre) const;
  TXiClientServeur_* Motifs() const;
  // Records "Ressource inexistante" under the row's parent error.
  void SignalerRessourceInexistante(bool ALecture, TRef<IErreur>& AErreur) const;
};

// Declares the resource texts of the stored resource absences.
void EnregistrerRuzTableMrv_AbsenceRessource();

TRuzAbsenceRessource RuzDeTable(const TXiAbsenceRessource*);

}  // namespace calvane
