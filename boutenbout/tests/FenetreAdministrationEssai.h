#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "admin/fenetre/FormePrincipaleAdminServeur.h"
#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/PagesServeurHttp.h"
#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "boutenbout/tests/EnvironnementBoutEnBout.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/administration/I_ServiceASConfigMaj.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane::essai {

// The window of the program over the one server of the folder, driven through its pages.
class FenetreAdministrationEssai : public EnvironnementBoutEnBout {
 protected:
  explicit FenetreAdministrationEssai(size_t ALongueurDossierExecution = 0)
      : EnvironnementBoutEnBout(ALongueurDossierExecution) {
    EnregistrerCanalAdministration();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionTraitementDiffere::IID,
                                                       TRef<IInterface>(FDifferes.get()));
  }
  ~FenetreAdministrationEssai() override {
    FForme.reset();
    if (FServeurs) FServeurs->Vider();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  // The program's list of the machine's servers, with its one server's manager.
  void ChargerServeurs() {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), information->Version(),
        [this](const std::string& ANomTube, const std::string& AGUID) {
          auto gestion = std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(
              ANomTube, AGUID, TRef<IVerrouillageAdministrationAuthentification>(FVerrou.get()));
          gestion->SetSaisieMotDePasse([](const std::string&, std::string&) { return false; });
          RelierPagesAFenetre(*gestion, [this] { return FForme.get(); });
          return gestion;
        },
        2147483647);
    FVerrou->SetListe(FServeurs.get());
    FServeurs->Charger();
    ASSERT_EQ(FServeurs->GetServeurs().size(), 1u) << FServeur->Sortie();
    FGestion = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(
        FServeurs->GetServeurs().front());
    ASSERT_NE(FGestion, nullptr);
    FVerrou->SetServeurCourant(FGestion);
  }

  // The program's list of the machine's servers, the window over it, the one server connected
  // and its super-user known (no password on this server).
  void OuvrirFenetre() {
    ChargerServeurs();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Pomper([this] { return FGestion->GetEtat() != ESA_Eteint; })) << FServeur->Sortie();
    ASSERT_TRUE(FGestion->AuthentifierSuperUtilisateur());
    FForme = std::make_unique<TFormePrincipaleAdminServeur>(
        *FServeurs, FVerrou, TRef<IGestionTraitementDiffere>(FDifferes.get()), "Admin");
    FForme->SetCreerCollectionAffichage(&CreerCollectionAffichageServeurHttp);
    TypePersonnalisationAffichage personnalisation;
    personnalisation.JeuxCouleursAffichage = JeuxCouleursNommes()[3];
    personnalisation.InstanciateurFrameBandeau = TRef<IInstanciateurFrameAdminServeur>(
        Creer<TInstanciateurFrameBandeauServeurHttpCalvane>().get());
    FForme->Personnaliser(personnalisation);
    FForme->resize(1100, 800);
    FForme->show();
    FForme->Actualiser();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FForme.get()));
  }

  // The servers started, the spaces answering on APort, and the window over them.
  void DemarrerEtOuvrir(const std::string& APort) {
    DemarrerPublication(APort);
    ASSERT_FALSE(HasFatalFailure());
    OuvrirFenetre();
  }

  // The servers started with the console listening, the window over them, and the spaces'
  // publication stopped from the banner.
  void OuvrirAvecConsoleSansPublication() {
    DemarrerConsole();
    ASSERT_FALSE(HasFatalFailure());
    OuvrirFenetre();
    ASSERT_FALSE(HasFatalFailure());
    CommandePublication("Arrêter la publication");
  }

  // The window closed, then the server stopped.
  void FermerEtArreter() {
    FForme.reset();
    FServeurs->Vider();
    ArreterServeur();
  }

  // The page of that identifier, opened as its tile is clicked, with the server's values read
  // anew; null when the window shows another kind of page.
  template <class TPage>
  TPage* OuvrirPage(const char* AIdentifiant) {
    FGestion->ForcerActualisation(true);
    FForme->ControleCollection().ActiverAdresse(AIdentifiant, true);
    EXPECT_TRUE(Pomper([this] { return !FDifferes->EnAttente(); })) << AIdentifiant;
    auto* page = dynamic_cast<TPage*>(FForme->Frame());
    if constexpr (requires { page->Actualiser(); })
      if (page != nullptr) page->Actualiser();
    return page;
  }

  // The publication page, opened as its tile is clicked, with the server's values read anew.
  TFrameParametresPublicationHttpAS* PagePublication() {
    return OuvrirPage<TFrameParametresPublicationHttpAS>("PARAMETRESCONNEXION");
  }

  TFrameBandeauServeurHttp* Bandeau() const {
    return dynamic_cast<TFrameBandeauServeurHttp*>(FForme->Bandeau());
  }

  // The banner's publication command, as its button or menu item runs it.
  void CommandePublication(const std::string& ALibelleAttendu) {
    TFrameBandeauServeurHttp* bandeau = Bandeau();
    ASSERT_NE(bandeau, nullptr);
    bandeau->Actualiser();
    QAction& action = bandeau->ActionPublication();
    ASSERT_EQ(action.text().toStdString(), ALibelleAttendu);
    ASSERT_TRUE(action.isEnabled());
    action.trigger();
    FGestion->ForcerActualisation(true);
    bandeau->Actualiser();
  }

  // Clicks the field and types the text into the entry that opens over it, as the administrator
  // does.
  static void SaisirEnPlace(QWidget& AChamp, const std::string& ATexte) {
    QTimer::singleShot(0, [ATexte] {
      QWidget* saisie = QApplication::focusWidget();
      ASSERT_NE(saisie, nullptr);
      QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(saisie, QString::fromStdString(ATexte));
      QTest::keyClick(saisie, Qt::Key_Return);
    });
    QTest::mouseClick(&AChamp, Qt::LeftButton);
  }

  // Types the port into the page's field, in place, as the administrator does.
  static void SaisirPort(TFrameParametresPublicationHttpAS& APage, const std::string& APort) {
    SaisirEnPlace(APage.EdtPort(), APort);
  }

  // The update settings as the window's manager reads them from the server now.
  TypeParamClientSvcMaj ParametresMaj() {
    TypeParamClientSvcMaj parametres;
    bool connecte = false;
    TypeVersion meilleure;
    const TRef<IServiceASConfigMaj> service = FGestion->Proxy<IServiceASConfigMaj>();
    EXPECT_TRUE(service);
    if (service) service->GetInformations(parametres, connecte, meilleure);
    return parametres;
  }

  // The messages the program showed, one a line.
  std::string MessagesRecus() const {
    std::string texte;
    for (const std::string& message : FMessages->FMessages) texte += message + "\n";
    return texte;
  }

  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  TRef<TGestionTraitementDiffere> FDifferes = Creer<TGestionTraitementDiffere>();
  TRef<TVerrouillageAdminAS> FVerrou = Creer<TVerrouillageAdminAS>();
  std::unique_ptr<TGestionServeursAdministres> FServeurs;
  TGestionServeurAdministreServeurHttpCalvane* FGestion = nullptr;
  std::unique_ptr<TFormePrincipaleAdminServeur> FForme;
};

}  // namespace calvane::essai
