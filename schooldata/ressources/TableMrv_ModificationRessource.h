#pragma once

// Per resource and per school week, the date and time of the last change of
// that resource's timetable, as built or as updated week by week.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeGenreModificationRessource : uint8_t { gmrZav, gmrZavActualise };
BOOST_DESCRIBE_ENUM(TypeGenreModificationRessource, gmrZav, gmrZavActualise)

// Weeks 1 to 52 at positions 0 to 51; 0 when never changed.
using TypeDatesParSemaine = std::array<TDateTime, 52>;

struct TypeModificationRessource {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = ProfesseurEx;
  uint32_t NumeroRessource = 0;
  TypeGenreModificationRessource GenreModification = gmrZav;
  TypeDatesParSemaine DatesModification{};
};
BOOST_DESCRIBE_STRUCT(TypeModificationRessource, (),
                      (Ident, GenreRessourceEx, NumeroRessource, GenreModification,
                       DatesModification))

class TXiModificationRessource : public TXiMrv<TypeModificationRessource> {
  CALVANE_CLASSE(TXiModificationRessource, TXiMrv<TypeModificationRessource>)

 public:
  TXiModificationRessource();

  void DeclarerReferencements() override {
    DeclarerReferencementParGenre<TypeGenreRessourceEx>(false, false, "GenreRessourceEx",
                                                        "NumeroRessource");
  }

  // 0 when that resource's timetable has no row of that kind.
  uint32_t ModificationDeRessource(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                   TypeGenreModificationRessource AModification) {
    TypeModificationRessource cle;
    cle.GenreRessourceEx = AGenre;
    cle.NumeroRessource = ARessource;
    cle.GenreModification = AModification;
    return FIndexRessource->ChercherNumero(cle, 3);
  }
  // Both kinds of modification.
  std::vector<uint32_t> ModificationsDeRessource(uint32_t ARessource, TypeGenreRessourceEx AGenre) {
    TypeModificationRessource cle;
    cle.GenreRessourceEx = AGenre;
    cle.NumeroRessource = ARessource;
    return FIndexNumero->NumerosPourCle(cle, 2);
  }

  // The top bit of a kind is ignored; a kind without a match gives
  // Professeur, resp. InvalideEx.
  static TypeGenreRessource GenreRessourceDeGenreEx(uint8_t AGenre);
  static TypeGenreRessourceEx GenreExDeGenreRessource(uint8_t AGenre);

 private:
  TIndex* FIndexRessource;
  TIndex* FIndexNumero;
};

}  // namespace calvane
