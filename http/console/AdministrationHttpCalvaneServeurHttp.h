#pragma once

#include <functional>
#include <string>

#include "http/console/AdministrationADistanceHttp.h"

namespace calvane {

// The product's console host: the console services, the rich clients' parameter files, and a
// second listener (port 80 by default, a setting) answering the redirection page of moved
// spaces. A listener that cannot bind is written to the "Exceptions" journal; the console runs
// on.
class TAdministrationHttpCalvaneServeurHttp : public TAdministrationADistanceHttp {
 public:
  // Tells a stop of the console: journals it (category "HIST", kind 2) and forwards it to the
  // connected administration programs.
  using TypeSignalementArret =
      std::function<void(const std::string& AMessage, const std::string& ADetail)>;

  TAdministrationHttpCalvaneServeurHttp(
      TBouclePrincipale* ABoucle, std::string ARacineServeur, TypeSignalementArret ASignalement,
      std::string ACheminLogConsoleTracesICS, std::string ACheminLogConsoleTraces,
      std::string ACheminLogConsoleEvenements, std::string ANomWsdl, std::string ANomRessourceWsdl,
      TRef<IListeFournisseurLogStatistiques> AListeFournisseursLog,
      TRef<IDeclarationFichiersConsole> ADeclarationFichiers,
      TRef<IPersistanceParametresApplicatif> AParametres, std::string APortRedirection = "80");
  ~TAdministrationHttpCalvaneServeurHttp() override;

  void Start(bool ARpcLitteral, const std::string& APortDefaut,
             const std::string& APortCommandeLigne = {}) override;
  void Stop() override;

  TServeurConnexionHttp* ServeurRedirection() const { return FServeurHebergementRedirection.get(); }
  // The publication service, which lives above the console, registered with the others at
  // each start.
  void SetEnregistrementPublication(void (*AEnregistrer)(TInvocateurSoap&)) {
    FEnregistrerPublication = AEnregistrer;
  }

 protected:
  void CreerTraitements() override;
  void EnregistrerServices(uint32_t AOptionsInvocation) override;
  void SignalerArret(const std::string& AMessage, const std::string& ADetail) override;

 private:
  TypeSignalementArret FSignalement;
  std::string FPortRedirection;
  TRef<TAiguilleurHttp> FAiguilleurHebergementRedirection;
  TRef<TServeurConnexionHttp> FServeurHebergementRedirection;
  void (*FEnregistrerPublication)(TInvocateurSoap&) = nullptr;
};

// Adds the WSDL of the console's services, written from their tables, to the program's
// resources under that name (UTF-8 with its byte order mark); AEnregistrerPublication adds the
// publication service.
void EnregistrerRessourceWsdlConsole(const std::string& ANomRessource,
                                     void (*AEnregistrerPublication)(TInvocateurSoap&) = nullptr);

}  // namespace calvane
