#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>

#include "admin/pages/FicheConfigClientCasAS.h"
#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "ui/aide/ImplMonsieurFiche.h"
#include "ui/aide/LectureFicheAide.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSGroupBox.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/I_MonsieurFiche.h"
#include "ui/formes/QSPanelTitre.h"

namespace calvane {
namespace {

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
  TFicheConfigClientCasAS FFiche;
};

// The sheets the dialog asks for, each named by the title it gives.
class TFichesIdentification : public TObjetInterfacable, public virtual IMonsieurFiche {
  CALVANE_INTERFACES(TObjetInterfacable, IMonsieurFiche)

 public:
  int32_t AfficherFiche(const std::string& ANom) override {
    FAffichees.push_back(ANom);
    return 1;
  }
  void GetTitreFiche(const std::string& ANom, std::string& ATitre) override {
    ATitre = "Titre de " + ANom;
  }
  std::vector<std::string> FAffichees;
};

TEST_F(ConfigClientCas, TheTitlesHelpButtonShowsTheSheetOnTheUsersIdentification) {
  using D = TSingletonDictionnaireExtensions;
  const TRef<TFichesIdentification> fiches = Creer<TFichesIdentification>();
  D::AjouterExtension(IMonsieurFiche::IID, TRef<IInterface>(fiches.get()));
  {
    TFicheConfigClientCasAS fiche;
    fiche.show();
    TQSFlatBoutonImage* aide = fiche.BarreDeTitre()->BoutonAideControle();
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->toolTip().toStdString(), "Titre de MFicheIdentificationENT");
    QTest::mouseClick(aide, Qt::LeftButton);
  }
  D::SupprimerExtension(IMonsieurFiche::IID);
  EXPECT_EQ(fiches->FAffichees, std::vector<std::string>{"MFicheIdentificationENT"});
}

// The sheet is one of the program's, in its resources and beside the program.
TEST(FicheIdentificationENT, TheProgramShipsTheSheetOnTheUsersIdentification) {
  for (const std::string dossier :
       {std::string(CALVANE_RESSOURCES_ADMIN),
        std::filesystem::path(CALVANE_PROGRAMME_ADMIN).parent_path().string()}) {
    SCOPED_TRACE(dossier);
    const TRef<TMonsieurFiche> fiches = Creer<TMonsieurFiche>(TModuleRessources(dossier));
    std::string titre;
    fiches->GetTitreFiche(TFicheConfigClientCasAS::KFicheAide, titre);
    EXPECT_EQ(titre, "Identification des utilisateurs CAS");
    std::string texte;
    ASSERT_TRUE(
        TModuleRessources(dossier).Lire(TFicheConfigClientCasAS::KFicheAide, ".dfm", texte));
    const TDefinitionFiche fiche = LireDefinitionFiche(texte);
    EXPECT_EQ(fiche.TypeCourant, TQSTypeEditeur::QSAide);
    EXPECT_NE(fiche.TexteRiche.find("(Subject)"), std::string::npos);
    EXPECT_NE(fiche.TexteRiche.find("Première connexion"), std::string::npos);
  }
}

TEST_F(ConfigClientCas, TheModeShowsItsPanelAndTheDoubleSignOnNoneAndClosesAtOnce) {
  FFiche.SetParametres(ParametresCas(TypeModePremiereConnexionCas::mpcChercherParIdentite));
  FFiche.show();
  EXPECT_TRUE(FFiche.PanelInfoAuth().isVisible());
  EXPECT_EQ(FFiche.EditCategorie(pucEleves).text(), "eleve;National_ELV");
  EXPECT_EQ(FFiche.GroupBoxFiltres().Caption(),
            "Personnalisation des valeurs de l'attribut CAS \"profil\"");
  essai::GarderCaptureAdmin(&FFiche, "FicheConfigClientCasAS");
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
  FFiche.SetInfoExport({});
  FFiche.show();
  EXPECT_TRUE(FFiche.PanelIdProduit().isVisible());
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
  FFiche.EditCategorie(pucProfesseurs).setText(" prof ;Enseignant;; prof;ENS ");
  const TypeParamAuthCas lus = FFiche.GetParametres();
  EXPECT_EQ(lus.FiltresCategories[pucProfesseurs],
            (TypeFiltreCategoriesCas{"ENS", "Enseignant", "prof"}));
  // The population without an edit keeps its values.
  EXPECT_EQ(lus.FiltresCategories[pucPersonnelsTechniques], TypeFiltreCategoriesCas{"technicien"});
}

TEST_F(ConfigClientCas, TheLoginAttributeIsEditableOnlyWhenChosen) {
  FFiche.SetParametres(ParametresCas(TypeModePremiereConnexionCas::mpcChercherParIdentite));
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
  auto* cas = dynamic_cast<TFrameParametresENTCASAS*>(page->FrameENT());
  ASSERT_NE(cas, nullptr);
  const size_t avant = Sortie().size();
  cas->SetExecuterFiche([](TFicheConfigClientCasAS& AFiche) {
    AFiche.ComboPremiereConnexion().setCurrentIndex(3);
    return 2;
  });
  cas->btnConfigClientCasClick();
  EXPECT_EQ(Sortie().size(), avant);
  cas->SetExecuterFiche([](TFicheConfigClientCasAS& AFiche) {
    AFiche.ComboPremiereConnexion().setCurrentIndex(3);
    AFiche.btnValiderClick();
    return AFiche.ModalResult();
  });
  cas->btnConfigClientCasClick();
  EXPECT_EQ(Sortie().back(), "CAS 1");
  serveur->PublicationServeurHttp().Actualiser();
  EXPECT_EQ(serveur->PublicationServeurHttp()
                .ParametresIntegrationENT()
                .ParamAuthCas.ModePremiereConnexion,
            TypeModePremiereConnexionCas::mpcRefuserAcces);
}

}  // namespace
}  // namespace calvane
