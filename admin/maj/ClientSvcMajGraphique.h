#pragma once

#include <functional>
#include <string>

#include "shared/application/I_ClientBasNiveauSvcMaj.h"
#include "shared/maj/I_ClientSvcMaj.h"

namespace calvane {

// The HTML page received instead of a version, shown in its dialog.
using TypeAfficherMessageHtml =
    std::function<void(const std::string& ATitre, const std::string& AExplication,
                       const std::string& AMessageErreur, const std::string& AHtml)>;

// The update client of this program's screens: the simple operations go to the low-level
// client, the search and installation ask the administrator and report through the program's
// messages. Nothing is asked or shown while the program ends.
class TClientSvcMajGraphique : public TObjetInterfacable, public virtual IClientSvcMaj {
  CALVANE_CLASSE(TClientSvcMajGraphique, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientSvcMaj, ISourceJournalEvenements)

 public:
  TClientSvcMajGraphique(TRef<IClientBasNiveauSvcMaj> AClient, bool AAvertissementMotDePasseSPR);

  bool EstConnecte() override { return FClient->EstConnecte(); }
  bool ServiceTelechargementAccessible() override {
    return FClient->ServiceTelechargementAccessible();
  }
  TypeParamClientSvcMaj GetParam() override { return FClient->GetParam(); }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FClient->SetParam(AParam); }
  TRef<IInformationApplication> GetInformationApplication() override {
    return FClient->GetInformationApplication();
  }
  TypeVersion GetMeilleureVersion() override { return FClient->GetMeilleureVersion(); }
  void Demarrer() override { FClient->Demarrer(); }
  void Connecter() override { FClient->Connecter(); }
  void MettreAJourSelonOptions() override { RechercherMiseAJour(); }
  TDocumentXml GetJournalEvenements(const std::string& ACategories,
                                    int32_t AIndiceJournal) override {
    return TDocumentXml::Charger(GetJournal(ACategories, AIndiceJournal));
  }
  void AttendreConnexionServiceMaj() { FClient->AttendreConnexionServiceMaj(); }
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) {
    return FClient->GetJournal(ACategories, AIndiceJournal);
  }

  // By the settings: the newest version when they ask for it, else the best one known.
  void RechercherMiseAJour();
  virtual void ProposerDerniereVersion(bool AAutomatique);
  virtual void ProposerVersion(const TypeVersion& AVersion, bool ACompatible, bool AAutomatique);

  void SetAfficherMessageHtml(TypeAfficherMessageHtml AAfficher) {
    FAfficherMessageHtml = std::move(AAfficher);
  }

 private:
  TypeVersion VersionPropre();
  // Asks whether to install AVersion (downloaded first unless ADisponible), the question
  // after APrefixe, then installs it.
  void Installer(const TypeVersion& AVersion, bool ADisponible, const std::string& APrefixe);
  std::string QuestionInstallation(bool ADisponible) const;

  TRef<IClientBasNiveauSvcMaj> FClient;
  bool FAvertissementMotDePasseSPR;
  TypeAfficherMessageHtml FAfficherMessageHtml;
};

}  // namespace calvane
