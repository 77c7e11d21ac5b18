// The login accounts' service over a base built in code with the teachers' service: a deleted
// account is replaced by a new initial one of its kind for its holder, a CAS one by none, and a
// move to an account already held is refused.

#include <gtest/gtest.h>

#include <string>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class ServiceAuthentifiantTest : public ::testing::Test {
 protected:
  ServiceAuthentifiantTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    FEssai.Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Titulaire", STP_Definitif});
    Professeurs().ProfesseurVide = Initial(OCPr_Vide, "");
    Professeurs().ProfesseurNonDesigne = Initial(OCPr_Pre_NonDesigne, "NON DESIGNE");
    TServiceInvocable::CreerService<TServiceProfesseur>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TSetupBaseXi::SetServices(base, &FListe);
    FProfesseurs = FListe.GetProxyParInterface<IServiceProfesseur>();
    FComptes = FListe.GetProxyParInterface<IServiceAuthentifiant>();
    FProfesseurs->Creer("MARTIN", "Anne", FMartin);
    TypeLoginChiffre cas;
    cas.Creer("anne.martin@cas");
    FProfesseurs->ModifierLoginCAS(FMartin, cas);
  }
  ~ServiceAuthentifiantTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  uint32_t Initial(TypeOrigineCreationProfesseur AOrigine, const std::string& ANom) {
    TypeProfesseur professeur = Professeurs().NouvelArticle();
    professeur.Ident = Professeurs().NouvelIdent();
    professeur.OrigineCreation = AOrigine;
    professeur.Nom = ANom;
    auto& contraintes = FEssai.Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return Professeurs().TCustomXi::Creer(&professeur);
  }
  TXiProfesseur& Professeurs() { return FEssai.Table<TXiProfesseur>(); }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }
  const TypeProfesseur& Martin() { return Professeurs().Donnees(FMartin); }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceProfesseur> FProfesseurs;
  TRef<IServiceAuthentifiant> FComptes;
  uint32_t FMartin = 0;
  TDateTime FMaintenant = EncoderDate(2026, 1, 12) + 0.5;
};

TEST_F(ServiceAuthentifiantTest, ADeletedAccountGivesItsTeacherANewOneOfItsKindOnly) {
  const TypeProfesseur avant = Martin();
  ASSERT_NE(avant.NumeroAuthentifiantENT, 0u);
  ASSERT_NE(avant.NumeroAuthentifiantCAS, 0u);
  FComptes->Supprimer(avant.NumeroAuthentifiantENT);
  const TypeProfesseur apres = Martin();
  ASSERT_NE(apres.NumeroAuthentifiantENT, 0u);
  ASSERT_TRUE(Comptes().ArticleExiste(apres.NumeroAuthentifiantENT));
  EXPECT_EQ(Comptes().Donnees(apres.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, avant.NumeroAuthentifiantCAS);
  EXPECT_EQ(apres.NumeroAuthentifiantDalvarin, avant.NumeroAuthentifiantDalvarin);

  FComptes->Supprimer(avant.NumeroAuthentifiantCAS);
  EXPECT_EQ(Martin().NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(avant.NumeroAuthentifiantCAS));
  EXPECT_EQ(Martin().NumeroAuthentifiantENT, apres.NumeroAuthentifiantENT);
}

TEST_F(ServiceAuthentifiantTest, APasswordChangeClearsTheDigestAndDatesItNow) {
  const uint32_t compte = Martin().NumeroAuthentifiant;
  TypeAuthentifiant ligne = Comptes().Donnees(compte);
  ligne.MD5MotDePasse.Valeur[0] = 7;
  Comptes().Modifier(compte, ligne);
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("nouveau");
  FComptes->ModifierMotDePasse(compte, motDePasse);
  EXPECT_EQ(Comptes().Donnees(compte).MD5MotDePasse.Valeur[0], 0);
  EXPECT_EQ(Comptes().Donnees(compte).DateModifMDP, FMaintenant);
  EXPECT_EQ(Comptes().Donnees(compte).MotDePasse.EnClair(), "nouveau");
}

TEST_F(ServiceAuthentifiantTest, MovingToAnAccountAlreadyHeldIsRefusedAndToAFreeOneDeletesTheOld) {
  const uint32_t tenu = Martin().NumeroAuthentifiantDalvarin;
  TypeAuthentifiant libre = Comptes().NouvelArticle();
  libre.Login.Creer("libre");
  uint32_t nouveau = 0;
  FComptes->Creer(libre, nouveau);
  TypeAuthentifiant ancien = Comptes().NouvelArticle();
  ancien.Login.Creer("ancien");
  uint32_t vieux = 0;
  FComptes->Creer(ancien, vieux);
  EXPECT_THROW(FComptes->FaireSurChangement(vieux, tenu), EResultat);
  EXPECT_TRUE(Comptes().ArticleExiste(vieux));
  FComptes->FaireSurChangement(vieux, vieux);
  EXPECT_TRUE(Comptes().ArticleExiste(vieux));
  FComptes->FaireSurChangement(vieux, nouveau);
  EXPECT_FALSE(Comptes().ArticleExiste(vieux));
  EXPECT_TRUE(Comptes().ArticleExiste(nouveau));
}

TEST_F(ServiceAuthentifiantTest, AGuardiansAccountIsHandedToTheGuardiansService) {
  TServiceInvocable::CreerService<TServiceResponsable>(FListe, *FImage.Ruz, *FEssai.FBase);
  TypeAuthentifiant compte = Comptes().NouvelArticle();
  compte.GenreAuthentifiant = GAut_ENT;
  compte.Login.Creer("marie.durand");
  uint32_t numero = 0;
  FComptes->Creer(compte, numero);
  auto& responsables = FEssai.Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Ident = responsables.NouvelIdent();
  responsable.Nom = "DURAND";
  responsable.NumeroAuthentifiantENT = numero;
  const uint32_t ligne = responsables.TCustomXi::Creer(&responsable);
  FComptes->Supprimer(numero);
  // The guardian is given an initial account of the kind instead, and the old one goes.
  EXPECT_FALSE(Comptes().ArticleExiste(numero));
  const uint32_t remplacant = responsables.Donnees(ligne).NumeroAuthentifiantENT;
  EXPECT_NE(remplacant, numero);
  EXPECT_NE(remplacant, 0u);
  EXPECT_TRUE(Comptes().ArticleExiste(remplacant));
}

}  // namespace
}  // namespace calvane
