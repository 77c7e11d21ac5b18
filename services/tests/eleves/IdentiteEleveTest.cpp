// A pupil's whole row and identity: changed account numbers are refused with nothing written, the
// stored Ident stays, another contact row replaces the old one; names are trimmed, and a new
// identity that a former pupil holds takes his history, dropping the rows the pupil already has;
// references are checked first.

#include <gtest/gtest.h>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/responsables/ImplServiceMrv_EleveHistorique.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Drives the pupil service through FEleves and checks the result in the tables of FEssai, so the
// expectations bear on stored rows. GoogleTest builds the fixture anew for each test, which gives
// each one its own MARTIN and its own services. The constructor adds the contact, former-pupil and
// history services to FListe before it creates that pupil. The helpers write contact and history
// rows straight into the tables, so a starting state doesn't depend on the service under test. The
// number 4242 stands for a row that does not exist.
class IdentiteEleve : public essai::TClassesEssai {
 protected:
  IdentiteEleve() {
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceEleveHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceHistorique>(FListe, *FImage.Ruz, *FEssai.FBase);
    FEleve = FEssai.NouvelEleve("MARTIN");
  }
  // Looks the row up again on each call, so an expectation placed after a service call sees what
  // is stored by then. Tests that need an altered row copy the result into a TypeEleve and edit
  // the copy.
  const TypeEleve& Eleve() { return FEssai.Table<TXiEleve>().Donnees(FEleve); }
  // The new row belongs to nobody until its number is put in a pupil's NumeroCoordonnees.
  uint32_t Coordonnees(const std::string& AAdresse) {
    auto& table = FEssai.Table<TXiCoordonnees>();
    TypeCoordonnees ligne = table.NouvelArticle();
    ligne.Adresse1 = AAdresse;
    return table.Creer(ligne);
  }
  // Turns a refusal into its text so that a test can compare the exact wording. Something thrown
  // that does not derive from std::exception passes through and fails the test.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  // AGenre decides which table AEleve refers to: with EH_Eleve it is the number of a current
  // pupil, with EH_EleveHistorique that of a former one.
  uint32_t Historique(TypeGenreEleveHistorique AGenre, uint32_t AEleve, uint32_t AAnnee) {
    auto& historiques = FEssai.Table<TXiHistorique>();
    TypeHistorique ligne = historiques.NouvelArticle();
    ligne.Ident = historiques.NouvelIdent();
    ligne.Annee = AAnnee;
    ligne.GenreEleveHistorique = AGenre;
    ligne.NumeroEleve = AEleve;
    // The qualified name selects the base class's Creer, which takes the row by address, and
    // bypasses virtual dispatch.
    return historiques.TCustomXi::Creer(&ligne);
  }
  uint32_t FEleve = 0;
};

TEST_F(IdentiteEleve, TheWholeRowKeepsItsAccountsAndItsIdent) {
  TypeEleve modele = Eleve();
  modele.Nom = "DURAND";
  modele.NumeroAuthentifiantCAS = Eleve().NumeroAuthentifiant;
  EXPECT_EQ(Message([&] {
              FEleves->ModifierSurModele(FEleve, modele, false, false, false, false, false);
            }),
            "Modification illicite");
  // The refused model carried DURAND beside the altered account number, so MARTIN shows that the
  // valid part of the model was not written either.
  EXPECT_EQ(Eleve().Nom, "MARTIN");

  const uint32_t ancienne = Coordonnees("1 rue Haute");
  TypeEleve avec = Eleve();
  avec.NumeroCoordonnees = ancienne;
  // Linked through the table itself, so the pupil already has a contact row when the service is
  // asked to replace it.
  FEssai.Table<TXiEleve>().Modifier(FEleve, avec);
  const uint32_t nouvelle = Coordonnees("2 rue Basse");
  // Copied afresh from the stored row: the earlier copy still holds the altered CAS account number
  // and would be refused again.
  modele = Eleve();
  const uint32_t ident = modele.Ident;
  // A deliberately different Ident, without which the later check on the stored Ident would pass
  // even if the model's value were copied over.
  modele.Ident = ident + 1000;
  modele.Nom = "DURAND";
  modele.NumeroCoordonnees = nouvelle;
  FEleves->ModifierSurModele(FEleve, modele, true, false, false, false, false);
  EXPECT_EQ(Eleve().Nom, "DURAND");
  EXPECT_EQ(Eleve().Ident, ident);
  EXPECT_EQ(Eleve().NumeroCoordonnees, nouvelle);
  EXPECT_FALSE(FEssai.Table<TXiCoordonnees>().ArticleExiste(ancienne)) << "the old row goes";

  const uint32_t autre = Coordonnees("3 rue Neuve");
  // The row set by the previous call is now the old one: the dedicated method must drop it just as
  // the whole-row change dropped the first.
  FEleves->ModifierCoordonnees(FEleve, autre, true);
  EXPECT_EQ(Eleve().NumeroCoordonnees, autre);
  EXPECT_FALSE(FEssai.Table<TXiCoordonnees>().ArticleExiste(nouvelle));
}

