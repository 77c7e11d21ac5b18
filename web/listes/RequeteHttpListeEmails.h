#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeEmails": the school's address, then the recipients a user may write to, by space: in
// the teachers' space the teachers, pupils or guardians of a class or group he teaches (or the
// whole teaching staff), in the parents' space the teachers and the staff of the pupil the
// family follows, in the staff space the guardians of a class or group linked to the staff
// member. A class or group outside the user's own, or a pupil the family does not follow, is
// refused with the rights message. No state; main thread only.
class TRequeteHttpListeEmails : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeEmails, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeEmails(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // Refuses a class or group named by "Ressource" that the user may not see; another kind
  // passes.
  void ControlerRessource(const TParametresHttpConsultation& AParametres) const;
  void ProfesseursDEleve(const TNoeudXml& AReponse, uint32_t AEleve) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
