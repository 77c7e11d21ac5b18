#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiQCM;
class TXiQCMEditeur;

// The quiz formatter of the base: it holds the quizzes, their publishers and the teacher and staff
// formatters and offers no text of its own.
class TRequetesVisuQCM : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuQCM, TRequetesVisu)

 public:
  TRequetesVisuQCM(TXiQCM& AQCM, const TRequetesVisuProfesseur& AProfesseurs,
                   const TRequetesVisuPersonnel& APersonnels, TXiQCMEditeur& AEditeurs)
      : FQCM(AQCM), FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FEditeurs(AEditeurs) {}

 private:
  [[maybe_unused]] TXiQCM& FQCM;
  [[maybe_unused]] const TRequetesVisuProfesseur& FProfesseurs;
  [[maybe_unused]] const TRequetesVisuPersonnel& FPersonnels;
  [[maybe_unused]] TXiQCMEditeur& FEditeurs;
};

}  // namespace calvane
