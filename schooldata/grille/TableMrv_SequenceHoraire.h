#pragma once

// The sequences of the timetable grid: a code for each sequence number and
// whether it shows on screen and in print.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeSequenceHoraire {
  uint32_t Ident = 0;
  uint32_t Sequence = 0;
  std::string Code;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
BOOST_DESCRIBE_STRUCT(TypeSequenceHoraire, (),
                      (Ident, Sequence, Code, AffichageEcran, AffichageImpression))

class TXiSequenceHoraire : public TXiMrv<TypeSequenceHoraire> {
  CALVANE_CLASSE(TXiSequenceHoraire, TXiMrv<TypeSequenceHoraire>)

 public:
  TXiSequenceHoraire();

  // The row of a sequence number; 0 when none.
  uint32_t TrouverSequenceHoraire(uint32_t ASequence);
  // False and an empty record when the sequence has no row.
  bool LireSequenceHoraire(uint32_t ASequence, TypeSequenceHoraire& ASequenceHoraire);
  // Every row, in sequence order.
  std::vector<TypeSequenceHoraire> ToutesSequencesHoraires();

 private:
  TIndex* FIndexSequence;
};

}  // namespace calvane
