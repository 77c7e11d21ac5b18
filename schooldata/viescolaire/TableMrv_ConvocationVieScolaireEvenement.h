#pragma once

// The school-life events a convocation answers: a lateness, an absence, an
// observation, a punishment or a behaviour.

#include <boost/describe.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiConvocationVieScolaire;

enum TypeGenreConvocationVieScolaire : uint8_t {
  CVS_Retard,
  CVS_Absence,
  CVS_Observation,
  CVS_Punition,
  CVS_Comportement
};
BOOST_DESCRIBE_ENUM(TypeGenreConvocationVieScolaire, CVS_Retard, CVS_Absence, CVS_Observation,
                    CVS_Punition, CVS_Comportement)

struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeConvocationVieScolaireEvenement, (),
                      (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))

// Declares on a table the reference from its event number field to the row of the table its
// event kind field selects, by row number.
template <class T>
void DeclarerReferencementGenreConvocationVS(TXiClientServeur<T>& ATable, std::string_view ANumero,
                                             std::string_view AGenre, bool AZeroAccepte) {
  ATable.template DeclarerReferencementParGenre<TypeGenreConvocationVieScolaire>(
      false, AZeroAccepte, AGenre, ANumero);
}

class TXiConvocationVieScolaireEvenement : public TXiMrv<TypeConvocationVieScolaireEvenement> {
  CALVANE_CLASSE(TXiConvocationVieScolaireEvenement, TXiMrv<TypeConvocationVieScolaireEvenement>)

 public:
  static std::unique_ptr<TXiConvocationVieScolaireEvenement> CreerDansBase(TBaseXi& ABase);
  // Keeps the convocations for its whole life.
  explicit TXiConvocationVieScolaireEvenement(TXiConvocationVieScolaire& AConvocations);

  void DeclarerReferencements() override;

  // By kind.
  std::vector<uint32_t> EvenementsDeConvocation(uint32_t AConvocation);
  // The convocation events that point to that event.
  std::vector<uint32_t> EvenementsDEvenement(uint32_t AEvenement,
                                             TypeGenreConvocationVieScolaire AGenre);

 private:
  TXiConvocationVieScolaire& FConvocations;
  TIndex* FIndexConvocation;
  TIndex* FIndexEvenement;
};

}  // namespace calvane
