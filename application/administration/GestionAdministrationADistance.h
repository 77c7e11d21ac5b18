#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/administration/I_ServicesAdministrationApplicatif.h"
#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/serialisation/Version.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "shared/systeme/ImplParametresServiceNT.h"

namespace calvane {

// Options of DeclarerServeur, processed in the order 2, 1, 4.
inline constexpr int32_t KDeclarerListe = 1;
inline constexpr int32_t KDeclarerActiverCanal = 2;
inline constexpr int32_t KDeclarerSignalerDemarrage = 4;

struct IGestionAdministrationADistance : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4CC6855B-ACCD-4589-98D3-5BFC1D32216C}");
  virtual void DeclarerServeur(int32_t AOptions) = 0;
  virtual void MettreAJourVersionInstallation() = 0;
  virtual TRef<IInterlocuteurLocalServiceCommunication> GetInterlocuteur() = 0;
};

// Writes one entry of the server's event journal (category, title, text).
using TypeJournalEvenements = std::function<void(
    const std::string& ACategorie, const std::string& ATitre, const std::string& ATexte)>;

// What the remote-administration manager is built from.
struct TParametresAdministrationADistance {
  // Naming texts of the pipes: family, component, third text; and the administration
  // program's component identifier.
  std::string TexteFamille;
  std::string TexteComposant;
  std::string TroisiemeTexte;
  std::string IdentifiantComposantAdministration;
  std::string NomApplication;
  TypeVersion Version;
  std::string IdentifiantInstallation;
  TRef<IParametresServicesNT> ServiceNT;
  TRef<IPersistanceParametresApplicatif> Parametres;
  // Opens the list of administered servers; null: no list.
  std::function<std::unique_ptr<TPersistanceInfosServeursAdministres>()> OuvrirListe;
  TypeJournalEvenements Journal;
  // Handed to the applicative administration services.
  TRef<IGestionTraitementDiffere> TraitementsDifferes;
  TRef<IStockagePolitiqueRapportErreur> PolitiqueRapportErreur;
  TypeLectureJournalAdmin LectureJournalAdmin;
  TypeJournalAdmin JournalAdmin;
  TRef<IUtilisateursAdministration> Utilisateurs;
  // The progress of the server's long operations (a multicast of INotificationsProgression);
  // null: none is forwarded.
  TRef<IInvocateurMultipleInterface> SourceProgression;
  // Bounds the call that signals the start to an administration program.
  uint32_t DureeMaxSignalementMs = 30000;
};

// The server's end of the administration channel: it serves the server's pipe with the
// administration services, lists the server among the administered servers, tells a running
// administration program that it has started, and keeps the server's display name and
// description. Main thread.
class TGestionAdministrationADistance : public TObjetInterfacable,
                                        public virtual IGestionAdministrationADistance,
                                        public virtual ILibellesServeurAdministre {
  CALVANE_CLASSE(TGestionAdministrationADistance, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionAdministrationADistance,
                     ILibellesServeurAdministre)

 public:
  explicit TGestionAdministrationADistance(TParametresAdministrationADistance AParametres);
  ~TGestionAdministrationADistance() override;

  // An Exception of any step goes to the journal ("Echec lancement administration à distance")
  // and is swallowed.
  void DeclarerServeur(int32_t AOptions) override;
  void MettreAJourVersionInstallation() override;
  TRef<IInterlocuteurLocalServiceCommunication> GetInterlocuteur() override {
    return FInterlocuteur;
  }
  void GetLibelles(std::string& ANom, std::string& ADescriptif) override;
  void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) override;

  // Tells every connected administration program that the server stops to be updated, and
  // records that reason of the stop.
  void SurArretPourMaj();

  const std::string& NomTube() const { return FNomTube; }
  // "\\.\pipe\QuelmSorbalint\<family>\<admin component>\<third>\<v1>.<v2>.<v3>.<v4>\Declaration".
  std::string NomTubeDeclaration(const TypeVersion& AVersion) const;
  // The service description: the base one followed by " (name - description)".
  static std::string DescriptionService(const std::string& ABase, const std::string& ANom,
                                        const std::string& ADescriptif);

 protected:
  void AfterConstruction() override;
  virtual void CreerServicesLocaux(TListeProxiesServicesInvocables& AListe);
  // Declares the proxies through which the notifications reach the connected programs.
  virtual void DefinirProxiesNotification(const TRef<IInvocateurService>& AInvocateur);
  // One notification proxy: asynchronous calls, offered to the administration programs, fed
  // by the interlocutor's multicast of I.
  template <class I>
  void DeclarerProxyNotification(const TRef<IInvocateurService>& AInvocateur);
  // The interlocutor's multicast of the notification interface I; null once it is gone.
  template <class I>
  TRef<I> Notification();

 private:
  TypeVersion Enregistrer();
  void SignalerDemarrage(std::vector<std::string> ANomsTubes);
  void MettreAJourDescriptionService();

  TParametresAdministrationADistance FParametres;
  std::string FNomTube;
  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  std::vector<TRef<IInterface>> FServices;
  std::vector<TRef<IInterface>> FSignalements;
  TRef<IInterface> FAbonneProgression;
  std::string FNom;
  std::string FDescriptif;
};

template <class I>
void TGestionAdministrationADistance::DeclarerProxyNotification(
    const TRef<IInvocateurService>& AInvocateur) {
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<I>(true, KMasqueClientsAdministration);
  proxy->SetInvocateur(AInvocateur);
  FInterlocuteur->GestionnaireInvocateursMultiplesCS()->AjouterProxy(
      TRef<IProxyServiceInvocable>(proxy.get()), apiInvocateurDelencheProxy);
}

template <class I>
TRef<I> TGestionAdministrationADistance::Notification() {
  if (!FInterlocuteur) return nullptr;
  return FInterlocuteur->GestionnaireInvocateursMultiplesCS()
      ->template InvocateurDe<I>()
      ->template Invocateur<I>();
}

void EnregistrerGestionAdministrationADistance();

}  // namespace calvane
