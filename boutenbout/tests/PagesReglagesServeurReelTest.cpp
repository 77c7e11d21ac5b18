// The settings pages of the administration program's window over a real web server: a change
// made on a page, as the administrator makes it, reaches the server, which answers it when asked
// anew, and the server's stored settings keep it across a restart.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "admin/messagerie/FicheParametresInternet.h"
#include "admin/messagerie/FrameParametresMessagerie.h"
#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/pages/FrameConfigMajAS.h"
#include "admin/pages/FrameJournalEvenementsAS.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/pages/FrameParametresENTSansCASAS.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/FrameParametresSecuriteAS.h"
#include "admin/tests/FenetreModaleEssai.h"
#include "boutenbout/tests/DefautsDispositionEssai.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "shared/administration/I_ServiceASConfigMaj.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ParametresMessagerieMachine.h"
#include "shared/application/RepertoiresApplication.h"
#include "shared/internet/StockageParametresInternet.h"
#include "ui/controls/QSCheckBoxGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {
namespace {

class PagesReglagesServeurReel;

// One setting of a page: what the administrator does there, what the server answers for it
// once asked again, and what the page shows of it.
struct TCasReglage {
  const char* Nom;
  // The tile of the page; null: the main window itself, whose commands open a dialog.
  const char* Page;
  // The settings of the integration are changed only while the spaces are not published.
  bool SansPublication;
  // Changes the setting on the open page; what the server should answer from then on.
  std::function<std::string(PagesReglagesServeurReel&, QWidget&)> Modifier;
  // The server's value, read anew through the administration channel.
  std::function<std::string(PagesReglagesServeurReel&)> LireServeur;
  // The value as the page shows it, read from its controls.
  std::function<std::string(PagesReglagesServeurReel&, QWidget&)> LirePage;
  // The value lives in the school base, which the restarted server has only once the data
  // server gave it.
  bool DansLaBase = false;
};

class PagesReglagesServeurReel : public essai::FenetreAdministrationEssai,
                                 public testing::WithParamInterface<TCasReglage> {
 public:
  // The mail settings live where the program's start puts them.
  PagesReglagesServeurReel() {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
    FDossierProgramme =
        RepertoireApplication(*information, LireRacinesDonnees(), RR_DonneesCommunes, 4, 0);
    SelectionnerParametresMessagerieMachine(*information, FDossierProgramme + "Commun/Config.xcfg");
  }
  ~PagesReglagesServeurReel() override { LibererParametresMessagerieMachine(); }

  // The mail settings as a server of the machine reads them: the storage selected as its start
  // selects it (its data folder's former copy included), then the program's selection again.
  TypeParametresSmtp ParametresSmtpServeur() {
    const TRef<IInformationApplication> serveur = CreerInformationApplicationServeurHttp({});
    SelectionnerParametresMessagerieMachine(
        *serveur,
        (FDossier / "donnees" / "Serveurs" / "Essai" / "Commun" / "Config.xcfg").string());
    const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
    FichierMessagerie = FichierParametresMessagerieMachine(*serveur);
    const TRef<IInformationApplication> programme =
        Creer<TInformationApplicationCV>(TypeVersion{}, GA_ADMINSERVEURHTTP);
    SelectionnerParametresMessagerieMachine(*programme, FDossierProgramme + "Commun/Config.xcfg");
    return parametres;
  }

  // Runs the gesture on the modal dialog once it is on screen.
  static void QuandDialogueAffiche(std::function<void(QWidget&)> AGeste) {
    essai::QuandFenetreModaleAffichee(std::move(AGeste));
  }

  std::string FDossierProgramme;
  std::string FichierMessagerie;

  std::string PortLibrePourEssai() { return PortLibre(); }
  using FenetreAdministrationEssai::SaisirEnPlace;

  // The ENT frame of the ENT page, of the kind asked; null when the page shows another.
  template <class TFrame>
  static TFrame* CadreENT(QWidget& APage) {
    auto* page = dynamic_cast<TFrameParametresENTAS*>(&APage);
    return page == nullptr ? nullptr : dynamic_cast<TFrame*>(page->FrameENT());
  }

  // The ENT page's button that switches an integration on, clicked; the frame it brings, null
  // when the page shows another.
  template <class TFrame>
  static TFrame* ActiverENT(QWidget& APage,
                            TQSbsSkinButton& (TFrameParametresENTAS::*ABouton)() const) {
    auto* page = dynamic_cast<TFrameParametresENTAS*>(&APage);
    if (page == nullptr) return nullptr;
    QTest::mouseClick(&(page->*ABouton)(), Qt::LeftButton);
    return CadreENT<TFrame>(APage);
  }

  // The integration settings as the server answers them now.
  const TypeParametresIntegrationENT& IntegrationENT() {
    FGestion->ForcerActualisation(true);
    return FGestion->PublicationServeurHttp().ParametresIntegrationENT();
  }

  // The publication settings as the server answers them now.
  const TypeParametresPublicationAS& Publication() {
    FGestion->ForcerActualisation(true);
    return FGestion->PublicationServeurHttp().ParametresPublication();
  }

  // The security settings as the server answers them now.
  const TypeParametresSecuriteHttp& Securite() {
    FGestion->SecuriteHttp().Actualiser();
    return FGestion->SecuriteHttp().Parametres();
  }

  using FenetreAdministrationEssai::ParametresMaj;

  // The server's application administration service, through the window's manager.
  TRef<IServiceAdministrationApplicatifServeur> ServiceApplicatif() {
    return FGestion->Proxy<IServiceAdministrationApplicatifServeur>();
  }

  // The page of the row, opened from its tile, and the server's value for it then.
  QWidget* Page() {
    if (GetParam().Page == nullptr) return FForme.get();
    QWidget* page = OuvrirPage<QWidget>(GetParam().Page);
    EXPECT_NE(page, nullptr) << GetParam().Page;
    return page;
  }
};

// The combo box of the security page, set as the administrator picks an item of its list.
std::function<std::string(PagesReglagesServeurReel&, QWidget&)> ChoisirSecurite(
    TQSbsSkinComboBox& (TFrameParametresSecuriteAS::*AListe)() const, int AIndice,
    std::string AAttendu) {
  return [AListe, AIndice, AAttendu](PagesReglagesServeurReel&, QWidget& APage) {
    auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
    if (page == nullptr) return std::string("pas la page de sécurité");
    (page->*AListe)().setCurrentIndex(AIndice);
    return AAttendu;
  };
}

// The number that the item shown by that combo box of the security page begins with.
std::function<std::string(PagesReglagesServeurReel&, QWidget&)> NombreSecurite(
    TQSbsSkinComboBox& (TFrameParametresSecuriteAS::*AListe)() const) {
  return [AListe](PagesReglagesServeurReel&, QWidget& APage) {
    auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
    if (page == nullptr) return std::string("pas la page de sécurité");
    const std::string texte = (page->*AListe)().currentText().toStdString();
    return texte.substr(0, texte.find(' '));
  };
}

constexpr const char* KUrlCas = "https://cas.exemple.fr/cas";

const TCasReglage KCasReglages[] = {
    {"DelaiInactivite", "PARAMETRESSECURITE", false,
     ChoisirSecurite(&TFrameParametresSecuriteAS::cbbCBDelaiInactivite, 7, "120"),
     [](PagesReglagesServeurReel& AEssai) {
       return std::to_string(AEssai.Securite().DureeExpirationSession);
     },
     NombreSecurite(&TFrameParametresSecuriteAS::cbbCBDelaiInactivite)},
    {"DureeSuspension", "PARAMETRESSECURITE", false,
     ChoisirSecurite(&TFrameParametresSecuriteAS::ComboBoxInterdireIP, 5, "5"),
     [](PagesReglagesServeurReel& AEssai) {
       return std::to_string(AEssai.Securite().DureeQuarantaineIPSuspecte);
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
       return page == nullptr ? std::string()
                              : std::to_string(page->ComboBoxInterdireIP().currentIndex());
     }},
    {"TentativesAvantSuspension", "PARAMETRESSECURITE", false,
     ChoisirSecurite(&TFrameParametresSecuriteAS::ComboNbreTentativeAvantSuspension1, 0, "2"),
     [](PagesReglagesServeurReel& AEssai) {
       return std::to_string(AEssai.Securite().NombreDeTentativesAvantBlacklistage);
     },
     NombreSecurite(&TFrameParametresSecuriteAS::ComboNbreTentativeAvantSuspension1)},
    {"SuspensionDesactivee", "PARAMETRESSECURITE", false,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de sécurité");
       const bool avant = page->GroupBoxIP().CBChecked();
       page->GroupBoxIP().SetCBChecked(!avant);
       return std::string(avant ? "0" : "1");
     },
     [](PagesReglagesServeurReel& AEssai) {
       return std::string(AEssai.Securite().QuarantaineIPSuspecte ? "1" : "0");
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
       return page == nullptr ? std::string()
                              : std::string(page->GroupBoxIP().CBChecked() ? "1" : "0");
     }},
    // A privileged address typed in place on the creation row of the security page's list, while
    // the spaces are not published: one click opens one entry, and the address reaches the server.
    {"AdressePrivilegiee", "PARAMETRESSECURITE", true,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de sécurité");
       TZavStringList* liste = page->ListeAdressesPrivilegiees().ListeInterne();
       // Each pass of the creation begins by emptying the selection: a pass beyond the first
       // is stopped here rather than left to run for ever.
       int passages = 0;
       const TNotifyEvent selection = liste->SurSelection;
       liste->SurSelection = [&passages, liste, selection](QObject* ASender) {
         if (++passages > 1) liste->GetColParNum(1)->SetEditable(false);
         if (selection) selection(ASender);
       };
       QTimer::singleShot(0, [] {
         QWidget* saisie = QApplication::focusWidget();
         ASSERT_NE(saisie, nullptr);
         QTest::keyClicks(saisie, QStringLiteral("10.0.0.7"));
         // The entry as typed, over the creation row's cell.
         essai::GarderCapture(saisie->window(), "Reglage_AdressePrivilegiee_Saisie");
         QTest::keyClick(saisie, Qt::Key_Return);
       });
       QTest::mouseClick(liste, Qt::LeftButton, {},
                         liste->RectCellule(0, liste->FixedRows() - 1).center());
       liste->SurSelection = selection;
       liste->GetColParNum(1)->SetEditable(true);
       return passages == 1 ? std::string("10.0.0.7") : std::to_string(passages) + " passages";
     },
     [](PagesReglagesServeurReel& AEssai) {
       std::string adresses;
       for (const std::string& adresse : AEssai.Securite().ListeIPAdressesPrivilegiees)
         adresses += (adresses.empty() ? "" : " ") + adresse;
       return adresses;
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresSecuriteAS*>(&APage);
       std::string adresses;
       if (page != nullptr)
         for (const std::string& adresse : page->Adresses())
           adresses += (adresses.empty() ? "" : " ") + adresse;
       return adresses;
     }},
    // The integration without CAS switched on from its button, its web-service port typed.
    {"IntegrationENTSansCAS", "PARAMETRAGEENT", true,
     [](PagesReglagesServeurReel& AEssai, QWidget& APage) {
       auto* cadre = PagesReglagesServeurReel::ActiverENT<TFrameParametresENTSansCASAS>(
           APage, &TFrameParametresENTAS::BtnActiverENTSansCAS);
       if (cadre == nullptr) return std::string("pas de cadre sans CAS");
       const std::string port = AEssai.PortLibrePourEssai();
       QLineEdit& saisie = cadre->PortHttpWS();
       saisie.setFocus();
       QTest::keyClick(&saisie, Qt::Key_A, Qt::ControlModifier);
       QTest::keyClicks(&saisie, QString::fromStdString(port));
       QTest::keyClick(&saisie, Qt::Key_Return);
       return "actif " + port;
     },
     [](PagesReglagesServeurReel& AEssai) {
       const TypeParametresIntegrationENT& ent = AEssai.IntegrationENT();
       return std::string(ent.ActivationENT ? "actif " : "inactif ") + ent.PortPriveWS;
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* cadre = PagesReglagesServeurReel::CadreENT<TFrameParametresENTSansCASAS>(APage);
       return cadre == nullptr ? std::string("pas de cadre sans CAS")
                               : "actif " + cadre->PortHttpWS().text().toStdString();
     }},
    // The integration with CAS switched on from its button, the CAS server's address typed in
    // its field.
    {"IntegrationENTAvecCAS", "PARAMETRAGEENT", true,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* cadre = PagesReglagesServeurReel::ActiverENT<TFrameParametresENTCASAS>(
           APage, &TFrameParametresENTAS::BtnActiverENTAvecCAS);
       if (cadre == nullptr) return std::string("pas de cadre CAS");
       PagesReglagesServeurReel::SaisirEnPlace(cadre->edUrlServeurCas(), KUrlCas);
       return std::string("actif ") + KUrlCas;
     },
     [](PagesReglagesServeurReel& AEssai) {
       const TypeParamAuthCas& cas = AEssai.IntegrationENT().ParamAuthCas;
       return std::string(cas.ActiverAuth ? "actif " : "inactif ") + cas.UrlServeurCas;
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* cadre = PagesReglagesServeurReel::CadreENT<TFrameParametresENTCASAS>(APage);
       return cadre == nullptr ? std::string("pas de cadre CAS")
                               : "actif " + cadre->edUrlServeurCas().Texte().toStdString();
     }},
    // The CAS client's dialog of the CAS frame: the login read from an attribute it names goes
    // to the server's settings, the school's code it validates to the base.
    {"ClientCAS", "PARAMETRAGEENT", true,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* cadre = PagesReglagesServeurReel::ActiverENT<TFrameParametresENTCASAS>(
           APage, &TFrameParametresENTAS::BtnActiverENTAvecCAS);
       if (cadre == nullptr) return std::string("pas de cadre CAS");
       cadre->SetExecuterFiche([](TFicheConfigClientCasAS& AFiche) {
         AFiche.show();
         AFiche.rbAttributLogin().SetChecked(true);
         AFiche.edNomAttributLogin().setText(QStringLiteral("uid"));
         AFiche.edCodeEtablissement().setText(QStringLiteral("0751234X"));
         QTest::mouseClick(&AFiche.btnValider(), Qt::LeftButton);
         return AFiche.ModalResult();
       });
       QTest::mouseClick(&cadre->btnConfigClientCas(), Qt::LeftButton);
       return std::string("attribut uid 0751234X");
     },
     // The school's code lives in the base, which the data server keeps: the restarted web
     // server loads it again from there.
     [](PagesReglagesServeurReel& AEssai) {
       const TypeParametresIntegrationENT& ent = AEssai.IntegrationENT();
       const TypeParamAuthCas& cas = ent.ParamAuthCas;
       return std::string(cas.UtiliserAttributLogin ? "attribut " : "sujet ") +
              cas.NomsAttributs[aucLogin] + " " + ent.CodeEtablissement;
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* cadre = PagesReglagesServeurReel::CadreENT<TFrameParametresENTCASAS>(APage);
       if (cadre == nullptr) return std::string("pas de cadre CAS");
       // What the dialog shows when opened again from the page.
       std::string vu;
       cadre->SetExecuterFiche([&vu](TFicheConfigClientCasAS& AFiche) {
         vu = std::string(AFiche.rbAttributLogin().Checked() ? "attribut " : "sujet ") +
              AFiche.edNomAttributLogin().text().toStdString() + " " +
              AFiche.edCodeEtablissement().text().toStdString();
         return 2;
       });
       QTest::mouseClick(&cadre->btnConfigClientCas(), Qt::LeftButton);
       return vu;
     },
     true},
    // The root of the spaces' addresses typed in place on the publication page, while the spaces
    // are not published; the public address follows it.
    {"Racine", "PARAMETRESCONNEXION", true,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresPublicationHttpAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de publication");
       PagesReglagesServeurReel::SaisirEnPlace(page->EdtRacine(), "lycee");
       return std::string("lycee /lycee");
     },
     [](PagesReglagesServeurReel& AEssai) {
       const TypeParametresPublicationAS& publication = AEssai.Publication();
       const std::string& adresse = publication.AdressePublique;
       return publication.Racine + " " +
              adresse.substr(std::min(adresse.rfind('/'), adresse.size()));
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresPublicationHttpAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de publication");
       const std::string commune = page->LabelURL(0).text().toStdString();
       return page->EdtRacine().Texte().toStdString() + " " +
              commune.substr(std::min(commune.rfind('/'), commune.size()));
     }},
    // A public address of the administrator's own, typed on the publication page.
    {"AdressePublique", "PARAMETRESCONNEXION", true,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresPublicationHttpAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de publication");
       PagesReglagesServeurReel::SaisirEnPlace(page->EditURLServeurExterne(),
                                               "ent.lycee.test/calvane");
       return std::string("http://ent.lycee.test/calvane");
     },
     [](PagesReglagesServeurReel& AEssai) { return AEssai.Publication().AdressePublique; },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameParametresPublicationHttpAS*>(&APage);
       return page == nullptr ? std::string("pas la page de publication")
                              : page->EditURLServeurExterne().Texte().toStdString();
     }},
    // The automatic update switched over by its check box.
    {"MiseAJourAutomatique", "MISEAJOUR", false,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameConfigMajAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de mise à jour");
       TQSSkinCheckBox& caseMaj = page->cbMajDesQuePossible().isVisible()
                                      ? page->cbMajDesQuePossible()
                                      : page->cbMajHeureFixe();
       const bool avant = caseMaj.Checked();
       QTest::mouseClick(&caseMaj, Qt::LeftButton);
       return std::string(avant ? "manuelle" : "automatique");
     },
     [](PagesReglagesServeurReel& AEssai) {
       return std::string(AEssai.ParametresMaj().OptionsMaj.Contient(osmMajAutomatique)
                              ? "automatique"
                              : "manuelle");
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameConfigMajAS*>(&APage);
       if (page == nullptr) return std::string("pas la page de mise à jour");
       TQSSkinCheckBox& caseMaj = page->cbMajDesQuePossible().isVisible()
                                      ? page->cbMajDesQuePossible()
                                      : page->cbMajHeureFixe();
       return std::string(caseMaj.Checked() ? "automatique" : "manuelle");
     }},
    // The automatic error reports switched over by the journal page's check box.
    {"RapportsErreurs", "JOURNALADMIN", false,
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameJournalDesEvenementsAS*>(&APage);
       if (page == nullptr) return std::string("pas la page du journal");
       const bool avant = page->CheckBoxRapport().Checked();
       QTest::mouseClick(&page->CheckBoxRapport(), Qt::LeftButton);
       return std::string(avant ? "manuels" : "automatiques");
     },
     [](PagesReglagesServeurReel& AEssai) {
       const TRef<IServiceAdministrationApplicatifServeur> service = AEssai.ServiceApplicatif();
       if (!service) return std::string("pas de service");
       return std::string(service->GetConfigRapportErreur() ? "automatiques" : "manuels");
     },
     [](PagesReglagesServeurReel&, QWidget& APage) {
       auto* page = dynamic_cast<TFrameJournalDesEvenementsAS*>(&APage);
       if (page == nullptr) return std::string("pas la page du journal");
       return std::string(page->CheckBoxRapport().Checked() ? "automatiques" : "manuels");
     }},
    // The mail settings typed in the dialog of the main window's command go to the machine's
    // settings, which the servers read; the password is kept enciphered.
    {"Messagerie", nullptr, false,
     [](PagesReglagesServeurReel& AEssai, QWidget& AFenetre) {
       auto* forme = dynamic_cast<TFormePrincipaleAdminServeur*>(&AFenetre);
       if (forme == nullptr) return std::string("pas la fenêtre principale");
       PagesReglagesServeurReel::QuandDialogueAffiche([](QWidget& ADialogue) {
         auto* fiche = dynamic_cast<TFicheParametresInternet*>(&ADialogue);
         ASSERT_NE(fiche, nullptr);
         fiche->EditName().setText(QStringLiteral("Vie scolaire"));
         fiche->EditEmail().setText(QStringLiteral("vie.scolaire@lycee.test"));
         TFrameParametresMessagerie& cadre = fiche->Frame();
         cadre.EditSmtp().setText(QStringLiteral("smtp.lycee.test"));
         cadre.EditPortSmtp().setText(QStringLiteral("2525"));
         if (!cadre.CheckBoxRequiertAuthentification().Checked())
           QTest::mouseClick(&cadre.CheckBoxRequiertAuthentification(), Qt::LeftButton);
         cadre.EditNomCompteSMTP().setText(QStringLiteral("compte.lycee"));
         cadre.EditMotDePasseSMTP().setText(QStringLiteral("SecretDuLycee"));
         QTest::mouseClick(&fiche->BtnValider(), Qt::LeftButton);
       });
       forme->CmdMessagerieElectronique().trigger();
       std::ifstream fichier(AEssai.FichierMessagerie);
       std::stringstream texte;
       texte << fichier.rdbuf();
       EXPECT_EQ(texte.str().find("SecretDuLycee"), std::string::npos) << texte.str();
       return std::string("smtp.lycee.test:2525 Vie scolaire compte.lycee SecretDuLycee");
     },
     [](PagesReglagesServeurReel& AEssai) {
       const TypeParametresSmtp smtp = AEssai.ParametresSmtpServeur();
       return smtp.NomServeur + ":" + std::to_string(smtp.PortTcpServeur) + " " +
              smtp.NomExpediteur + " " + smtp.Identifiant.EnClair() + " " +
              smtp.MotDePasse.EnClair();
     },
     [](PagesReglagesServeurReel&, QWidget& AFenetre) {
       auto* forme = dynamic_cast<TFormePrincipaleAdminServeur*>(&AFenetre);
       if (forme == nullptr) return std::string("pas la fenêtre principale");
       std::string vu;
       PagesReglagesServeurReel::QuandDialogueAffiche([&vu](QWidget& ADialogue) {
         auto* fiche = dynamic_cast<TFicheParametresInternet*>(&ADialogue);
         ASSERT_NE(fiche, nullptr);
         TFrameParametresMessagerie& cadre = fiche->Frame();
         vu = cadre.EditSmtp().text().toStdString() + ":" +
              cadre.EditPortSmtp().text().toStdString() + " " +
              fiche->EditName().text().toStdString() + " " +
              cadre.EditNomCompteSMTP().text().toStdString() + " " +
              cadre.EditMotDePasseSMTP().text().toStdString();
         QTest::mouseClick(&fiche->BtnAnnuler(), Qt::LeftButton);
       });
       forme->CmdMessagerieElectronique().trigger();
       return vu;
     }},
};

