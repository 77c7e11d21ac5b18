#pragma once

#include <cstdint>
#include <string>

#include "sessions/securite/ControleSecurite.h"

namespace calvane {

class TBaseXi;

// Beside the write-right control, which looks at the kind of write only: every row that the
// write names (services, assessments, lessons, classes, groups, pupils, a pupil's absences and
// lateness, quiz runs, news items, internships) is one the user
// reaches (see TPorteeSaisie), or the write is refused before anything is forwarded, with the
// request and the kind of row refused in the message. A row that does not decipher or that
// the base lacks names nothing and is left to the data server, which reads rows the same way.
// The repeat of a waiting write carries no entry and is not looked at.
class TControleSecuriteContenuSaisie : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteContenuSaisie, TControleSecurite)

 public:
  // ABaseXi is the school base whose tables hold the rows; it outlives the control.
  TControleSecuriteContenuSaisie(IBaseScolaireEspaces* ABase, TBaseXi& ABaseXi,
                                 std::string ANomRequete);
  void Controler(TParametresHttpConsultation& AParametres) override;

 private:
  TBaseXi& FBaseXi;
  std::string FNomRequete;
};

}  // namespace calvane