TEST_F(IdentiteEleve, TheFirstContactDetailMakesTheRowAndTheNextOnesChangeIt) {
  // The test starts from a pupil with no contact row; otherwise the next call would show a change
  // and not a creation.
  ASSERT_EQ(Eleve().NumeroCoordonnees, 0u);
  FEleves->ModifierAdresse1(FEleve, "1 rue Haute");
  const uint32_t ligne = Eleve().NumeroCoordonnees;
  ASSERT_NE(ligne, 0u);
  const auto& coordonnees = FEssai.Table<TXiCoordonnees>();
  EXPECT_EQ(coordonnees.Donnees(ligne).Adresse1, "1 rue Haute");
  FEleves->ModifierCodePostal(FEleve, "75001");
  FEleves->ModifierTelephonePortable(FEleve, "0601020304");
  // Number and prefix are two fields of the same telephone, set by separate calls. The checks come
  // after both, so they also show that setting the prefix leaves 0601020304 in place.
  FEleves->ModifierIndicatifTelephonique(FEleve, "+33");
  EXPECT_EQ(Eleve().NumeroCoordonnees, ligne) << "the same row is changed";
  EXPECT_EQ(coordonnees.Donnees(ligne).Adresse1, "1 rue Haute");
  EXPECT_EQ(coordonnees.Donnees(ligne).CodePostal, "75001");
  EXPECT_EQ(coordonnees.Donnees(ligne).TelephonePortable.Numero, "0601020304");
  EXPECT_EQ(coordonnees.Donnees(ligne).TelephonePortable.Indicatif, "+33");
  EXPECT_THROW(FEleves->ModifierVille(FEleve, 4242), EExceptionArticleInexistant);

  // A second pupil's first detail must make a row of his own, not reuse the one just made for
  // FEleve.
  const uint32_t autre = FEssai.NouvelEleve("DURAND");
  FEleves->ModifierEmail(autre, "paul@exemple.fr", false);
  const uint32_t sienne = FEssai.Table<TXiEleve>().Donnees(autre).NumeroCoordonnees;
  ASSERT_NE(sienne, 0u);
  EXPECT_NE(sienne, ligne);
  EXPECT_EQ(coordonnees.Donnees(sienne).Email, "paul@exemple.fr");
}

TEST_F(IdentiteEleve, ANewIdentityIsTrimmedAndTakesTheHistoryOfTheFormerPupilHoldingIt) {
  FEleves->ModifierNom(FEleve, "  DUPONT ");
  FEleves->ModifierPrenom(FEleve, " Léa ");
  FEleves->ModifierPrenom2(FEleve, " Marie ");
  EXPECT_EQ(Eleve().Nom, "DUPONT");
  EXPECT_EQ(Eleve().Prenom, "Léa");
  EXPECT_EQ(Eleve().Prenom2, "Marie");

  const TDateTime naissance = EncoderDate(2012, 3, 4);
  auto& anciens = FEssai.Table<TXiEleveHistorique>();
  // Created after the names are set but before the birth date, so the pupil does not yet match
  // this former pupil: the date is the last piece of the identity, and the call that sets it
  // triggers the transfer.
  const uint32_t ancien = anciens.Creer(TypeEleveHistorique{0, "DUPONT", "Léa", naissance, ""});
  const uint32_t propre = Historique(EH_Eleve, FEleve, 2023);
  const uint32_t doublon = Historique(EH_EleveHistorique, ancien, 2023);
  const uint32_t autreAnnee = Historique(EH_EleveHistorique, ancien, 2024);

  // Before this call the pupil has a row for 2023 and the former pupil has rows for 2023 and 2024.
  // Afterwards the pupil keeps his own 2023 row, the other 2023 row is gone, and the 2024 row has
  // changed kind and owner while keeping its number.
  FEleves->ModifierDateNaissance(FEleve, naissance);
  EXPECT_EQ(Eleve().InfoNaissance.Date, naissance);
  EXPECT_FALSE(anciens.ArticleExiste(ancien));
  auto& historiques = FEssai.Table<TXiHistorique>();
  EXPECT_TRUE(historiques.ArticleExiste(propre));
  EXPECT_FALSE(historiques.ArticleExiste(doublon)) << "the pupil already had that year's row";
  ASSERT_TRUE(historiques.ArticleExiste(autreAnnee));
  EXPECT_EQ(historiques.Donnees(autreAnnee).GenreEleveHistorique, EH_Eleve);
  EXPECT_EQ(historiques.Donnees(autreAnnee).NumeroEleve, FEleve);
}

