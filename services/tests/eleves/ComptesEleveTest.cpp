// A pupil's login accounts go through the accounts' service: an initial account of a kind (none
// for CAS), a login another pupil holds refused with nothing changed, an ENT login taking the CAS
// account away, CAS and textbook accounts made on their first login. The logins stay enciphered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Drives the account setters of the pupils' service against the real accounts' service and follows
// the account numbers held in the pupil's row to the account rows themselves. Each account kind
// has its own number field in that row, and 0 there means no account. Two pupils are set up with
// separate web-space and ENT accounts, so one can try to take the other's login. The tests note an
// account number before a call and compare it afterwards, which tells an account changed in place
// from one replaced or deleted. Logins are compared by value, through MemeValeurQue or EnClair.
class ComptesEleve : public essai::TClassesEssai {
 protected:
  ComptesEleve() {
    // The accounts' service gets a fixed day as its clock, so the password date it writes can be
    // compared exactly.
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, *FEssai.FBase)
        ->SetMaintenant([] { return EncoderDate(2026, 1, 12); });
    FMartin = NouvelEleve("MARTIN", "Anne");
    FDurand = NouvelEleve("DURAND", "Paul");
  }
  // A pupil with its own web-space and ENT accounts instead of the base's shared one.
  uint32_t NouvelEleve(const std::string& ANom, const std::string& APrenom) {
    const uint32_t eleve = FEssai.NouvelEleve(ANom);
    TypeEleve ligne = Eleve(eleve);
    ligne.Prenom = APrenom;
    // The copied row has to be written before the accounts are assigned: written after, it would
    // put the former account numbers back over the new ones.
    FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
    FEleves->AffecterAuthentifiantInitialDeGenre(eleve, GAut_Morvex);
    FEleves->AffecterAuthentifiantInitialDeGenre(eleve, GAut_ENT);
    return eleve;
  }
  const TypeEleve& Eleve(uint32_t AEleve) { return FEssai.Table<TXiEleve>().Donnees(AEleve); }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }
  const TypeAuthentifiant& Compte(uint32_t ACompte) { return Comptes().Donnees(ACompte); }
  // The service takes enciphered logins, so the tests build them from clear text here.
  static TypeLoginChiffre Login(const std::string& AClair) {
    TypeLoginChiffre login;
    login.Creer(AClair);
    return login;
  }
  // Gives the exception's text, or an empty string when nothing is thrown, so comparing with an
  // expected message also fails if the call goes through.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
};

