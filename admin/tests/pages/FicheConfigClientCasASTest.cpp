/*
 * Drives the CAS client settings window as a user would, first alone and then from the CAS frame
 * with a server started for the test. Parameters enter through SetParametres, the test changes
 * controls, and GetParametres or GetInfoExport reads back what the window would hand over.
 * Validation shows through ModalResult, 0 while it is refused and 1 once accepted, and through the
 * messages recorded in FMessages. The last test follows a validated window down to the server's
 * output and its refreshed publication.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/FichesAideEnregistrees.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSPanelTitre.h"

namespace calvane {
namespace {

// Fills two attribute names and two populations' filters; the rest keeps the defaults of
// TypeParamAuthCas, among them UtiliserAttributLogin, which the login test relies on being off.
TypeParamAuthCas ParametresCas(TypeModePremiereConnexionCas AMode) {
  TypeParamAuthCas parametres;
  parametres.ModePremiereConnexion = AMode;
  parametres.NomsAttributs[aucLogin] = "uid";
  parametres.NomsAttributs[aucCategories] = "profil";
  parametres.FiltresCategories[pucEleves] = {"eleve", "National_ELV"};
  parametres.FiltresCategories[pucPersonnelsTechniques] = {"technicien"};
  return parametres;
}

class ConfigClientCas : public essai::PagesServeurHttpEssai {
 protected:
  // Built anew for each test, since the test framework makes one fixture object per test, and
  // before the test's body runs.
  TFicheConfigClientCasAS FFiche;
};

TEST_F(ConfigClientCas, TheTitlesHelpButtonShowsTheSheetOnTheUsersIdentification) {
  using D = TSingletonDictionnaireExtensions;
  const TRef<essai::TFichesAideEnregistrees> fiches =
      Creer<essai::TFichesAideEnregistrees>(std::map<std::string, std::string>{
          {TFicheConfigClientCasAS::KFicheAide, "Titre de MFicheIdentificationENT"}});
  // Registered before the window below is built, so that its title bar can already find the
  // sheet's title when the hint is read.
  D::AjouterExtension(IMonsieurFiche::IID, TRef<IInterface>(fiches.get()));
  // Withdraws the extension on every way out of the test, the early return of a failed ASSERT
  // included. The dictionary is shared by the whole program, so an entry left there would reach
  // the tests that follow.
  struct TRetrait {
    ~TRetrait() { D::SupprimerExtension(IMonsieurFiche::IID); }
  } retrait;
  {
    // A window of its own and not FFiche, which the fixture built before the extension was
    // registered.
    TFicheConfigClientCasAS fiche;
    fiche.show();
    TQSFlatBoutonImage* aide = fiche.BarreDeTitre()->BoutonAideControle();
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->toolTip().toStdString(), "Titre de MFicheIdentificationENT");
    QTest::mouseClick(aide, Qt::LeftButton);
  }
  // The whole list is compared: it would differ if one click showed the sheet twice, or if reading
  // the title for the hint counted as a display.
  EXPECT_EQ(fiches->FAffichees, std::vector<std::string>{"MFicheIdentificationENT"});
}

TEST_F(ConfigClientCas, TheModeShowsItsPanelAndTheDoubleSignOnNoneAndClosesAtOnce) {
  FFiche.SetParametres(ParametresCas(TypeModePremiereConnexionCas::mpcChercherParIdentite));
  FFiche.show();
  EXPECT_TRUE(FFiche.PanelInfoAuth().isVisible());
  // The edit keeps the order it was given. Ordinal order would put "National_ELV" first, as 'N'
  // (78) comes before 'e' (101); sorting belongs to the reading back.
  EXPECT_EQ(FFiche.EditCategorie(pucEleves).text(), "eleve;National_ELV");
  EXPECT_EQ(FFiche.GroupBoxFiltres().Caption(),
            "Personnalisation des valeurs de l'attribut CAS \"profil\"");
  essai::GarderCaptureAdmin(&FFiche, "FicheConfigClientCasAS");
  // Entry 2 of the combo is mpcDoubleAuth, as the mode read at the end confirms. No panel belongs
  // to it, so there is nothing left to enter and the validation passes without a message.
  FFiche.ComboPremiereConnexion().setCurrentIndex(2);
  EXPECT_FALSE(FFiche.PanelInfoAuth().isVisible());
  EXPECT_FALSE(FFiche.PanelIdProduit().isVisible());
  EXPECT_FALSE(FFiche.PanelAccesRefuse().isVisible());
  FFiche.btnValiderClick();
  EXPECT_EQ(FFiche.ModalResult(), 1);
  EXPECT_TRUE(FMessages->FMessages.empty());
  EXPECT_EQ(FFiche.GetParametres().ModePremiereConnexion,
            TypeModePremiereConnexionCas::mpcDoubleAuth);
}

TEST_F(ConfigClientCas, TheSearchByProductIdentifierNeedsARecipientThenTheNumber) {
  FFiche.SetParametres(ParametresCas(TypeModePremiereConnexionCas::mpcChercherParIdProduit));
  // Default export information leaves the recipient unchosen, which is the first thing the
  // validation refuses.
  FFiche.SetInfoExport({});
  FFiche.show();
  EXPECT_TRUE(FFiche.PanelIdProduit().isVisible());
  // Each refusal stops at the first thing missing: here the recipient and the number both lack,
  // yet one message is recorded. The second click, with a recipient, gives the message about the
  // number, and the third closes the window.
  FFiche.btnValiderClick();
  FFiche.ComboDestinatiaire().setCurrentIndex(0);
  FFiche.btnValiderClick();
  EXPECT_EQ(FFiche.ModalResult(), 0);
  FFiche.SetCodeEtablissement("0123456A");
  FFiche.btnValiderClick();
  EXPECT_EQ(FFiche.ModalResult(), 1);
  EXPECT_EQ(FMessages->FMessages,
            (std::vector<std::string>{
                "Vous devez spécifier par qui les données exportées peuvent être déchiffrées.",
                "Le numéro de l'établissement ne doit pas être vide."}));
  const TypeInfoExportCasIdProduit info = FFiche.GetInfoExport();
  EXPECT_TRUE(info.RechercheParIdProduit);
  EXPECT_EQ(info.Destinataire, DEIP_Kosmos);
}

TEST_F(ConfigClientCas, ProfileValuesComeBackOnceEachTrimmedInOrdinalOrder) {
  FFiche.SetParametres(ParametresCas(TypeModePremiereConnexionCas::mpcChercherParIdentite));
  // Cut at the semicolons this gives " prof ", "Enseignant", "", " prof" and "ENS ". Trimming
  // makes the two "prof" equal, so one stays, and the empty piece is dropped. "ENS" then sorts
  // before "Enseignant" because 'N' (78) is lower than 'n' (110).
  FFiche.EditCategorie(pucProfesseurs).setText(" prof ;Enseignant;; prof;ENS ");
  const TypeParamAuthCas lus = FFiche.GetParametres();
  EXPECT_EQ(lus.FiltresCategories[pucProfesseurs],
            (TypeFiltreCategoriesCas{"ENS", "Enseignant", "prof"}));
  // The population without an edit keeps its values.
  EXPECT_EQ(lus.FiltresCategories[pucPersonnelsTechniques], TypeFiltreCategoriesCas{"technicien"});
}

TEST_F(ConfigClientCas, TheLoginAttributeIsEditableOnlyWhenChosen) {
  FFiche.SetParametres(ParametresCas(TypeModePremiereConnexionCas::mpcChercherParIdentite));
  // A name, "uid", was loaded for the login attribute, but the name alone does not open the edit:
  // the radio button does.
  EXPECT_FALSE(FFiche.edNomAttributLogin().isEnabled());
  FFiche.rbAttributLogin().SetChecked(true);
  EXPECT_TRUE(FFiche.edNomAttributLogin().isEnabled());
  EXPECT_TRUE(FFiche.GetParametres().UtiliserAttributLogin);
}

TEST_F(ConfigClientCas, FromTheCasFrameACancelSendsNothingAValidationSendsTheMode) {
  TGestionServeurAdministreServeurHttpCalvane* serveur = Serveur({"--base-chargee"});
  ASSERT_NE(serveur, nullptr);
  std::unique_ptr<TFrameParametresENTAS> page(
      TQSSkinFrame::Creer<TFrameParametresENTAS>(nullptr, *serveur));
  page->show();
  page->BtnActiverENTAvecCASClick();
  // The cast gives null if the click brought up another kind of frame, and the assertion then
  // stops the test before its use.
  auto* cas = dynamic_cast<TFrameParametresENTCASAS*>(page->FrameENT());
  ASSERT_NE(cas, nullptr);
  // Earlier steps may already have written lines, so the cancel is judged by the count staying the
  // same and not by an empty output.
  const size_t avant = Sortie().size();
  // Takes the place of running the window modally, and its return value is the modal result. The
  // mode is changed before 2 is returned, so an unchanged output shows that the change was
  // dropped.
  cas->SetExecuterFiche([](TFicheConfigClientCasAS& AFiche) {
    AFiche.ComboPremiereConnexion().setCurrentIndex(3);
    return 2;
  });
  cas->btnConfigClientCasClick();
  EXPECT_EQ(Sortie().size(), avant);
  // The same change through the real validation: the window's own result is returned, so a refusal
  // would send nothing and fail the test.
  cas->SetExecuterFiche([](TFicheConfigClientCasAS& AFiche) {
    AFiche.ComboPremiereConnexion().setCurrentIndex(3);
    AFiche.btnValiderClick();
    return AFiche.ModalResult();
  });
  cas->btnConfigClientCasClick();
  EXPECT_EQ(Sortie().back(), "CAS 1");
  // The publication is refreshed before it is read, so that the mode compared is the renewed one;
  // entry 3 of the combo is mpcRefuserAcces.
  serveur->PublicationServeurHttp().Actualiser();
  EXPECT_EQ(serveur->PublicationServeurHttp()
                .ParametresIntegrationENT()
                .ParamAuthCas.ModePremiereConnexion,
            TypeModePremiereConnexionCas::mpcRefuserAcces);
}

}  // namespace
}  // namespace calvane