TEST_F(IdentiteEleve, ANewIdentityWhoseHistoryCannotMoveIsRefusedWhole) {
  const TDateTime naissance = EncoderDate(2012, 3, 4);
  FEleves->ModifierNom(FEleve, "DUPONT");
  FEleves->ModifierPrenom(FEleve, "Léa");
  // Gives the matching former pupil one row for 2024, so there is a history to move.
  Historique(EH_EleveHistorique,
             FEssai.Table<TXiEleveHistorique>().Creer(
                 TypeEleveHistorique{0, "DUPONT", "Léa", naissance, ""}),
             2024);
  // Takes the history service out of the list, so the transfer that the next call needs cannot be
  // done.
  FListe.SetProxy(IServiceHistorique::IID, nullptr);
  EXPECT_ANY_THROW(FEleves->ModifierDateNaissance(FEleve, naissance));
  // The date is still unset, so a failed transfer must not leave the new identity behind in the
  // row.
  EXPECT_EQ(Eleve().InfoNaissance.Date, 0);
  // One day later no former pupil matches, so there is nothing to transfer and the change succeeds
  // although the history service is still absent.
  FEleves->ModifierDateNaissance(FEleve, naissance + 1);
  EXPECT_EQ(Eleve().InfoNaissance.Date, naissance + 1);
}

