#pragma once

#include <string>

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ExportQCM": the quiz as a quiz XML file without the publishers' questions, offered once
// through the session's one-time link ("url", with "filtrees" the count of questions left
// out). An unknown quiz still gives a download, empty. No state; main thread only.
class TRequeteHttpExportQCM : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpExportQCM, TRequeteHttpConsultation)

 public:
  TRequeteHttpExportQCM(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  // The file's name: the title as it is stored (or "fichier" without one), then ".xml".
  static std::string NomFichier(const std::string& ATitre);

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