TEST_F(ComptesEleve, AnInitialAccountIsOfItsKindAndCASGetsNone) {
  // A copy, so the account numbers from before can still be compared once the row has been
  // changed.
  const TypeEleve martin = Eleve(FMartin);
  ASSERT_NE(martin.NumeroAuthentifiant, 0u);
  ASSERT_NE(martin.NumeroAuthentifiantENT, 0u);
  EXPECT_NE(martin.NumeroAuthentifiant, martin.NumeroAuthentifiantENT);
  EXPECT_EQ(Compte(martin.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(Compte(martin.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Compte(martin.NumeroAuthentifiant).GenreConnexion, GConnex_Eleves);
  EXPECT_FALSE(Compte(martin.NumeroAuthentifiant).Login.FValeurChiffree.empty());
  EXPECT_NE(Compte(martin.NumeroAuthentifiant).Login.EnClair(),
            Compte(Eleve(FDurand).NumeroAuthentifiant).Login.EnClair());

  // The former account stays: the row only points to the new one.
  FEleves->AffecterAuthentifiantInitialDeGenre(FMartin, GAut_Morvex);
  EXPECT_NE(Eleve(FMartin).NumeroAuthentifiant, martin.NumeroAuthentifiant);
  EXPECT_TRUE(Comptes().ArticleExiste(martin.NumeroAuthentifiant));

  // A CAS account is made first, so that the assignment below has a number to clear.
  FEleves->ModifierLoginCAS(FMartin, Login("anne@cas"));
  ASSERT_NE(Eleve(FMartin).NumeroAuthentifiantCAS, 0u);
  // Counted with the CAS account present: an equal count afterwards, with the pupil's field at 0,
  // means the row let go of its account and no new one was added.
  const size_t comptes = Comptes().NombreArticles();
  FEleves->AffecterAuthentifiantInitialDeGenre(FMartin, GAut_CAS);
  EXPECT_EQ(Eleve(FMartin).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Comptes().NombreArticles(), comptes) << "no CAS account is made";
  EXPECT_THROW(FEleves->AffecterAuthentifiantInitialDeGenre(FMartin, GAut_Dalvarin),
               EArgumentInvalide)
      << "a pupil has no field for that kind";
}

TEST_F(ComptesEleve, ALoginAnotherPupilHoldsIsRefusedAndNothingChanges) {
  const uint32_t compteDurand = Eleve(FDurand).NumeroAuthentifiant;
  const TypeLoginChiffre avant = Compte(compteDurand).Login;
  // Built again from the other pupil's clear text, so the refusal rests on the value of the login
  // and not on a shared object.
  const TypeLoginChiffre pris = Login(Compte(Eleve(FMartin).NumeroAuthentifiant).Login.EnClair());
  EXPECT_EQ(Message([&] { FEleves->ModifierLogin(FDurand, pris); }),
            "Cet identifiant est déjà utilisé !");
  // The account is compared with a copy taken before the refused call, as the table's row would
  // follow any change.
  EXPECT_TRUE(Compte(compteDurand).Login.MemeValeurQue(avant));

  FEleves->ModifierLogin(FDurand, Login("paul.durand"));
  // Read through the number noted at the start: the new login goes into the existing account.
  EXPECT_TRUE(Compte(compteDurand).Login.MemeValeurQue(std::string("paul.durand")));
  FEleves->ModifierLogin(FDurand, Login("paul.durand"));  // its own login is free for it
  // A number that names no pupil is refused with its own message, even though the login is free.
  EXPECT_EQ(Message([&] { FEleves->ModifierLogin(4242, Login("autre")); }), "Article inexistant");
}

TEST_F(ComptesEleve, APasswordIsSetWithItsMask) {
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("secret");
  // The last argument is the mask, stored beside the password in the same account.
  FEleves->ModifierMotDePasse(FMartin, motDePasse, true);
  const TypeAuthentifiant& compte = Compte(Eleve(FMartin).NumeroAuthentifiant);
  EXPECT_TRUE(compte.MotDePasse.MemeValeurQue(motDePasse));
  EXPECT_TRUE(compte.MasquerMDP);
}

TEST_F(ComptesEleve, ACASLoginMakesItsAccountOnceAndAnENTLoginTakesItAway) {
  FEleves->ModifierLoginCAS(FMartin, Login("anne@cas"));
  const uint32_t cas = Eleve(FMartin).NumeroAuthentifiantCAS;
  ASSERT_NE(cas, 0u);
  EXPECT_EQ(Compte(cas).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(Compte(cas).GenreConnexion, GConnex_Eleves);
  EXPECT_TRUE(Compte(cas).Login.MemeValeurQue(std::string("anne@cas")));
  // The pupil's CAS field is no longer 0, so this login goes into the account made by the first
  // one.
  FEleves->ModifierLoginCAS(FMartin, Login("anne.martin@cas"));
  EXPECT_EQ(Eleve(FMartin).NumeroAuthentifiantCAS, cas) << "a second login changes the account";
  EXPECT_TRUE(Compte(cas).Login.MemeValeurQue(std::string("anne.martin@cas")));

  // Kept to show that the ENT account stays the same row while its login changes and the CAS
  // account disappears.
  const uint32_t ent = Eleve(FMartin).NumeroAuthentifiantENT;
  FEleves->ModifierLoginENT(FMartin, Login("anne.martin.ent"));
  // The account row itself is deleted here and the pupil's field cleared, whereas assigning the
  // initial kind GAut_CAS leaves the number of accounts unchanged.
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Eleve(FMartin).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Eleve(FMartin).NumeroAuthentifiantENT, ent);
  EXPECT_TRUE(Compte(ent).Login.MemeValeurQue(std::string("anne.martin.ent")));

  // This kind follows the CAS pattern: the first login makes the account.
  FEleves->ModifierAuthentifiantIManuel(FMartin, Login("manuel"));
  const uint32_t manuel = Eleve(FMartin).NumeroAuthentifiantIManuel;
  ASSERT_NE(manuel, 0u);
  EXPECT_EQ(Compte(manuel).GenreAuthentifiant, GAut_IManuel);
}

TEST_F(ComptesEleve, DrawnENTLoginsAreLongFreeAndTakeTheCASAccountAway) {
  FEleves->ModifierLoginCAS(FMartin, Login("anne@cas"));
  const uint32_t cas = Eleve(FMartin).NumeroAuthentifiantCAS;
  // The array form is given no logins and draws them itself; the checks are on length and
  // difference, since the drawn text is not known in advance.
  FEleves->ModifierLoginENTTableau({FMartin, FDurand}, OOT_AnnulerSiErreur);
  const std::string martin = Compte(Eleve(FMartin).NumeroAuthentifiantENT).Login.EnClair();
  const std::string durand = Compte(Eleve(FDurand).NumeroAuthentifiantENT).Login.EnClair();
  EXPECT_GE(martin.size(), 16u);
  EXPECT_GE(durand.size(), 16u);
  EXPECT_NE(martin, durand);
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
}

TEST_F(ComptesEleve, DeletingCASLoginsSkipsWhatIsNoRowAndAnswersNil) {
  FEleves->ModifierLoginCAS(FMartin, Login("anne@cas"));
  const uint32_t cas = Eleve(FMartin).NumeroAuthentifiantCAS;
  // One pupil has no CAS account and 4242 is no pupil, yet the third is still handled under
  // OOT_AnnulerSiErreur: neither counts as an error here, and the empty result says so.
  const TRef<IResultat> resultat =
      FEleves->SupprimerLoginCASTableau({FDurand, 4242, FMartin}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(resultat);
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Eleve(FMartin).NumeroAuthentifiantCAS, 0u);
}

TEST_F(ComptesEleve, AnImportedENTAccountIsMadeThenReplacedWithItsKindForced) {
  TypeAuthentifiant importe = Comptes().NouvelArticle();
  importe.Login = Login("import.ent");
  // The kind and the password mode are set to values the service must override, so the checks
  // below cannot pass by a plain copy of the record.
  importe.GenreAuthentifiant = GAut_Morvex;
  importe.GenreModifMDP = TMMDP_RecuperationZAV;
  FEleves->ModifierAuthentifiantImportENT(FMartin, importe, false);
  const uint32_t compte = Eleve(FMartin).NumeroAuthentifiantImportENT;
  ASSERT_NE(compte, 0u);
  EXPECT_EQ(Compte(compte).GenreAuthentifiant, GAut_ImportENT);
  EXPECT_EQ(Compte(compte).GenreConnexion, GConnex_Eleves);
  // Asked for as TMMDP_RecuperationZAV, stored as TMMDP_Initialisation.
  EXPECT_EQ(Compte(compte).GenreModifMDP, TMMDP_Initialisation);

  importe.Login = Login("import.ent.2");
  FEleves->ModifierAuthentifiantImportENT(FMartin, importe, true);
  // Same number, new login: the existing account is rewritten, and the password date becomes the
  // fixed day given to the service.
  EXPECT_EQ(Eleve(FMartin).NumeroAuthentifiantImportENT, compte);
  EXPECT_TRUE(Compte(compte).Login.MemeValeurQue(std::string("import.ent.2")));
  EXPECT_EQ(Compte(compte).DateModifMDP, EncoderDate(2026, 1, 12));
}

// The whole row with its contact details and accounts: the accounts the row names take the
// given records, the CAS account goes as with an ENT login.
TEST_F(ComptesEleve, AWholeModelRewritesTheNamedAccountsAndTakesTheCASAccountAway) {
  // The fixture does not register the contact details' service, which this call needs in order to
  // write the address.
  TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
  FEleves->ModifierLoginCAS(FMartin, Login("anne@cas"));
  const TypeEleve avant = Eleve(FMartin);
  ASSERT_NE(avant.NumeroAuthentifiantCAS, 0u);
  TypeEleve modele = avant;
  modele.Prenom2 = "Marie";
  TypeCoordonnees adresse = FEssai.Table<TXiCoordonnees>().NouvelArticle();
  adresse.Adresse1 = "1 rue Haute";
  // Each record starts from the stored account and changes the login alone, so its other fields
  // keep their values when the account is rewritten.
  TypeAuthentifiant morvex = Compte(avant.NumeroAuthentifiant);
  morvex.Login = Login("anne.martin");
  TypeAuthentifiant ent = Compte(avant.NumeroAuthentifiantENT);
  ent.Login = Login("anne.martin.ent");
  TypeAuthentifiant cas = Compte(avant.NumeroAuthentifiantCAS);
  // The CAS record carries a new login, yet the account has to go all the same.
  cas.Login = Login("autre@cas");
  // The three accounts are passed as web space, CAS, ENT; they share one type, so a swapped order
  // would still compile.
  FEleves->ModifierSurModeleAvecCoordonneesEtAuthentifiants(
      FMartin, modele, adresse, morvex, cas, ent, true, false, false, false, false, false);

  const TypeEleve apres = Eleve(FMartin);
  EXPECT_EQ(apres.Prenom2, "Marie");
  ASSERT_NE(apres.NumeroCoordonnees, 0u);
  EXPECT_EQ(FEssai.Table<TXiCoordonnees>().Donnees(apres.NumeroCoordonnees).Adresse1,
            "1 rue Haute");
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  EXPECT_TRUE(Compte(apres.NumeroAuthentifiant).Login.MemeValeurQue(std::string("anne.martin")));
  EXPECT_TRUE(
      Compte(apres.NumeroAuthentifiantENT).Login.MemeValeurQue(std::string("anne.martin.ent")));
  EXPECT_DOUBLE_EQ(Compte(apres.NumeroAuthentifiant).DateModifMDP, EncoderDate(2026, 1, 12));
  // The pupil's field and the account row are checked separately, as clearing one would not prove
  // the other gone.
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(avant.NumeroAuthentifiantCAS));
  // The model is also an output: the number it came in with is replaced by the stored 0.
  EXPECT_EQ(modele.NumeroAuthentifiantCAS, 0u) << "the caller's row names what is stored";
}

}  // namespace
}  // namespace calvane
