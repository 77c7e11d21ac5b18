/*
 * Checks SMS templates, sent SMS and signatures, from their stored rows to the rows a base must
 * start with. The first tests pick readers by version and load blocks through an image; the others
 * work on an in-memory base, where a manager of initial rows is given a table and a local service
 * and then completes the table. Mandatory rows are ensured by InitialiserArticlesObligatoires,
 * whose argument forbids creation when true, and InitialiserArticlesParDefaut takes the number of
 * rows the table held before and may add a welcome model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/courriers/RuzTableMrv_SMSEnvoye.h"
#include "storage/tables/courriers/RuzTableMrv_SMSType.h"
#include "storage/tables/courriers/RuzTableMrv_Signature.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageSMSEtSignatures(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("SMSTYPE"), InstanciateurTableMrv("SMSENVOYE"),
                       InstanciateurTableMrv("SIGNATURE")});
}

TEST(SMSEtSignaturesStockes, LecteursSelonProduitEtVersion) {
  const struct {
    const char* Table;
    uint8_t Produit;
    TypeVersion Version;
    // Empty when no table is stored, which lets one comparison cover both outcomes.
    const char* Classe;
  } cas[] = {{"SMSTYPE", PQS_MORVEX, {19, 9, 0, 0}, ""},
             {"SMSTYPE", PQS_MORVEX, {22, 0, 0, 0}, "TRuzSMSTypeMrvAvant23_0_0"},
             {"SMSTYPE", PQS_CALVANE, {22, 9, 0, 0}, "TRuzSMSTypeMrvAvant23_0_0"},
             {"SMSTYPE", PQS_CALVANE, {23}, "TRuzSMSType"},
             {"SMSENVOYE", PQS_MORVEX, {19, 9, 0, 0}, ""},
             {"SMSENVOYE", PQS_ZAV, {5}, "TRuzSMSEnvoye"},
             {"SIGNATURE", PQS_CALVANE, {22}, ""},
             {"SIGNATURE", PQS_CALVANE, {22, 0, 0, 0}, "TRuzSignature"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSMSEtSignatures(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(un.Table);
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Classe)
        << un.Table << " " << int(un.Produit);
  }
}

// Ident, origin 0, recipient kind, category, label, text, proposed, products
// {this product}, visibility.
Octets LigneSMSType(uint32_t AIdent, const std::string& ALibelle) {
  // The fields must stay in stored order, since the reader has nothing but position to tell them
  // apart. Flag and product set take one byte each; PQS_CALVANE is bit 3, so its mask is 8.
  return Entier(static_cast<int32_t>(AIdent)) + Entier(0) + Entier(GI_Responsable) + Entier(0) +
         Chaine(ALibelle) + Chaine("texte") + Octets{0} + Octets{1u << PQS_CALVANE} + Entier(0);
}

// A user model of an older base labelled like a predefined model gets " (2)"
// (letters A-Z folded only); others keep their label.
TEST(SMSEtSignaturesStockes, AncienModeleHomonymeRenomme) {
  TBaseEtImage image = ImageSMSEtSignatures({22, 4, 0, 0}, PQS_CALVANE);
  const std::vector<std::string> libelles = {"sms retenue", "SMS absence", "SMS Éxlusion",
                                             "SMS ABSENCE INTERNAT"};
  Octets bloc = Entier(0x10) + Entier(static_cast<int32_t>(libelles.size()));
  // Idents run from 1 to 4 in the order of the labels, and the checks below expect the rows under
  // the same numbers.
  for (size_t rang = 0; rang < libelles.size(); ++rang)
    bloc = bloc + Octets{'A', 'r', 'T', 'i'} +
           LigneSMSType(static_cast<uint32_t>(rang + 1), libelles[rang]);
  const TRef<IErreur> erreur = image.LireBloc("SMSTYPE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& modeles = image.Base->Table<TXiSMSType>();
  ASSERT_EQ(modeles.NombreArticles(), 4u);
  // Case does not matter for A-Z, so "sms retenue" and "SMS ABSENCE INTERNAT" clash with
  // predefined labels. "SMS absence" is only the start of one and stays, and the capital É is not
  // folded, so "SMS Éxlusion" matches nothing.
  EXPECT_EQ(modeles.Donnees(1).Libelle, "sms retenue (2)");
  EXPECT_EQ(modeles.Donnees(2).Libelle, "SMS absence");
  EXPECT_EQ(modeles.Donnees(3).Libelle, "SMS Éxlusion");
  EXPECT_EQ(modeles.Donnees(4).Libelle, "SMS ABSENCE INTERNAT (2)");

  // From 23 on, the labels are read as they are.
  TBaseEtImage recente = ImageSMSEtSignatures({23, 0, 0, 0}, PQS_CALVANE);
  // The same bytes serve both versions, so the different labels come from the reader and not from
  // the data.
  EXPECT_FALSE(recente.LireBloc("SMSTYPE", std::string(Vue(bloc))));
  EXPECT_EQ(recente.Base->Table<TXiSMSType>().Donnees(1).Libelle, "sms retenue");
}

class ModelesSMSPredefinis : public testing::Test {
 protected:
  TXiSMSType& Modeles() { return FBase->Table<TXiSMSType>(); }

  // Writes straight to the table, without the service or the manager, to set up rows as a user or
  // an earlier run would have left them. Returns the new row's number.
  uint32_t Modele(int32_t AOrigine, const std::string& ALibelle,
                  TypeProduitsMessage AProduits = {PQS_CALVANE}) {
    TypeSMSTypeCP modele = Modeles().NouvelArticle();
    modele._OrigineCreation = AOrigine;
    modele._GenreDestinataire = GI_Responsable;
    modele.Libelle = ALibelle;
    modele.ProduitsUtilisateurs = AProduits;
    return Modeles().Creer(modele);
  }

  // The manager and its service both work on the fixture's table, so rows made with Modele are
  // seen by it; it must not be used once FBase is gone.
  TRef<TGestionnaireArticlesInitiauxSMSType> Gestionnaire(TypeProduitQuelmSorbalint AProduit) {
    return Creer<TGestionnaireArticlesInitiauxSMSType>(
        Modeles(), Creer<TServiceSMSTypeLocal>(Modeles()), AProduit);
  }

  // Google Test builds a new fixture for each test, so each one starts from an empty base.
  std::unique_ptr<essai::TBaseMrvEssai> FBase = CreerBaseXi<essai::TBaseMrvEssai>();
};

TEST_F(ModelesSMSPredefinis, AnEmptyTableGetsEveryModelAndGoodLuckOnlyOnce) {
  auto gestionnaire = Gestionnaire(PQS_CALVANE);
  gestionnaire->InitialiserArticlesObligatoires(false);
  // The argument 0 says the table was empty before start-up, although the mandatory models have
  // just been added. That is what lets the welcome model in: 13 predefined rows plus one make 14.
  gestionnaire->InitialiserArticlesParDefaut(0);
  const auto predefinis = TGestionnaireArticlesInitiauxSMSType::ModelesPredefinis();
  ASSERT_EQ(predefinis.size(), 13u);
  EXPECT_EQ(Modeles().NombreArticles(), 14u);
  const uint32_t tig = Modeles().SMSTypeDOrigine(OCSMST_Pre_RespTIGEleve);
  ASSERT_NE(tig, 0u);
  EXPECT_EQ(Modeles().Donnees(tig).Libelle, "SMS TIG");
  EXPECT_EQ(Modeles().Donnees(tig)._Categorie, CM_TIG);
  // Bits 2 and 5 of the visibility options, 4 + 32 = 36.
  EXPECT_EQ(Modeles().Donnees(tig)._OptionsVisibilite, (1u << 2) | (1u << 5));
  const uint32_t rentree = Modeles().SMSTypeDOrigine(OCSMST_Expl_ProfBonneRentree);
  ASSERT_NE(rentree, 0u);
  EXPECT_EQ(Modeles().Donnees(rentree).Texte,
            "«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !");
  EXPECT_EQ(Modeles().Donnees(rentree).ProduitsUtilisateurs, TypeProduitsMessage{PQS_ZAV});
  // The predefined models are kept; the welcome model is not one of them.
  EXPECT_FALSE(Modeles().ArticleSupprimable(tig));
  EXPECT_TRUE(Modeles().ArticleSupprimable(rentree));

  // A table that held rows before gets no welcome model.
  Modeles().Supprimer(rentree);
  // The 13 predefined rows are still there after the deletion, so the welcome model a user removed
  // does not come back.
  gestionnaire->InitialiserArticlesParDefaut(13);
  EXPECT_EQ(Modeles().SMSTypeDOrigine(OCSMST_Expl_ProfBonneRentree), 0u);
}

// The predefined late model relabelled by a user gets its label back; a user
// model holding that label first gets "_1", or "_2" when "_1" is taken.
TEST_F(ModelesSMSPredefinis, ARelabelledModelGetsItsLabelBackAndTheClashingOneASuffix) {
  // The predefined row is found by its origin, not by its label, which is why "Retard" can be
  // recognised and put right.
  const uint32_t predefini = Modele(OCSMST_Pre_RespRetardEleve, "Retard");
  const uint32_t utilisateur = Modele(OCSMST_Utilisateur, "SMS retard");
  Modele(OCSMST_Utilisateur, "SMS retard_1");
  auto gestionnaire = Gestionnaire(PQS_CALVANE);
  TypeSMSTypeInitial retard;
  for (const auto& modele : TGestionnaireArticlesInitiauxSMSType::ModelesPredefinis())
    if (modele.Origine == OCSMST_Pre_RespRetardEleve) retard = modele;
  // Returns the number of the row already there, which shows that no second late model was made.
  EXPECT_EQ(gestionnaire->AssurerModele(false, retard), predefini);
  EXPECT_EQ(Modeles().Donnees(predefini).Libelle, "SMS retard");
  // "SMS retard" must be freed for the predefined row, "SMS retard_1" is held by the third row, so
  // the user's row moves on to "_2".
  EXPECT_EQ(Modeles().Donnees(utilisateur).Libelle, "SMS retard_2");
}

// A user model with the default label becomes the predefined model instead
// of a second one being made.
TEST_F(ModelesSMSPredefinis, AUserModelWithTheDefaultLabelBecomesThePredefinedOne) {
  const uint32_t utilisateur = Modele(OCSMST_Utilisateur, "SMS TIG");
  Gestionnaire(PQS_CALVANE)->InitialiserArticlesObligatoires(false);
  EXPECT_EQ(Modeles().Donnees(utilisateur)._OrigineCreation, OCSMST_Pre_RespTIGEleve);
  // The user's row counts as one of the 13, so only 12 were created, and its number is unchanged.
  EXPECT_EQ(Modeles().NombreArticles(), 13u);
}

TEST_F(ModelesSMSPredefinis, CreationForbiddenOnlyRecordsTheModelsFound) {
  const uint32_t predefini = Modele(OCSMST_Pre_RespRetardEleve, "Retard");
  const uint32_t utilisateur = Modele(OCSMST_Utilisateur, "SMS TIG");
  Gestionnaire(PQS_CALVANE)->InitialiserArticlesObligatoires(true);
  EXPECT_EQ(Modeles().NombreArticles(), 2u);
  EXPECT_EQ(Modeles().Donnees(predefini).Libelle, "Retard");
  EXPECT_EQ(Modeles().Donnees(utilisateur)._OrigineCreation, OCSMST_Utilisateur);
  // With creation forbidden nothing is relabelled or given a new origin, yet both rows are
  // protected from deletion: the first is found by its origin, the second by its default label
  // while still a user model.
  EXPECT_FALSE(Modeles().ArticleSupprimable(predefini));
  EXPECT_FALSE(Modeles().ArticleSupprimable(utilisateur));
}

TEST_F(ModelesSMSPredefinis, OtherProductsGetNoPredefinedModel) {
  auto gestionnaire = Gestionnaire(PQS_ZAV);
  gestionnaire->InitialiserArticlesObligatoires(false);
  EXPECT_EQ(Modeles().NombreArticles(), 0u);
  gestionnaire->InitialiserArticlesParDefaut(0);
  EXPECT_EQ(Modeles().NombreArticles(), 1u);
  // PQS_ZAV gets the welcome model without the predefined ones. Here 0 is passed once more,
  // although the table now holds a row, and PQS_MORVEX still adds nothing.
  Gestionnaire(PQS_MORVEX)->InitialiserArticlesParDefaut(0);
  EXPECT_EQ(Modeles().NombreArticles(), 1u);
}

TEST(SignaturesStockees, CompleteesADeuxSignatures) {
  const struct {
    std::vector<std::string> Avant;
    std::vector<std::string> Apres;
  } cas[] = {{{}, {"Signature 1", "Signature 2"}},
             {{"Signature 2"}, {"Signature 2", "Signature 1"}},
             {{"Signature 1"}, {"Signature 1", "Signature 2"}},
             {{"Direction"}, {"Direction", "Signature 1"}},
             {{"A", "B"}, {"A", "B"}}};
  for (const auto& un : cas) {
    auto base = CreerBaseXi<essai::TBaseMrvEssai>();
    auto& signatures = base->Table<TXiSignature>();
    for (const std::string& libelle : un.Avant) {
      TypeSignatureCP signature = signatures.NouvelArticle();
      signature.Libelle = libelle;
      signatures.Creer(signature);
    }
    // Creation forbidden or not, the table is completed.
    Creer<TGestionnaireArticlesInitiauxSignature>(signatures,
                                                  Creer<TServiceSignatureLocal>(signatures))
        ->InitialiserArticlesObligatoires(true);
    std::vector<std::string> apres;
    for (const uint32_t numero : signatures.ListeNumeros())
      apres.push_back(signatures.Donnees(numero).Libelle);
    // Vectors compare in order, so this also checks that existing signatures keep their place and
    // added ones come after.
    EXPECT_EQ(apres, un.Apres);
  }
}

// The local form only completes the table: a predefined signature is changed or deleted by
// the school's service alone.
TEST(SignaturesStockees, LaFormeLocaleNeModifieNiNeSupprime) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& signatures = base->Table<TXiSignature>();
  const TRef<TServiceSignatureLocal> locale = Creer<TServiceSignatureLocal>(signatures);
  uint32_t numero = 0;
  // Creation is the one change this service accepts here; the new row's number comes back through
  // the last argument.
  locale->Creer("Signature 1", {}, numero);
  EXPECT_THROW(locale->Supprimer(numero), EOperationNonApplicable);
  EXPECT_THROW(locale->ModifierLibelle(numero, "Autre"), EOperationNonApplicable);
  // A refused call must leave no trace: the row is still there under its first label.
  EXPECT_TRUE(signatures.ArticleExiste(numero));
  EXPECT_EQ(signatures.Donnees(numero).Libelle, "Signature 1");
}

// People of the kinds that designate a table are mapped; another kind keeps
// 0 silently, the names beside it keep the message readable.
TEST(SMSEnvoyesStockes, PersonnesSelonLeurGenre) {
  TBaseEtImage image = ImageSMSEtSignatures({24, 0, 0, 0}, PQS_CALVANE);
  auto& eleves = image.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 42;
  // The student must be row 1, since the cases below expect that number as a constant.
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto* table = dynamic_cast<TRuzSMSEnvoye*>(image.Ruz->GetRuzDonneeParNom("SMSENVOYE"));
  ASSERT_NE(table, nullptr);
  // An Ident that matches no student (43) gives 0 with an error, while Ident 0 means nobody and
  // gives no error. The academy case uses 42, a real student's Ident, to show that the kind
  // decides whether a lookup happens. The last kind, 0x100 + GI_Eleve, is still treated as a
  // student, so the added 0x100 does not count.
  const struct {
    int32_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    bool Erreur;
  } cas[] = {{GI_Eleve, 42, 1, false},
             {GI_Eleve, 43, 0, true},
             {GI_Eleve, 0, 0, false},
             {GI_Academie, 42, 0, false},
             {0x100 + GI_Eleve, 42, 1, false}};
  for (const auto& un : cas) {
    TypeRuzSMSEnvoyeCP ruz;
    ruz._GenreDestinataire = un.Genre;
    ruz.IdentDestinataire = un.Ident;
    ruz.NomDestinataire = "Durand";
    // The target is an academy in each case, with an Ident that must be ignored, so an error can
    // come from the recipient alone.
    ruz._GenreCible = GI_Academie;
    ruz.IdentCible = 5;
    TypeSMSEnvoyeCP article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroDestinataire, un.Numero) << un.Genre << " " << un.Ident;
    EXPECT_EQ(article.NumeroCible, 0u);
    EXPECT_EQ(article.NomDestinataire, "Durand");
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
  }
}

}  // namespace
}  // namespace calvane