TEST_F(IdentiteEleve, AReferenceThatIsNoRowIsRefusedBeforeTheRowIsRead) {
  EXPECT_THROW(FEleves->ModifierPaysNationalite(FEleve, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FEleves->ModifierVilleNaissance(FEleve, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FEleves->ModifierNumeroDefautEtablissementBase(FEleve, 4242),
               EExceptionArticleInexistant);
  // Zero means no country and is accepted, whereas a number other than zero must name an existing
  // row.
  FEleves->ModifierPaysNationalite(FEleve, 0);
  FEleves->ModifierSexeTableau({FEleve}, true, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Eleve().InfoNaissance.Sexe);
  FEleves->ModifierNumeroNational(FEleve, "123456789AB");
  EXPECT_EQ(Eleve().NumeroNational, "123456789AB");
}

TEST_F(IdentiteEleve, AnIdentifierIsHeldByOnePupilAtMost) {
  auto& eleves = FEssai.Table<TXiEleve>();
  const uint32_t autre = FEssai.NouvelEleve("DURAND");
  const uint32_t troisieme = FEssai.NouvelEleve("PETIT");
  FEleves->ModifierIdPrv(autre, 5);
  // Imposing takes the identifier from its holder: 5 passes from autre to FEleve, and autre falls
  // back to the unattributed value.
  FEleves->ImposerIdPrv(FEleve, 5);
  EXPECT_EQ(Eleve().IdPrv, 5u);
  EXPECT_EQ(eleves.Donnees(autre).IdPrv, kIdPrvNonAttribue);

  FEleves->ModifierIdPrv(troisieme, kIdPrvNonAttribue);
  // The unattributed value is exempt from the one-holder rule: FEleve and troisieme may both have
  // it at once.
  FEleves->ImposerIdPrv(FEleve, kIdPrvNonAttribue);
  EXPECT_EQ(Eleve().IdPrv, kIdPrvNonAttribue);
  EXPECT_EQ(eleves.Donnees(troisieme).IdPrv, kIdPrvNonAttribue);
  FEleves->ImposerIdPrv(FEleve, 5);
  FEleves->ImposerIdPrv(FEleve, 5);  // holding it already changes nothing
  EXPECT_EQ(Eleve().IdPrv, 5u);
}

TEST_F(IdentiteEleve, AFreeIdentifierIsReservedAboveTheAttributedOnes) {
  FEleves->ModifierIdPrv(FEleve, 1234);
  uint32_t trouve = 0;
  FEleves->ReserverIdPrvSiNonAttribue(FEleve, trouve);
  EXPECT_EQ(trouve, 1234u);
  EXPECT_EQ(Eleve().IdPrv, 1234u) << "an attributed identifier stays";

  FEleves->ModifierIdPrv(FEleve, kIdPrvNonAttribue);
  FEleves->ReserverIdPrvSiNonAttribue(FEleve, trouve);
  // The caller receives the number without the offset that the row carries. If 7 were handed back,
  // the row would hold 100007.
  ASSERT_LT(trouve, 100000u);
  EXPECT_EQ(Eleve().IdPrv, trouve + 100000u);
  uint32_t encore = 0;
  // The stored number is now above the offset, so it is recognised as a reservation: the same
  // short number comes back and no second one is reserved.
  FEleves->ReserverIdPrvSiNonAttribue(FEleve, encore);
  EXPECT_EQ(encore, trouve) << "the reserved identifier is found again";
  EXPECT_EQ(Eleve().IdPrv, trouve + 100000u);
  EXPECT_THROW(FEleves->ReserverIdPrvSiNonAttribue(4242, trouve), EExceptionArticleInexistant);
}

TEST_F(IdentiteEleve, TheNationalDivisionNameMustNameADivision) {
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "3A";
  divisions.Creer(division);
  TypeDivisionGEP groupe = divisions.NouvelArticle();
  groupe.Nom = "G1";
  // Divisions and groups share this table, so finding the name is not enough: G1 exists but is
  // marked as a part and must be refused.
  groupe.Partie = true;
  divisions.Creer(groupe);

  FEleves->ModifierNomDivisionGEPTableau({FEleve}, "3A", OOT_AnnulerSiErreur);
  EXPECT_EQ(Eleve().NomDivisionGEP, "3A");
  EXPECT_THROW(FEleves->ModifierNomDivisionGEP(FEleve, "4B"), EExceptionArticleInexistant);
  EXPECT_THROW(FEleves->ModifierNomDivisionGEP(FEleve, "G1"), EExceptionArticleInexistant)
      << "a group is no division";
  EXPECT_EQ(Eleve().NomDivisionGEP, "3A");
  FEleves->ModifierNomDivisionGEP(FEleve, "");
  EXPECT_EQ(Eleve().NomDivisionGEP, "");
}

TEST_F(IdentiteEleve, TheWholeRowWithContactDetailsRewritesThemOrMakesThem) {
  auto& coordonnees = FEssai.Table<TXiCoordonnees>();
  TypeCoordonnees adresse = coordonnees.NouvelArticle();
  adresse.Adresse1 = "1 rue Haute";
  TypeEleve ligne = Eleve();
  ligne.Prenom2 = "Marie";
  FEleves->ModifierSurModeleAvecCoordonnees(FEleve, ligne, adresse, false, false, false, false,
                                            false);
  const uint32_t creee = Eleve().NumeroCoordonnees;
  ASSERT_NE(creee, 0u) << "made for a pupil who had none";
  // The service writes the number of the row it made back into the caller's model as well as into
  // the stored pupil.
  EXPECT_EQ(ligne.NumeroCoordonnees, creee);
  EXPECT_EQ(coordonnees.Donnees(creee).Adresse1, "1 rue Haute");
  EXPECT_EQ(Eleve().Prenom2, "Marie");

  // Counted before the second call, so that an unchanged total proves the row was rewritten and
  // not replaced by a new one.
  const size_t lignes = coordonnees.NombreArticles();
  ligne = Eleve();
  ligne.NumeroCoordonnees = 0;  // whatever the caller says, the pupil's own row is rewritten
  adresse.Adresse1 = "2 rue Basse";
  FEleves->ModifierSurModeleAvecCoordonnees(FEleve, ligne, adresse, false, false, false, false,
                                            false);
  EXPECT_EQ(Eleve().NumeroCoordonnees, creee);
  EXPECT_EQ(coordonnees.Donnees(creee).Adresse1, "2 rue Basse");
  EXPECT_EQ(coordonnees.NombreArticles(), lignes);

  // A refused row leaves the contact details as they were.
  ligne = Eleve();
  ligne.NumeroAuthentifiant += 1;
  // A new address goes along with the forbidden account number, so contact details written before
  // the row was checked would show up below.
  adresse.Adresse1 = "3 place Neuve";
  EXPECT_THROW(FEleves->ModifierSurModeleAvecCoordonnees(FEleve, ligne, adresse, false, false,
                                                         false, false, false),
               EArgumentInvalide);
  EXPECT_EQ(coordonnees.Donnees(creee).Adresse1, "2 rue Basse");
}

}  // namespace
}  // namespace calvane
