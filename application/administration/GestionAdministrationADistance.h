#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/administration/I_ServicesAdministrationApplicatif.h"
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

  const std::string& NomTube() const { return FNomTube; }
  // "\\.\pipe\QuelmSorbalint\<family>\<admin component>\<third>\<v1>.<v2>.<v3>.<v4>\Declaration".
  std::string NomTubeDeclaration(const TypeVersion& AVersion) const;
  // The service description: the base one followed by " (name - description)".
  static std::string DescriptionService(const std::string& ABase, const std::string& ANom,
                                        const std::string& ADescriptif);

 protected:
  void AfterConstruction() override;
  virtual void CreerServicesLocaux(TListeProxiesServicesInvocables& AListe);

 private:
  TypeVersion Enregistrer();
  void SignalerDemarrage(std::vector<std::string> ANomsTubes);
  void MettreAJourDescriptionService();

  TParametresAdministrationADistance FParametres;
  std::string FNomTube;
  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  std::vector<TRef<IInterface>> FServices;
  std::vector<TRef<IInterface>> FSignalements;
  std::string FNom;
  std::string FDescriptif;
};

void EnregistrerGestionAdministrationADistance();

}  // namespace calvane
