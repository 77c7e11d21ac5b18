// The HTTP server program: chooses its application from the command line and runs it.

#include <exception>
#include <iostream>

#include "application/administration/CodeSortieApplication.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/programme/FabriqueApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/SignauxArret.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "shared/systeme/ServiceNTQuelm.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "timetable/traces/TracesCalculateurProcessus.h"
#include "timetable/valeurs/ReserveVI.h"

int main() {
  using namespace calvane;
  EnregistrerUnitesServeur();
  EnregistrerDonneesScolaires();
  EnregistrerStockageScolaire();
  const TTracesCalculateurProcessus tracesCalculateur;
  // Freed before the tracer, so that its count can still be traced.
  const TReservesCalculateurProcessus reservesCalculateur;
  TBouclePrincipale boucle;
  TApplicationQuelm* application = nullptr;
  try {
    application = &FabriquerApplication(&boucle);
  } catch (const std::exception& erreur) {
    std::cerr << erreur.what() << std::endl;
    return KSortieEchec;
  }
  {
    // SIGTERM and Ctrl-C end the main loop; the stop and free steps then run as usual.
    TInterceptionSignauxArret signaux([&boucle] { boucle.Quitter(); });
    application->Run();
  }
  const auto* code = dynamic_cast<const TCodeSortieApplication*>(application);
  const int sortie = code ? code->CodeSortie() : 0;
  TSingletonServiceNTQuelm::SignalerFinApplicationAuServiceControlManager();
  TInstanceApplicationQuelm::Finaliser();
  TSingletonServiceNTQuelm::Finaliser();
  return sortie;
}
