#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "admin/dialogues/GestionRapportErreurAdminServeur.h"
#include "admin/instance/FournisseurNomUniqueApplication.h"
#include "admin/programme/GestionSkinAdminServeur.h"
#include "admin/programme/GestionnaireAssertionsAdmin.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "foundation/temps/OutilDuree.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "ui/aide/ImplMonsieurFiche.h"
#include "ui/skin/GestionCacheImages.h"

namespace calvane {

// Makes the manager of one listed server, given the program's lock.
using TypeInstanciateurGestionServeurAdministreAdmin =
    std::function<std::unique_ptr<TGestionServeurAdministre>(
        const std::string& ANomTubeNomme, const std::string& AGUID,
        const TRef<IVerrouillageAdministrationAuthentification>& AVerrouillage)>;

// What the program's objects are made from.
struct TypeCreationObjetsApplicationAdmin {
  TRef<IInformationApplication> Information;
  // The program's data folder, where its settings file lies.
  std::string DossierDonnees;
  // The pictures and help sheets beside the program.
  TModuleRessources Module{std::string()};
  TypeInstanciateurGestionServeurAdministreAdmin Instanciateur;
  // The servers' start signalling: the program's pipe name (empty: none).
  std::string NomTubeSignalement;
  int32_t NombreMaximumServeurs = 2147483647;
  // What the program's assertion handler reads and shows.
  TypeEnvironnementAssertionsAdmin Assertions = EnvironnementAssertionsProcessus(false);
};

// The program's shared objects after its message stack and application information: made and
// registered in the interface registry in the order that the rest of the program relies on,
// unregistered in the free step's order when it goes. The program's assertion handler takes the
// process's place first and gives it back last. Main thread.
class TObjetsApplicationAdmin {
 public:
  explicit TObjetsApplicationAdmin(TypeCreationObjetsApplicationAdmin ACreation);
  ~TObjetsApplicationAdmin();
  TObjetsApplicationAdmin(const TObjetsApplicationAdmin&) = delete;
  TObjetsApplicationAdmin& operator=(const TObjetsApplicationAdmin&) = delete;

  // The interfaces, in their order of registration; the free step takes them out in its own.
  static const std::vector<TGUID>& OrdreEnregistrement();
  static const std::vector<TGUID>& OrdreLiberation();

  TPersistanceParametresApplicatif& Parametres() { return *FParametres; }
  const TRef<TGestionTraitementDiffere>& Differes() const { return FDifferes; }
  TGestionServeursAdministres& Serveurs() { return *FServeurs; }
  TFournisseurNomUniqueApplication& Fournisseur() { return *FFournisseur; }
  const TRef<TVerrouillageAdminAS>& Verrouillage() const { return FVerrouillage; }
  TGestionRapportErreurAdminServeur& Rapports() { return *FRapports; }
  TGestionnaireAssertionsAdmin& Assertions() { return *FAssertions; }
  // The stop step: the servers' managers go (their connections close).
  void Arreter();

 private:
  // First made, last gone: also when a later object fails to be made.
  std::unique_ptr<TGestionnaireAssertionsAdmin> FAssertions;
  TRef<TPersistanceParametresApplicatif> FParametres;
  TRef<TGestionTraitementDiffere> FDifferes;
  TRef<TGestionCacheImages> FImages;
  TRef<TVerrouillageAdminAS> FVerrouillage;
  // Owned here: the registry's reference never frees it.
  std::unique_ptr<TGestionServeursAdministres> FServeurs;
  TRef<TFournisseurNomUniqueApplication> FFournisseur;
  TRef<TMonsieurFiche> FFiches;
  TRef<TGestionSkinAdminServeur> FSkins;
  TRef<TGestionRapportErreurAdminServeur> FRapports;
  TRef<TOutilDuree> FOutilDuree;
};

}  // namespace calvane
