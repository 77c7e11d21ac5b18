#pragma once

// The people convened to a class council: its president, pupils, parents
// and other staff. A council has one president convocation at most.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiConseilDeClasse;

enum TypeGenreConvocationConseil : uint8_t {
  GCC_President,
  GCC_Eleve,
  GCC_Responsable,
  GCC_AutrePersonnel
};
BOOST_DESCRIBE_ENUM(TypeGenreConvocationConseil, GCC_President, GCC_Eleve, GCC_Responsable,
                    GCC_AutrePersonnel)

struct TypeConvocationConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  uint32_t NumeroConvoque = 0;
  bool EstObligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeConvocationConseil, (),
                      (Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire))

class TXiConvocationConseil : public TXiMrv<TypeConvocationConseil> {
  CALVANE_CLASSE(TXiConvocationConseil, TXiMrv<TypeConvocationConseil>)

 public:
  static std::unique_ptr<TXiConvocationConseil> CreerDansBase(TBaseXi& ABase);
  explicit TXiConvocationConseil(TXiConseilDeClasse& AConseils);

  void DeclarerReferencements() override;
  // A president convocation is unique in its council; the others are not.
  int32_t PredicatConseil(const TypeConvocationConseil& AConvocation) const {
    return AConvocation.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
  }

  // The convocation of the person in the role to the council; 0 when none.
  uint32_t ChercherConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque,
                               uint32_t AConseil);
  bool TrouverConvocation(TypeGenreConvocationConseil AGenre, uint32_t AConvoque, uint32_t AConseil,
                          uint32_t& AConvocation);
  // By role.
  std::vector<uint32_t> ConvocationsDeConseil(uint32_t AConseil);
  std::vector<uint32_t> ConvocationsDeConseilParGenre(uint32_t AConseil,
                                                      TypeGenreConvocationConseil AGenre);
  // The people of those convocations, in the same order.
  std::vector<uint32_t> ConvoquesDeConseil(uint32_t AConseil, TypeGenreConvocationConseil AGenre);
  // All councils.
  std::vector<uint32_t> ConvocationsDePersonne(uint32_t AConvoque,
                                               TypeGenreConvocationConseil AGenre);
  // Only to councils of the session; convocations of unreadable councils are left out.
  std::vector<uint32_t> ConvocationsDePersonneDansSession(uint32_t ASession, uint32_t AConvoque,
                                                          TypeGenreConvocationConseil AGenre);

 private:
  TXiConseilDeClasse& FConseils;
  TIndex* FIndexConvoque;
  TIndex* FIndexConseil;
};

}  // namespace calvane
