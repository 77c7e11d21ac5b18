#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class ModelesCourrier : public ::testing::Test {
 protected:
  uint32_t Fichier(std::string AChemin) {
    return FFichiers.Creer(TypeFichierExterne{0, 2, std::move(AChemin), 0, ""});
  }
  uint32_t Lettre(std::string ALibelle, TypeGenreIndividu AGenre, TypeProduitsMessage AProduits) {
    TypeLettreTypeCP lettre = FLettres.NouvelArticle();
    lettre.Libelle = std::move(ALibelle);
    lettre._GenreDestinataire = TXiLettreType::OrdinalGenreIndividu(AGenre);
    lettre.ProduitsUtilisateurs = AProduits;
    lettre.NumeroFichierExterne = Fichier(lettre.Libelle + std::to_string(++FCompteur));
    return FLettres.Creer(lettre);
  }
  uint32_t SMS(std::string ALibelle, int32_t AGenre, TypeProduitsMessage AProduits) {
    TypeSMSTypeCP sms = FSMSTypes.NouvelArticle();
    sms.Libelle = std::move(ALibelle);
    sms._GenreDestinataire = AGenre;
    sms.ProduitsUtilisateurs = AProduits;
    sms.Texte = "Absence de «Prénom de l'élève»";
    return FSMSTypes.Creer(sms);
  }

  std::unique_ptr<TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiFichierExterne& FFichiers = FBase->Table<TXiFichierExterne>();
  TXiLettreType& FLettres = FBase->Table<TXiLettreType>();
  TXiSMSType& FSMSTypes = FBase->Table<TXiSMSType>();

 private:
  int FCompteur = 0;
};

TEST_F(ModelesCourrier, ALabelRepeatsForTheSameRecipientsOnlyForOtherProducts) {
  EXPECT_NE(Lettre("Absence", GI_Responsable, {PQS_CALVANE}), 0u);
  EXPECT_NE(Lettre("Absence", GI_Responsable, {PQS_ZAV}), 0u);
  EXPECT_NE(Lettre("Absence", GI_Professeur, {PQS_CALVANE}), 0u);
  EXPECT_ANY_THROW(Lettre("Absence", GI_Responsable, {PQS_CALVANE}));
  EXPECT_NE(SMS("Retard", GI_Responsable, {PQS_CALVANE}), 0u);
  EXPECT_ANY_THROW(SMS("Retard", GI_Responsable, {PQS_CALVANE}));
}

TEST_F(ModelesCourrier, AProtectedLetterChangesButStaysWhileAProtectedSMSDoesNeither) {
  const uint32_t lettre = Lettre("Retenue", GI_Responsable, {PQS_CALVANE});
  const uint32_t sms = SMS("Retenue", GI_Responsable, {PQS_CALVANE});
  EXPECT_TRUE(FLettres.ArticleSupprimable(lettre));
  EXPECT_TRUE(FSMSTypes.ArticleModifiable(sms));
  FLettres.ProtegerLettreType(lettre);
  FSMSTypes.ProtegerSMSType(sms);
  EXPECT_TRUE(FLettres.ArticleModifiable(lettre));
  EXPECT_FALSE(FLettres.ArticleSupprimable(lettre));
  EXPECT_FALSE(FSMSTypes.ArticleModifiable(sms));
  EXPECT_FALSE(FSMSTypes.ArticleSupprimable(sms));
  FLettres.Vider();
  FSMSTypes.Vider();
  EXPECT_TRUE(FLettres.ArticleSupprimable(lettre));
  EXPECT_TRUE(FSMSTypes.ArticleModifiable(sms));
}

TEST_F(ModelesCourrier, AFollowUpLetterFindsItsPredecessorsByIdent) {
  const uint32_t suite = Lettre("Rappel", GI_Responsable, {PQS_CALVANE});
  const uint32_t premier = Lettre("Premier envoi", GI_Responsable, {PQS_CALVANE});
  const uint32_t autre = Lettre("Autre envoi", GI_Responsable, {PQS_CALVANE});
  for (uint32_t numero : {premier, autre}) {
    TypeLettreTypeCP lettre = FLettres.Donnees(numero);
    lettre.IdentLettreTypeSuivante = FLettres.Donnees(suite).Ident;
    FLettres.Modifier(numero, lettre);
  }
  EXPECT_EQ(FLettres.LettresTypesPrecedentes(FLettres.Donnees(suite).Ident),
            (std::vector<uint32_t>{premier, autre}));
  EXPECT_TRUE(FLettres.LettresTypesPrecedentes(FLettres.Donnees(premier).Ident).empty());
}

