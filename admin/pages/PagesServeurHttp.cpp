/*
 * Builds the tabs of a web server from a constant table, and connects the server's page requests
 * to the main window. Building walks the table in order and gives a tab its caption, picture,
 * frame factory and, for some rows, a callback that computes its state at every update. Connecting
 * installs callbacks that ask for the window when they are called, so they can be installed before
 * it is made. Both halves capture plain pointers to the server, which must therefore outlive the
 * callbacks.
 */
#include "admin/pages/PagesServeurHttp.h"

#include <string>

#include "admin/fenetre/FormePrincipaleAdminServeur.h"
#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/FrameChoixServeurAS.h"
#include "admin/pages/FrameConfigMajAS.h"
#include "admin/pages/FrameJournalEvenementsAS.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/FrameParametresSecuriteAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/skin/GestionCacheImages.h"

namespace calvane {

namespace {

// Aucune installs no update callback, Toujours one that keeps the page visible and active, and
// AvecConnexion one that makes the active state follow the publication sub-state.
enum class TypeMiseAJourPage { Aucune, Toujours, AvecConnexion };

struct TypeDescriptionPage {
  const char* ID;
  const char* Libelle;
  const char* Image;
  TypeMiseAJourPage MiseAJour;
  // A plain function pointer keeps the table constant and free of any server: the server is an
  // argument, given when the tab is built.
  TRef<IInstanciateurFrameAS> (*Instanciateur)(TGestionServeurAdministreServeurHttpCalvane&);
};

// One instantiation per factory type gives them all the same signature, which is what lets the
// table hold their addresses.
template <class T>
TRef<IInstanciateurFrameAS> Instancier(TGestionServeurAdministreServeurHttpCalvane& AGestion) {
  return TRef<IInstanciateurFrameAS>(Creer<T>(&AGestion).get());
}

// The order of the rows is the order in which the tabs are added. The identifiers are also the
// keys by which a page is found again in the collection, so renaming one affects the code that
// asks for that page.
const TypeDescriptionPage KPages[] = {
    {TGestionServeurAdministreServeurHttpCalvane::KPageChoixServeur, "Choix du serveur",
     "ConsoleChoixServeur", TypeMiseAJourPage::Toujours, &Instancier<TInstanciateurChoixServeurAS>},
    {"PARAMETRESCONNEXION", "Paramètres de publication", "ConsoleParametreConnexion",
     TypeMiseAJourPage::AvecConnexion, &Instancier<TInstanciateurParametresPublicationHttpAS>},
    {"PARAMETRAGEENT", "Intégration dans un ENT", "ConsoleENT", TypeMiseAJourPage::AvecConnexion,
     &Instancier<TInstanciateurParametresENTAS>},
    {"PARAMETRESSECURITE", "Paramètres de sécurité", "ConsoleParametreSecurite",
     TypeMiseAJourPage::AvecConnexion, &Instancier<TInstanciateurParametresSecuriteAS>},
    {"MISEAJOUR", "Mise à jour automatique", "ConsoleMiseAJour", TypeMiseAJourPage::Aucune,
     &Instancier<TInstanciateurConfigMajAS>},
    {"JOURNALADMIN", "Journal des opérations", "ConsoleJournal", TypeMiseAJourPage::Aucune,
     &Instancier<TInstanciateurJournalDesEvenements>},
};

// The result points into the cache's own picture, not to a copy, so it is valid only while the
// cache keeps that picture. It is null when no cache is registered, and the tab then gets a null
// picture.
const TImage32* ImagePageDuCache(const std::string& ANom) {
  const TRef<IGestionCacheImages> cache = Interroger<IGestionCacheImages>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionCacheImages::IID));
  if (cache == nullptr) return nullptr;
  const TGraphique* image = cache->GetImage(TypeClasseGraphique::Png, ANom);
  // A missing picture comes back as the cache's small stand-in: no strip to cut.
  if (image == nullptr || image->Image.Largeur() < 3) return nullptr;
  return &image->Image;
}

}  // namespace

std::unique_ptr<TCollectionAffichage> CreerCollectionAffichageServeurHttp(
    TGestionServeurAdministre& AGestion) {
  auto collection = std::make_unique<TCollectionAffichage>();
  auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(&AGestion);
  if (serveur == nullptr) return collection;
  for (const TypeDescriptionPage& description : KPages) {
    auto onglet = std::make_unique<TOngletAS>(description.ID, serveur, false);
    onglet->Libelle = description.Libelle;
    onglet->DefinirImages(ImagePageDuCache(description.Image));
    if (description.Instanciateur) onglet->Instanciateur = description.Instanciateur(*serveur);
    if (description.MiseAJour != TypeMiseAJourPage::Aucune) {
      const bool avecConnexion = description.MiseAJour == TypeMiseAJourPage::AvecConnexion;
      // The callback holds the server pointer and a copied flag, not the table row. The sub-state
      // is read at each update, so the tab follows the connection instead of keeping the state it
      // had when it was built.
      onglet->SurMiseAJour = [serveur, avecConnexion](void*, TObjetAffichage&,
                                                      TypeEtatObjetAffichage& AEtat) {
        AEtat.Visible = true;
        if (!avecConnexion) {
          AEtat.Actif = true;
          return;
        }
        const TypeEtatServeurSecondaire etat = serveur->GetSousEtatPublication();
        // A page waiting for the connection stays visible and is only inactive:
        // ESS_EnCoursDeConnexion gives Visible true and Actif false, and a state other than these
        // two gives Actif true.
        AEtat.Actif = etat != ESS_EnRechercheDeServeur && etat != ESS_EnCoursDeConnexion;
      };
    }
    // The tab is handed over through a pointer of the base type, the one that the collection
    // stores; onglet is empty from here on.
    std::unique_ptr<TObjetAffichage> page = std::move(onglet);
    collection->Ajouter(page);
  }
  return collection;
}

void RelierPagesAFenetre(TGestionServeurAdministreServeurHttpCalvane& AGestion,
                         std::function<TFormePrincipaleAdminServeur*()> AFenetre) {
  TGestionServeurAdministre* serveur = &AGestion;
  AGestion.SetActiverPage([AFenetre, serveur](const std::string& APage) {
    TFormePrincipaleAdminServeur* fenetre = AFenetre();
    // A server that is not the current one gets false, so its request cannot switch the tabs shown
    // for another server.
    if (fenetre == nullptr || fenetre->Courant() != serveur) return false;
    return fenetre->ControleCollection().ActiverAdresse(APage, true) != nullptr;
  });
  AGestion.SetAOngletsPages([AFenetre, serveur] {
    TFormePrincipaleAdminServeur* fenetre = AFenetre();
    return fenetre != nullptr && fenetre->Courant() == serveur;
  });
  AGestion.SetSelectionnerPage([AFenetre, serveur](const std::string& APage) {
    TFormePrincipaleAdminServeur* fenetre = AFenetre();
    // Unlike the two callbacks above, this one takes the server's own collection even when another
    // server is current. A missing window, collection or page gives false.
    TCollectionAffichage* collection = fenetre == nullptr ? nullptr : fenetre->CollectionDe(*serveur);
    TObjetAffichage* objet = collection == nullptr ? nullptr : collection->GetItemFromID(APage);
    return objet != nullptr && objet->Activer(false, false);
  });
  // No comparison with the current server here: the window is given whichever server is shown, and
  // null before it is made.
  AGestion.SetFenetrePrincipale([AFenetre]() -> QWidget* { return AFenetre(); });
}

}  // namespace calvane
