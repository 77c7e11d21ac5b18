/*
 * Makes the program's shared objects one after the other, puts each in the interface registry, and
 * takes them down again. The constructor's order matters because later objects look up or hold
 * earlier ones. Arreter empties the server list while the other objects still exist; the
 * destructor repeats that step, clears the registry in its own order, then frees the server list
 * and gives back the assertion handler.
 */
#include "admin/programme/ObjetsApplicationAdmin.h"

#include "admin/serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "ui/formes/I_MonsieurFiche.h"

namespace calvane {

// The constructor does not read this list but spells out the same order, so a change to one must
// be made in the other.
const std::vector<TGUID>& TObjetsApplicationAdmin::OrdreEnregistrement() {
  static const std::vector<TGUID> ordre = {
      IPersistanceParametresApplicatif::IID,
      IGestionTraitementDiffere::IID,
      IGestionCacheImages::IID,
      IGestionServeursAdministres::IID,
      IFournisseurNomUniqueApplication::IID,
      IMonsieurFiche::IID,
      IGestionSkin::IID,
      IVerrouillageAdministrationAuthentification::IID,
      IGestionRapportErreur::IID,
      IOutilDuree::IID,
  };
  return ordre;
}

// Not the plain reverse of registration: the skin manager stays until after the servers, the image
// cache and the deferred tasks. The destructor walks this list, so an interface left out of it
// would stay registered.
const std::vector<TGUID>& TObjetsApplicationAdmin::OrdreLiberation() {
  static const std::vector<TGUID> ordre = {
      IOutilDuree::IID,
      IGestionRapportErreur::IID,
      IVerrouillageAdministrationAuthentification::IID,
      IMonsieurFiche::IID,
      IFournisseurNomUniqueApplication::IID,
      IGestionServeursAdministres::IID,
      IGestionCacheImages::IID,
      IGestionTraitementDiffere::IID,
      IGestionSkin::IID,
      IPersistanceParametresApplicatif::IID,
  };
  return ordre;
}

TObjetsApplicationAdmin::TObjetsApplicationAdmin(TypeCreationObjetsApplicationAdmin ACreation)
    : FAssertions(std::make_unique<TGestionnaireAssertionsAdmin>(std::move(ACreation.Assertions))) {
  using D = TSingletonDictionnaireExtensions;
  // Placed before the objects below, so an assertion that fails while one of them is being made
  // already goes through this handler.
  FAssertions->Installer();
  IInformationApplication& information = *ACreation.Information;
  // Each object is registered as soon as it is made: the next ones may look for it.
  FParametres = Creer<TPersistanceParametresApplicatif>(ACreation.DossierDonnees, nullptr);
  D::AjouterExtension(IPersistanceParametresApplicatif::IID, TRef<IInterface>(FParametres.get()));
  FDifferes = Creer<TGestionTraitementDiffere>();
  D::AjouterExtension(IGestionTraitementDiffere::IID, TRef<IInterface>(FDifferes.get()));
  FImages = Creer<TGestionCacheImages>(ACreation.Module);
  D::AjouterExtension(IGestionCacheImages::IID, TRef<IInterface>(FImages.get()));
  // The lock exists before the servers' managers, which keep it; it is registered once the
  // list it locks is there.
  FVerrouillage =
      Creer<TVerrouillageAdminAS>(TRef<IPersistanceParametresApplicatif>(FParametres.get()),
                                  TRef<IGestionTraitementDiffere>(FDifferes.get()));
  const TRef<IVerrouillageAdministrationAuthentification> verrou(FVerrouillage.get());
  // The server list calls its factory with a pipe name and a GUID; this wrapper adds the lock as
  // third argument. It holds its own reference to the lock, and the factory is moved out of
  // ACreation, which must not use it afterwards.
  TypeInstanciateurGestionServeurAdministre instanciateur =
      [verrou, fabrique = std::move(ACreation.Instanciateur)](const std::string& ANomTube,
                                                              const std::string& AGUID) {
        return fabrique(ANomTube, AGUID, verrou);
      };
  // An empty pipe name picks the constructor without start signalling, which needs no deferred
  // tasks either. The factory is moved in just one of the branches.
  if (ACreation.NomTubeSignalement.empty())
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(information), information.Version(),
        std::move(instanciateur), ACreation.NombreMaximumServeurs);
  else
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(information), information.Version(),
        std::move(instanciateur), ACreation.NombreMaximumServeurs, ACreation.NomTubeSignalement,
        TRef<IGestionTraitementDiffere>(FDifferes.get()));
  D::AjouterExtension(IGestionServeursAdministres::IID, TRef<IInterface>(FServeurs.get()));
  FFournisseur = Creer<TFournisseurNomUniqueApplication>(information, 4, false);
  D::AjouterExtension(IFournisseurNomUniqueApplication::IID, TRef<IInterface>(FFournisseur.get()));
  FFiches = Creer<TMonsieurFiche>(ACreation.Module);
  D::AjouterExtension(IMonsieurFiche::IID, TRef<IInterface>(FFiches.get()));
  // Skin 1 in the program's own colours, skin 0 in the product's.
  FSkins =
      Creer<TGestionSkinAdminServeur>(ACreation.Module, JeuCouleursSouris(), JeuCouleursOlive());
  D::AjouterExtension(IGestionSkin::IID, TRef<IInterface>(FSkins.get()));
  // Closes the circle between the two: the server list was made with a factory that holds the
  // lock, and the lock now gets the list as a bare pointer, which the destructor must clear.
  FVerrouillage->SetListe(FServeurs.get());
  D::AjouterExtension(IVerrouillageAdministrationAuthentification::IID,
                      TRef<IInterface>(FVerrouillage.get()));
  // The report goes to the report endpoint (the common options' test address when it is on).
  FRapports = Creer<TGestionRapportErreurAdminServeur>(ACreation.Information, nullptr);
  D::AjouterExtension(IGestionRapportErreur::IID, TRef<IInterface>(FRapports.get()));
  FOutilDuree = Creer<TOutilDuree>();
  D::AjouterExtension(IOutilDuree::IID, TRef<IInterface>(FOutilDuree.get()));
}

// May run twice, once from the program's stop step and once from the destructor, so removing an
// absent interface and emptying an empty list both have to be harmless.
void TObjetsApplicationAdmin::Arreter() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
  FServeurs->Vider();
}

TObjetsApplicationAdmin::~TObjetsApplicationAdmin() {
  Arreter();
  for (const TGUID& interface : OrdreLiberation()) {
    // Only the registry's entry goes here; the members still hold the objects until the
    // destructor's body has ended.
    TSingletonDictionnaireExtensions::SupprimerExtension(interface);
    // The lock forgets the list before the list goes.
    if (interface == IVerrouillageAdministrationAuthentification::IID)
      FVerrouillage->SetListe(nullptr);
  }
  // Freed by hand, once neither the registry nor the lock refers to it, and ahead of the other
  // members, among them the lock and the deferred tasks it was built with.
  FServeurs.reset();
  // The remaining members are released after this line, so an assertion that fails in their
  // release goes to the handler put back here.
  FAssertions->Retirer();
}

}  // namespace calvane
