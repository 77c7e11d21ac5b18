/*
 * Ties observations to the individuals they concern through link rows, and finds those rows from
 * either side. An individual is known here by a kind and a number together, as equal numbers under
 * two kinds mean two different people. The lookups from the individual's side therefore take both
 * values, while the one from the observation needs a single number.
 */
#pragma once

// The individuals linked to a kind of school-life observation; the individual is a
// row of the table that its kind designates.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiObservation;

struct TypeRelationObservationIndividu {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
// Boost.Describe sees the members named in this list, so a field added to the struct stays
// invisible to reflection until it is added here too.
BOOST_DESCRIBE_STRUCT(TypeRelationObservationIndividu, (),
                      (Ident, NumeroObservation, GenreIndividu, NumeroIndividu))

class TXiRelationObservationIndividu : public TXiMrv<TypeRelationObservationIndividu> {
  CALVANE_CLASSE(TXiRelationObservationIndividu, TXiMrv<TypeRelationObservationIndividu>)

 public:
  static std::unique_ptr<TXiRelationObservationIndividu> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationObservationIndividu(TXiObservation& AObservations);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDObservation(uint32_t ANumeroObservation);
  std::vector<uint32_t> NumerosDIndividu(uint32_t ANumeroIndividu,
                                         TypeGenreIndividuAuteur AGenreIndividu);
  // By observation number.
  std::vector<uint32_t> ObservationsDIndividu(uint32_t ANumeroIndividu,
                                              TypeGenreIndividuAuteur AGenreIndividu);

 private:
  // Held by reference, so the observations table must outlive this one.
  TXiObservation& FObservations;
  TIndex* FIndexIndividu;
  TIndex* FIndexObservation;
};

}  // namespace calvane
