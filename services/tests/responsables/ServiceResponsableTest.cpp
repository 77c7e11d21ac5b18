// Responsible persons: one identity per names, civility and first address line; default
// accounts; the SMS recipients from the legal ranks and the addresses; the private identifier;
// the deletion with links, contact row and accounts.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "services/tests/responsables/ResponsablesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Drives the service of the responsibles and checks what it leaves in the tables of persons,
// contact rows, accounts and links. Names and links are on one side, the address, the telephones
// and the SMS permission on the contact row, so many tests act on a person and then read his
// contact row through Coordonnees. Refused operations are checked twice, by the exception and by
// row counts that must not move. The SMS tests depend on order: links and hand-set permissions
// come first, then the recomputation, then the reading.
class ServiceResponsable : public ::testing::Test, public essai::TResponsablesEssai {};

TEST_F(ServiceResponsable, UneIdentiteDejaPriseEstRefuseeSansRienLaisser) {
  // This civility is used further down to create a person who matches the first in names and
  // address and differs in civility alone.
  const uint32_t civilite = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
  Responsable("DUPONT", "1 rue des Lilas");
  // The count is taken once the first person has his contact row. A refused creation must bring it
  // back to this value, otherwise it would leave a contact row that belongs to nobody.
  const size_t coordonnees = Table<TXiCoordonnees>().NombreArticles();
  uint32_t numero = 0;
  try {
    // Only the case of the address differs from the person already there, which is not enough to
    // make a new identity.
    Responsables->Creer("DUPONT", "Marie", "1 RUE DES LILAS", 0, numero);
    FAIL() << "créé";
  } catch (EResultat& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Modification impossible");
  }
  EXPECT_EQ(Table<TXiCoordonnees>().NombreArticles(), coordonnees);
  EXPECT_EQ(Table<TXiResponsable>().NombreArticles(), 1u);
  uint32_t deuxieme = 0;
  Responsables->Creer("DUPONT", "Marie", "2 rue des Lilas", 0, deuxieme);
  Responsables->Creer("DUPONT", "Marie", "1 rue des Lilas", civilite, numero);
  // Three persons: the first, the one at number 2 of the street, and the one with another civility
  // at the first address.
  EXPECT_EQ(Table<TXiResponsable>().NombreArticles(), 3u);
  // Moving to the first person's address would create the same identity twice, so the rule holds
  // for changes as well as for creations, and the old address must still be stored afterwards.
  EXPECT_THROW(Responsables->ModifierAdresse1(deuxieme, "1 rue des lilas"), EResultat);
  EXPECT_EQ(Coordonnees(deuxieme).Adresse1, "2 rue des Lilas");
  // Writing the name he already has must pass: a person is not his own duplicate.
  Responsables->ModifierNom(deuxieme, "DUPONT");
  EXPECT_THROW(Responsables->Creer("X", "Y", "", 4242, numero), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsable, UnNouveauResponsableALesComptesParDefautSansCAS) {
  const uint32_t responsable = Responsable("MARTIN", "3 place Verte");
  const TypeResponsable& ligne = Table<TXiResponsable>().Donnees(responsable);
  auto& comptes = Table<TXiAuthentifiant>();
  // These two checks stop the test when they fail, because the lines below read the account rows
  // by number and need them to exist.
  ASSERT_TRUE(comptes.ArticleExiste(ligne.NumeroAuthentifiant));
  ASSERT_TRUE(comptes.ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_EQ(comptes.Donnees(ligne.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(comptes.Donnees(ligne.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(comptes.Donnees(ligne.NumeroAuthentifiant).GenreConnexion, GConnex_Resp);
  // Zero means no account here: the CAS one is not made with the person, unlike the two others.
  EXPECT_EQ(ligne.NumeroAuthentifiantCAS, 0u);
  EXPECT_TRUE(ligne.EstExtrait);
  EXPECT_EQ(Coordonnees(responsable).Adresse1, "3 place Verte");
}

// A person that is not there: "Article inexistant", and no contact row or account is left
// behind by the operations that would have made one.
TEST_F(ServiceResponsable, UnResponsableAbsentNeLaisseNiFicheNiCompte) {
  Responsable("MARTIN", "3 place Verte");
  const uint32_t absent = 4242;
  TypeLoginChiffre login;
  login.Creer("cas.absent");
  TypeResponsable modele = Table<TXiResponsable>().NouvelArticle();
  TypeCoordonnees adresse = Table<TXiCoordonnees>().NouvelArticle();
  // Pairing each call with its name lets one loop run them all and say which one failed. The
  // closures hold references to the variables above, so they are only valid inside this test.
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"ModifierNom", [&] { Responsables->ModifierNom(absent, "X"); }},
      {"ModifierPrenoms", [&] { Responsables->ModifierPrenoms(absent, "X"); }},
      {"ModifierAdresse1", [&] { Responsables->ModifierAdresse1(absent, "3 place Verte"); }},
      {"ModifierAdresse2", [&] { Responsables->ModifierAdresse2(absent, "X"); }},
      {"ModifierCodePostal", [&] { Responsables->ModifierCodePostal(absent, "75001"); }},
      {"ModifierEmail", [&] { Responsables->ModifierEmail(absent, "a@b.fr", true); }},
      {"ModifierTelephoneFixe", [&] { Responsables->ModifierTelephoneFixe(absent, "01"); }},
      {"ModifierTelephonePortable",
       [&] { Responsables->ModifierTelephonePortable(absent, "0601020304"); }},
      {"ModifierTelephoneBureau", [&] { Responsables->ModifierTelephoneBureau(absent, "02"); }},
      {"ModifierAdressePrivee", [&] { Responsables->ModifierAdressePrivee(absent, true); }},
      {"ModifierNbEnfantsACharge", [&] { Responsables->ModifierNbEnfantsACharge(absent, 2); }},
      {"ModifierLoginCAS", [&] { Responsables->ModifierLoginCAS(absent, login); }},
      {"AffecterAuthentifiantInitialDeGenre",
       [&] { Responsables->AffecterAuthentifiantInitialDeGenre(absent, GAut_Morvex); }},
      {"AffecterAuthentifiantParDefaut",
       [&] { Responsables->AffecterAuthentifiantParDefaut(absent); }},
      {"AffecterAuthentifiantENTParDefaut",
       [&] { Responsables->AffecterAuthentifiantENTParDefaut(absent); }},
      {"AffecterAuthentifiantCASParDefaut",
       [&] { Responsables->AffecterAuthentifiantCASParDefaut(absent); }},
      {"ModifierSurModeleAvecCoordonnees",
       [&] { Responsables->ModifierSurModeleAvecCoordonnees(absent, modele, adresse); }},
  };
  // The counts are taken after the existing person has his rows and are not refreshed in the loop.
  // A row left by one call would make the later checks fail too, so the first name reported is the
  // one to look at.
  const size_t fiches = Table<TXiCoordonnees>().NombreArticles();
  const size_t comptes = Table<TXiAuthentifiant>().NombreArticles();
  for (const auto& [nom, appel] : cas) {
    EXPECT_THROW(appel(), EExceptionArticleInexistant) << nom;
    EXPECT_EQ(Table<TXiCoordonnees>().NombreArticles(), fiches) << nom;
    EXPECT_EQ(Table<TXiAuthentifiant>().NombreArticles(), comptes) << nom;
  }
}

TEST_F(ServiceResponsable, LesSMSVontAuResponsableLegalQuiHabiteAilleursOuSeul) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas", "0601020304");
  // The outer spaces and the capitals must not hide that this is the father's address. As second
  // responsible of the same pupil under the same roof, she gets no SMS.
  const uint32_t mere = Responsable("DURAND", " 1 Rue des lilas ", "0605060708");
  const uint32_t seconde = Responsable("LEROY", "9 avenue Foch", "0611111111");
  const uint32_t tuteur = Responsable("PETIT", "5 rue Basse", "0622222222");
  const uint32_t sansPortable = Responsable("SIMON", "7 rue Haute");
  Lien(Eleve, pere, 1);
  Lien(Eleve, mere, 2);
  // He is second for his pupil but lives elsewhere than the first responsible, at 9 avenue Foch
  // against 7 rue Haute, so he receives the SMS.
  Lien(AutreEleve, seconde, 2);
  Lien(AutreEleve, tuteur, 0);
  // Rank 1 alone is not enough: with no mobile number on his contact row he must stay without
  // permission.
  Lien(AutreEleve, sansPortable, 1);
  // The permission given by hand to a guardian of rank 0 must be gone after the recomputation,
  // which follows the ranks.
  Responsables->ModifierAutorisationSMS(tuteur, true);
  Responsables->ReinitialiserDestinatairesSMS();
  EXPECT_TRUE(Coordonnees(pere).SMSAutorise);
  EXPECT_FALSE(Coordonnees(mere).SMSAutorise);
  EXPECT_TRUE(Coordonnees(seconde).SMSAutorise);
  EXPECT_FALSE(Coordonnees(tuteur).SMSAutorise);
  EXPECT_FALSE(Coordonnees(sansPortable).SMSAutorise);
}

TEST_F(ServiceResponsable, UnDeuxiemeSansPremierRecoitLesSMS) {
  const uint32_t seul = Responsable("LEROY", "9 avenue Foch", "0611111111");
  // With no first responsible to compare addresses with, the second one counts as the one to
  // reach.
  Lien(Eleve, seul, 2);
  Responsables->ReinitialiserDestinatairesSMS();
  EXPECT_TRUE(Coordonnees(seul).SMSAutorise);
}

TEST_F(ServiceResponsable, UneRestrictionVideNeChangeRien) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas", "0601020304");
  const uint32_t tuteur = Responsable("PETIT", "5 rue Basse", "0622222222");
  Lien(Eleve, pere, 1);
  // The guardian has no link, so a recomputation over everybody would take this permission away.
  // It remains true to the end of the test because none of the restricted calls concerns him.
  Responsables->ModifierAutorisationSMS(tuteur, true);
  Responsables->ReinitialiserDestinatairesSMSPourResponsables({});
  Responsables->ReinitialiserDestinatairesSMSPourResponsablesDEleves({AutreEleve});
  EXPECT_TRUE(Coordonnees(tuteur).SMSAutorise);
  // The link alone does not grant the permission; the father gets it only when a recomputation
  // names his pupil, as in the next call.
  EXPECT_FALSE(Coordonnees(pere).SMSAutorise);
  Responsables->ReinitialiserDestinatairesSMSPourResponsablesDEleves({Eleve});
  EXPECT_TRUE(Coordonnees(pere).SMSAutorise);
  EXPECT_TRUE(Coordonnees(tuteur).SMSAutorise);
}

TEST_F(ServiceResponsable, LIdentifiantPriveAttribueResteEtUnLibreEstReserve) {
  const uint32_t attribue = Responsable("DUPONT", "1 rue des Lilas");
  Responsables->ModifierIdPrv(attribue, 42);
  uint32_t trouve = 0;
  // An identifier already attributed is returned as it is, and the row keeps it: 42 in, 42 out.
  Responsables->ReserverIdPrvSiNonAttribue(attribue, trouve);
  EXPECT_EQ(trouve, 42u);
  EXPECT_EQ(Table<TXiResponsable>().Donnees(attribue).IdPrv, 42u);
  TypeResponsable ligne = Table<TXiResponsable>().NouvelArticle();
  ligne.Ident = 7;
  ligne.Nom = "MARTIN";
  // The reservation treats this value as not attributed, whereas the 42 above was kept.
  ligne.IdPrv = 0xFFFFFFFF;
  // A row written without its references carries its identity.
  const uint32_t libre = Table<TXiResponsable>().TCustomXi::Creer(&ligne);
  Responsables->ReserverIdPrvSiNonAttribue(libre, trouve);
  EXPECT_EQ(trouve, 7u);
  // The number handed back and the number stored differ: the caller receives 7 while the row holds
  // 100007, which is 100000 more. Code comparing the two has to allow for this.
  EXPECT_EQ(Table<TXiResponsable>().Donnees(libre).IdPrv, 100007u);
}

TEST_F(ServiceResponsable, SupprimerUnResponsableEmporteSesLiensSaFicheEtSesComptes) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t lien = Lien(Eleve, pere, 1);
  // A copy and not a reference: the row is gone after the deletion, but its contact and account
  // numbers are still needed to check that those rows went too.
  const TypeResponsable ligne = Table<TXiResponsable>().Donnees(pere);
  Responsables->Supprimer(pere);
  EXPECT_FALSE(Table<TXiResponsable>().ArticleExiste(pere));
  EXPECT_FALSE(Table<TXiRelationEleveResponsable>().ArticleExiste(lien));
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(ligne.NumeroCoordonnees));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_TRUE(Table<TXiEleve>().ArticleExiste(Eleve));
  EXPECT_THROW(Responsables->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsable, LesResponsablesSansEleveNiDelegationPartent) {
  const uint32_t avecEleve = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t delegue = Responsable("MARTIN", "3 place Verte");
  const uint32_t seul = Responsable("PETIT", "5 rue Basse");
  // A link of rank 0 is enough to be kept; what counts is having a pupil, not having a legal rank.
  Lien(Eleve, avecEleve, 0);
  // This person has no pupil, so the delegation alone keeps him. The third has neither and is the
  // only one removed.
  Responsables->ModifierEstDelegue(delegue, true);
  Responsables->SupprimerNonDeleguesSansEleve(OOT_ContinuerSiErreur);
  EXPECT_TRUE(Table<TXiResponsable>().ArticleExiste(avecEleve));
  EXPECT_TRUE(Table<TXiResponsable>().ArticleExiste(delegue));
  EXPECT_FALSE(Table<TXiResponsable>().ArticleExiste(seul));
}

}  // namespace
}  // namespace calvane
