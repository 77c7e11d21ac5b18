#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeCDTPourRattachement": the connected teacher's homework-book entries that no course holds
// any more, over every week, each with its audience, its date when its slot lies in the week
// grid, its first week, its lesson contents and its count of homework, for him to attach one to
// a course again. No state between calls; main thread only.
class TRequeteHttpListeCDTPourRattachement : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeCDTPourRattachement, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeCDTPourRattachement(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
