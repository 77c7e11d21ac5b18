#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"

namespace calvane {

// What the rights helpers read of a meeting session.
struct TypeSessionRencontreDroits {
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata = 0;
  TDateTime FinPublicationDesiderata = 0;
  bool PublicationPlanning = false;
};

// The data of a loaded base that the rights helpers read beyond the profiles and the rooms:
// precision rights, meeting sessions and meetings, the pupils of a parent, main teachers.
// Main thread only.
class IDonneesDroitsHttp {
 public:
  virtual ~IDonneesDroitsHttp() = default;

  // A live precision right of that kind, for that teacher, on that room or course.
  virtual bool PrecisionDroitExiste(TypeGenrePrecisionDroit AGenre, uint32_t AProfesseur,
                                    TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur) = 0;
  // False when the session row does not exist.
  virtual bool SessionRencontre(uint32_t ASession, TypeSessionRencontreDroits& ADonnees) = 0;
  // The sessions of the meetings of a teacher, or of a pupil.
  virtual std::vector<uint32_t> SessionsRencontresProfesseur(uint32_t AProfesseur) = 0;
  virtual std::vector<uint32_t> SessionsRencontresEleve(uint32_t AEleve) = 0;
  virtual std::vector<uint32_t> ElevesDuResponsable(uint32_t AResponsable) = 0;
  // The teacher is the main teacher of at least one class.
  virtual bool EstProfesseurPrincipal(uint32_t AProfesseur) = 0;
  // The connection mode of the running application (4 the web server).
  virtual int32_t ModeConnexionApplication() = 0;
};

}  // namespace calvane