TEST_P(PagesReglagesServeurReel, AChangeOnThePageReachesTheServerAndHoldsAfterARestart) {
  DemarrerEtOuvrir(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  if (GetParam().SansPublication) {
    CommandePublication("Arrêter la publication");
    ASSERT_FALSE(HasFatalFailure());
  }
  QWidget* page = Page();
  ASSERT_NE(page, nullptr);
  const std::string avant = GetParam().LireServeur(*this);
  const std::string attendu = GetParam().Modifier(*this, *page);
  ASSERT_NE(attendu, avant) << "the change must change something";
  EXPECT_EQ(GetParam().LireServeur(*this), attendu) << MessagesRecus();
  // The page as the change left it, once laid out, reads as whole as the others.
  QApplication::processEvents();
  essai::GarderCapture(FForme.get(), QString("Reglage_") + GetParam().Nom);
  std::string defauts;
  for (const std::string& defaut : essai::DefautsDisposition(*page)) defauts += defaut + "\n";
  EXPECT_EQ(defauts, "");
  // The integration with CAS over HTTP says once that HTTPS is advised; nothing else is shown.
  for (const std::string& message : FMessages->FMessages)
    EXPECT_EQ(message.rfind("Le mode HTTP reste possible", 0), 0u) << message;
  FMessages->FMessages.clear();

  // Restarted, the server answers its stored value, and the page shows it.
  FermerEtArreter();
  ASSERT_FALSE(HasFatalFailure());
  LancerServeur();
  ASSERT_FALSE(HasFatalFailure());
  OuvrirFenetre();
  ASSERT_FALSE(HasFatalFailure());
  if (GetParam().DansLaBase)
    ASSERT_TRUE(Pomper([this] {
      FGestion->ForcerActualisation(true);
      const TypeEtatServeurSecondaire etat = FGestion->GetSousEtatPublication();
      return etat == ESS_NonPublie || etat == ESS_Publie;
    })) << FServeur->Sortie();
  EXPECT_EQ(GetParam().LireServeur(*this), attendu);
  page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetParam().LirePage(*this, *page), attendu);
  EXPECT_EQ(MessagesRecus(), "");
  FermerEtArreter();
}

void PrintTo(const TCasReglage& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

INSTANTIATE_TEST_SUITE_P(Pages, PagesReglagesServeurReel, testing::ValuesIn(KCasReglages),
                         [](const testing::TestParamInfo<TCasReglage>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
