#pragma once

#include <string>

#include "application/modele/ApplicationQuelm.h"
#include "application/programme/CodeSortieApplication.h"

namespace calvane {

// An application that only tells something and ends: its start writes the title and the text
// on the standard error (the console program's message box) and ends the run with a non-zero
// exit code.
class TApplicationMinAffichageMessage : public TApplicationQuelm, public TCodeSortieApplication {
  CALVANE_CLASSE(TApplicationMinAffichageMessage, TApplicationQuelm)

 public:
  TApplicationMinAffichageMessage(TBouclePrincipale* ABoucle, std::string ATexte,
                                  std::string ATitre);

  void Demarrer() override;

  const std::string& Texte() const { return FTexte; }
  const std::string& Titre() const { return FTitre; }

 private:
  std::string FTexte;
  std::string FTitre;
};

}  // namespace calvane
