#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiExecutionQCM;
class TXiQCM;

// The quiz-run formatter of the base: it holds the quizzes and their runs and offers no text of its
// own.
class TRequetesVisuExecutionQCM : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuExecutionQCM, TRequetesVisu)

 public:
  TRequetesVisuExecutionQCM(TXiQCM& AQCM, TXiExecutionQCM& AExecutions)
      : FQCM(AQCM), FExecutions(AExecutions) {}

 private:
  [[maybe_unused]] TXiQCM& FQCM;
  [[maybe_unused]] TXiExecutionQCM& FExecutions;
};

}  // namespace calvane
