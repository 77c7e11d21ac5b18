#pragma once

#include <cstdint>
#include <vector>

#include "web/droits/I_DonneesDroitsHttp.h"

namespace calvane {

class TBaseXiMrv;

// What the rights helpers read of a loaded school base beyond the profiles and the rooms: the
// precision rights granted to a teacher, the meeting sessions and the sessions in which a
// teacher or a pupil has meetings, the pupils of a responsible person, the main teachers. A
// missing table answers as a missing row. Main thread only.
class TDonneesDroitsHttpBase : public IDonneesDroitsHttp {
 public:
  explicit TDonneesDroitsHttpBase(TBaseXiMrv& ABaseXi) : FBaseXi(ABaseXi) {}

  bool PrecisionDroitExiste(TypeGenrePrecisionDroit AGenre, uint32_t AProfesseur,
                            TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur) override;
  bool SessionRencontre(uint32_t ASession, TypeSessionRencontreDroits& ADonnees) override;
  std::vector<uint32_t> SessionsRencontresProfesseur(uint32_t AProfesseur) override;
  std::vector<uint32_t> SessionsRencontresEleve(uint32_t AEleve) override;
  std::vector<uint32_t> ElevesDuResponsable(uint32_t AResponsable) override;
  bool EstProfesseurPrincipal(uint32_t AProfesseur) override;
  // The web server's own mode.
  int32_t ModeConnexionApplication() override { return 4; }

 private:
  TBaseXiMrv& FBaseXi;
};

}  // namespace calvane