TEST_F(ModelesCourrier, TheSMSOfATripleIsFoundExactly) {
  const uint32_t sms = SMS("Retard", GI_Responsable, {PQS_CALVANE, PQS_ZAV});
  EXPECT_EQ(
      FSMSTypes.SMSTypeDeGenreLibelleProduits(GI_Responsable, "Retard", {PQS_CALVANE, PQS_ZAV}),
      sms);
  EXPECT_EQ(FSMSTypes.SMSTypeDeGenreLibelleProduits(GI_Responsable, "Retard", {PQS_CALVANE}), 0u);
  EXPECT_EQ(FSMSTypes.SMSTypeDeGenreLibelleProduits(GI_Eleve, "Retard", {PQS_CALVANE, PQS_ZAV}),
            0u);
}

TEST(LettreType, RecipientsOfPredefinedTemplates) {
  const struct {
    TypeOrigineCreationLettreType origine;
    TypeGenreIndividu genre;
  } cas[] = {
      {OCLT_Utilisateur, GI_Professeur},
      {OCLT_Pre_RespAbsenceEleve1erEnvoi, GI_Responsable},
      {OCLT_Pre_RespConvocationsConseils, GI_Responsable},
      {OCLT_Pre_ProfMotDePasse, GI_Professeur},
      {OCLT_Pre_ProfAbsencesProf, GI_Professeur},
      {OCLT_Pre_MDSAbsencesStagiaire, GI_MaitreDeStage},
      {OCLT_Pre_MDSConventionStageLP, GI_MaitreDeStage},
      {OCLT_Pre_IPREspaceAcademie, GI_IPR},
      {OCLT_Pre_EleveCertifScoDouble, GI_Eleve},
      {OCLT_Pre_PersonnelConvocationConseils, GI_Personnel},
      {OCLT_Pre_MDSEspaceEntreprise, GI_MaitreDeStage},
      {OCLT_Pre_ProfStage, GI_Professeur},
      {OCLT_Pre_ModeVS, GI_Personnel},
      {OCLT_Pre_PrsENT_TaxeApprentissage, GI_PersonnelEntreprise},
      {OCLT_Pre_RespSanctionMesureResponsabilisation, GI_Responsable},
      {OCLT_Pre_RespInfoSignalementAcad, GI_Responsable},
      {OCLT_Pre_AcadSignalementAcademie, GI_Academie},
      {OCLT_Pre_AcadDossierIndividuel, GI_Academie},
      {OCLT_Pre_ProfMotDePasseZAV, GI_Professeur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiLettreType::GenreDestinataireDOrigine(c.origine), c.genre) << int(c.origine);
}

TEST(LettreType, FileNameOfAPredefinedTemplateFollowsTheRunningProduct) {
  const struct {
    TypeProduitQuelmSorbalint produit;  // PQS_NONASSIGNE: nothing registered
    TypeGenreIndividu genre;
    const char* nom;
  } cas[] = {
      {PQS_CALVANE, GI_Responsable, "CALV_RESP_Absence.COU"},
      {PQS_ZAV, GI_Professeur, "ZAV_PROF_Absence.COU"},
      {PQS_MORVEX, GI_PersonnelEntreprise, "PRSENT_Absence.COU"},
      {PQS_NONASSIGNE, GI_Academie, "ACAD_Absence.COU"},
  };
  for (const auto& c : cas) {
    if (c.produit != PQS_NONASSIGNE)
      TSingletonDictionnaireExtensions::Ajouter(TRef<IInformationApplication>(
          Creer<TInformationApplicationCustomMrv>(c.produit, GA_TRELVIX)));
    EXPECT_EQ(TXiLettreType::NomFichierLettreType(" \t Absence\r\n ", c.genre), c.nom);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
}

TEST(LettreType, OrdinalsBeyondTheirEnumerationAreRefused) {
  EXPECT_EQ(TXiLettreType::OrdinalCategorie(CM_Cours), 25);
  EXPECT_EQ(TXiLettreType::OrdinalGenreIndividu(GI_Academie), 8);
  EXPECT_EQ(TXiLettreType::OrdinalOrigine(OCLT_Pre_ProfMotDePasseZAV), 44);
  EXPECT_THROW(TXiLettreType::OrdinalCategorie(static_cast<TypeCategorieMessage>(26)), ERangeError);
  EXPECT_THROW(TXiLettreType::OrdinalOrigine(static_cast<TypeOrigineCreationLettreType>(45)),
               ERangeError);
}

}  // namespace
}  // namespace calvane
