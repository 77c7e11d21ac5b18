#pragma once

#include <vector>

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageListeOrientations": the next choice of the family's orientation wishes, by the kind of
// the "Ressource" chosen: a level's orientations, an orientation's specialities, a speciality's
// options, and where there is nothing more to choose the establishments that offer it, each
// with its department, town and first modern languages. No state; main thread only.
class TRequeteHttpListeOrientations : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeOrientations, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeOrientations(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  void AjouterEtablissements(const TNoeudXml& AReponse, const char* ALibelle,
                             const std::vector<uint32_t>& AEtablissements) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
