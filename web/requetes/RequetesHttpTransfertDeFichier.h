#pragma once

#include "web/requetes/RequeteHttpConsultationWeb.h"

namespace calvane {

// "AnnonceTransfertDeFichier": keeps the announced file's name ("NomFichier") in the session;
// while it is not empty the session runs nothing else until the confirmation.
class TRequeteHttpAnnonceTransfertDeFichier : public TRequeteHttpConsultationWeb {
  CALVANE_CLASSE(TRequeteHttpAnnonceTransfertDeFichier, TRequeteHttpConsultationWeb)

 public:
  using TRequeteHttpConsultationWeb::TRequeteHttpConsultationWeb;
  void Traiter(TParametresHttpConsultation& AParametres) override;
};

// "ConfirmationTransfertDeFichier": nothing to do; the session ends the announcement after it.
class TRequeteHttpConfirmationTransfertDeFichier : public TRequeteHttpConsultationWeb {
  CALVANE_CLASSE(TRequeteHttpConfirmationTransfertDeFichier, TRequeteHttpConsultationWeb)

 public:
  using TRequeteHttpConsultationWeb::TRequeteHttpConsultationWeb;
  void Traiter(TParametresHttpConsultation&) override {}
};

}  // namespace calvane
