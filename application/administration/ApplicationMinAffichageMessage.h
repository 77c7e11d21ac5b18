#pragma once

#include <memory>
#include <string>

#include "application/modele/ApplicationQuelm.h"
#include "application/administration/CodeSortieApplication.h"

namespace calvane {

// An application that only tells one message (on the standard error and in the system
// journal, since a daemon has no window) and ends with a failure, so that no caller takes the
// run for a served one.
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

// The message application when the server was started outside the service table and the
// product's option autoriserlancementserveursansservicent is off; false otherwise (the server
// runs).
bool ChoisirApplicationMessage(TBouclePrincipale* ABoucle,
                               std::unique_ptr<TApplicationQuelm>& AApplication);

void EnregistrerApplicationMinAffichageMessage();

}  // namespace calvane
