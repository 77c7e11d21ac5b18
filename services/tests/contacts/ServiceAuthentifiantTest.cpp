// The login accounts' service over a base built in code with the teachers' service: a deleted
// account is replaced by a new initial one of its kind for its holder, a CAS one by none, and a
// move to an account already held is refused.

#include <gtest/gtest.h>

#include <string>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/personnels/ImplServiceMrv_InspecteurPedagogique.h"
#include "services/personnels/ImplServiceMrv_Personnel.h"
#include "services/professeurs/ImplServiceMrv_Professeur.h"
#include "services/responsables/ImplServiceMrv_Responsable.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Deletes, changes and moves login accounts through their service, then reads the tables back to
// see what became of the account and of the person naming it. The fixture lists the teachers' and
// the accounts' services, gives that list to the base and creates a teacher with accounts to work
// on. Tests act through FComptes and check through Comptes() and Professeurs(), so they judge what
// is stored. Rows that need a particular state are written straight into the tables. Tests about
// guardians, pupils, staff or inspectors first add the service of those persons to the same list.
class ServiceAuthentifiantTest : public ::testing::Test {
 protected:
  // The order counts: the status row, the empty teacher and the undesignated one are stored first,
  // then the services are listed and the list given to the base, and only then is a teacher
  // created through the service.
  ServiceAuthentifiantTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    FEssai.Table<TXiStatut>().Creer(TypeStatut{0, OCST_Pre_Definitif, "Titulaire", STP_Definitif});
    Professeurs().ProfesseurVide = Initial(OCPr_Vide, "");
    Professeurs().ProfesseurNonDesigne = Initial(OCPr_Pre_NonDesigne, "NON DESIGNE");
    TServiceInvocable::CreerService<TServiceProfesseur>(FListe, *FImage.Ruz, base);
    // The clock is a lambda reading FMaintenant at each call, so a date set by the service can be
    // compared for exact equality.
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TSetupBaseXi::SetServices(base, &FListe);
    FProfesseurs = FListe.GetProxyParInterface<IServiceProfesseur>();
    FComptes = FListe.GetProxyParInterface<IServiceAuthentifiant>();
    FProfesseurs->Creer("MARTIN", "Anne", FMartin);
    // With this CAS login set, the first test can require a non-zero NumeroAuthentifiantCAS before
    // it deletes that account.
    TypeLoginChiffre cas;
    cas.Creer("anne.martin@cas");
    FProfesseurs->ModifierLoginCAS(FMartin, cas);
  }
  // The base holds the address of FListe, and FListe is destroyed before FEssai because it is
  // declared after it. The base is therefore told to forget the list before the list is emptied.
  ~ServiceAuthentifiantTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // Writes a teacher row of the given origin without going through the teachers' service, and
  // returns its number. The constraints row is created first, since the teacher has to carry its
  // number.
  uint32_t Initial(TypeOrigineCreationProfesseur AOrigine, const std::string& ANom) {
    TypeProfesseur professeur = Professeurs().NouvelArticle();
    professeur.Ident = Professeurs().NouvelIdent();
    professeur.OrigineCreation = AOrigine;
    professeur.Nom = ANom;
    auto& contraintes = FEssai.Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    // The qualified call picks the base class's Creer, which takes the row by address, instead of
    // one declared by the teachers' table itself.
    return Professeurs().TCustomXi::Creer(&professeur);
  }
  // A guardian row naming the account as his ENT one.
  uint32_t ResponsableDeCompteENT(const std::string& ANom, uint32_t ACompte) {
    // The row is written directly, so the guardian can name an account that a teacher already
    // holds, as the shared account test needs.
    auto& responsables = FEssai.Table<TXiResponsable>();
    TypeResponsable responsable = responsables.NouvelArticle();
    responsable.Ident = responsables.NouvelIdent();
    responsable.Nom = ANom;
    responsable.NumeroAuthentifiantENT = ACompte;
    return responsables.TCustomXi::Creer(&responsable);
  }
  TXiProfesseur& Professeurs() { return FEssai.Table<TXiProfesseur>(); }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }
  // Returns a reference, not a snapshot: a test that compares before and after copies it into a
  // TypeProfesseur first.
  const TypeProfesseur& Martin() { return Professeurs().Donnees(FMartin); }

  // Must stay ahead of FImage, whose initialiser uses FEssai.FBase; members are built in the order
  // they are declared.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceProfesseur> FProfesseurs;
  TRef<IServiceAuthentifiant> FComptes;
  uint32_t FMartin = 0;
  // 12 January 2026 plus half a day, that is noon: the time of day makes a date stored without it
  // fail the comparison.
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
  // The other three account numbers must be untouched: only the field that named the deleted
  // account may change.
  EXPECT_EQ(apres.NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(apres.NumeroAuthentifiantCAS, avant.NumeroAuthentifiantCAS);
  EXPECT_EQ(apres.NumeroAuthentifiantDalvarin, avant.NumeroAuthentifiantDalvarin);

  // The number copied before the first deletion is still the teacher's CAS account, as the check
  // just above has shown.
  FComptes->Supprimer(avant.NumeroAuthentifiantCAS);
  EXPECT_EQ(Martin().NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(avant.NumeroAuthentifiantCAS));
  // The ENT account given as a replacement a moment ago must survive the second deletion.
  EXPECT_EQ(Martin().NumeroAuthentifiantENT, apres.NumeroAuthentifiantENT);
}

TEST_F(ServiceAuthentifiantTest, APasswordChangeClearsTheDigestAndDatesItNow) {
  const uint32_t compte = Martin().NumeroAuthentifiant;
  TypeAuthentifiant ligne = Comptes().Donnees(compte);
  // The digest is made non-zero directly in the table; otherwise finding 0 at the end could not
  // show that the password change cleared it.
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
  // This account belongs to the teacher, which makes it the forbidden target; the two created
  // below are named by nobody.
  const uint32_t tenu = Martin().NumeroAuthentifiantDalvarin;
  TypeAuthentifiant libre = Comptes().NouvelArticle();
  libre.Login.Creer("libre");
  uint32_t nouveau = 0;
  FComptes->Creer(libre, nouveau);
  TypeAuthentifiant ancien = Comptes().NouvelArticle();
  ancien.Login.Creer("ancien");
  uint32_t vieux = 0;
  FComptes->Creer(ancien, vieux);
  // The refusal must come before the deletion: the old account is still there after the exception.
  EXPECT_THROW(FComptes->FaireSurChangement(vieux, tenu), EResultat);
  EXPECT_TRUE(Comptes().ArticleExiste(vieux));
  // Moving from an account to itself is accepted and must delete nothing. Without that case, the
  // rule that the old account goes would remove the very account being kept.
  FComptes->FaireSurChangement(vieux, vieux);
  EXPECT_TRUE(Comptes().ArticleExiste(vieux));
  // The new account is free and different from the old one, so this move passes the check and the
  // old account is deleted while the new one stays.
  FComptes->FaireSurChangement(vieux, nouveau);
  EXPECT_FALSE(Comptes().ArticleExiste(vieux));
  EXPECT_TRUE(Comptes().ArticleExiste(nouveau));
}

TEST_F(ServiceAuthentifiantTest, AGuardiansAccountIsHandedToTheGuardiansService) {
  // The base has the address of the list, so a service added here can be reached without calling
  // SetServices again.
  TServiceInvocable::CreerService<TServiceResponsable>(FListe, *FImage.Ruz, *FEssai.FBase);
  TypeAuthentifiant compte = Comptes().NouvelArticle();
  // The kind has to match the field that will name the account, here NumeroAuthentifiantENT.
  compte.GenreAuthentifiant = GAut_ENT;
  compte.Login.Creer("marie.durand");
  uint32_t numero = 0;
  FComptes->Creer(compte, numero);
  auto& responsables = FEssai.Table<TXiResponsable>();
  const uint32_t ligne = ResponsableDeCompteENT("DURAND", numero);
  FComptes->Supprimer(numero);
  // The guardian is given an initial account of the kind instead, and the old one goes.
  EXPECT_FALSE(Comptes().ArticleExiste(numero));
  // Read again after the deletion. Being different from the old number and non-zero is not enough:
  // the row it names must exist too.
  const uint32_t remplacant = responsables.Donnees(ligne).NumeroAuthentifiantENT;
  EXPECT_NE(remplacant, numero);
  EXPECT_NE(remplacant, 0u);
  EXPECT_TRUE(Comptes().ArticleExiste(remplacant));
}

TEST_F(ServiceAuthentifiantTest, AWholeRecordKeepsTheRowsIdentAndDatesItOnlyWhenAsked) {
  const uint32_t compte = Martin().NumeroAuthentifiant;
  const TypeAuthentifiant stocke = Comptes().Donnees(compte);
  TypeAuthentifiant remplacant = stocke;
  // A foreign Ident is put in the record on purpose: the service must keep the stored one and take
  // the login from the record.
  remplacant.Ident = stocke.Ident + 1000;
  remplacant.Login.Creer("anne.m");
  remplacant.DateModifMDP = EncoderDate(2020, 3, 1);
  // With false, the date in the record is stored as given, here 1 March 2020.
  FComptes->Modifier(compte, remplacant, false);
  EXPECT_EQ(Comptes().Donnees(compte).Ident, stocke.Ident);
  EXPECT_EQ(Comptes().Donnees(compte).Login.EnClair(), "anne.m");
  EXPECT_EQ(Comptes().Donnees(compte).DateModifMDP, EncoderDate(2020, 3, 1));
  // The same record, still dated 2020, with true: the service's clock replaces the date it
  // carries.
  FComptes->Modifier(compte, remplacant, true);
  EXPECT_EQ(Comptes().Donnees(compte).DateModifMDP, FMaintenant);
  // Fifty past the number of rows, so the number names no row and the call must throw instead of
  // writing.
  EXPECT_THROW(FComptes->Modifier(Comptes().NombreArticles() + 50, remplacant, false),
               EExceptionArticleInexistant);
}

TEST_F(ServiceAuthentifiantTest, FromNoAccountAMoveOnlyChecksTheNewOne) {
  TypeAuthentifiant libre = Comptes().NouvelArticle();
  libre.Login.Creer("libre");
  uint32_t nouveau = 0;
  FComptes->Creer(libre, nouveau);
  const int32_t avant = Comptes().NombreArticles();
  // Account 0 means there is no old account: nothing is deleted and the number of rows stays the
  // same.
  FComptes->FaireSurChangement(0, nouveau);
  EXPECT_EQ(Comptes().NombreArticles(), avant);
  // Having no old account does not lift the check on the new one: the teacher's own account is
  // still refused.
  EXPECT_THROW(FComptes->FaireSurChangement(0, Martin().NumeroAuthentifiant), EResultat);
  EXPECT_EQ(Comptes().NombreArticles(), avant);
}

TEST_F(ServiceAuthentifiantTest, ADeletedTextbookAccountGivesItsTeacherANewTextbookAccount) {
  const TypeProfesseur avant = Martin();
  ASSERT_NE(avant.NumeroAuthentifiantDalvarin, 0u);
  FComptes->Supprimer(avant.NumeroAuthentifiantDalvarin);
  const uint32_t remplacant = Martin().NumeroAuthentifiantDalvarin;
  // Asserted before Donnees is called on it, since the next check reads the row.
  ASSERT_TRUE(Comptes().ArticleExiste(remplacant));
  EXPECT_EQ(Comptes().Donnees(remplacant).GenreAuthentifiant, GAut_Dalvarin);
  EXPECT_EQ(Martin().NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(Martin().NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
}

// A damaged base where two teachers and a guardian name one account: the guardian is given a
// new one first, then the account cannot go while the teachers name it, and all is undone.
TEST_F(ServiceAuthentifiantTest, AnAccountTwoTeachersShareIsKeptAndNothingChanges) {
  TServiceInvocable::CreerService<TServiceResponsable>(FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t partage = Martin().NumeroAuthentifiantENT;
  uint32_t durand = 0;
  FProfesseurs->Creer("DURAND", "Paul", durand);
  TypeProfesseur second = Professeurs().Donnees(durand);
  const uint32_t propre = second.NumeroAuthentifiantENT;
  // Written straight into the table to get two teachers on one account. The second teacher's own
  // account is left without a holder by this.
  second.NumeroAuthentifiantENT = partage;
  Professeurs().Modifier(durand, second);
  // Deleted only once the teacher no longer names it, so no replacement is made for him. The count
  // taken below then starts from a settled state.
  FComptes->Supprimer(propre);
  auto& responsables = FEssai.Table<TXiResponsable>();
  const uint32_t ligne = ResponsableDeCompteENT("PETIT", partage);
  const int32_t avant = Comptes().NombreArticles();

  // The guardian's replacement has been made by the time this throws. His number being the shared
  // one again and the count being unchanged show that it was undone.
  EXPECT_THROW(FComptes->Supprimer(partage), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Comptes().ArticleExiste(partage));
  EXPECT_EQ(responsables.Donnees(ligne).NumeroAuthentifiantENT, partage);
  EXPECT_EQ(Professeurs().Donnees(durand).NumeroAuthentifiantENT, partage);
  EXPECT_EQ(Comptes().NombreArticles(), avant);
}

// A row of the table T naming a new account of the kind in AChamp; the deletion of that
// account gives the row a new one of the same kind (none for CAS) and leaves its other fields.
template <class TTable, class TLigne>
void VerifierRemplacementDuCompte(essai::TBaseXiMrvEssai& AEssai, IServiceAuthentifiant& AComptes,
                                  uint32_t TLigne::*AChamp, TypeGenreAuthentifiant AGenre) {
  // TTable is named by the caller while TLigne is deduced from the member pointer, which lets one
  // body serve each table whose rows have the three account fields.
  auto& comptes = AEssai.Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.GenreAuthentifiant = AGenre;
  compte.Login.Creer("titulaire.compte");
  uint32_t numero = 0;
  AComptes.Creer(compte, numero);
  auto& personnes = AEssai.Table<TTable>();
  TLigne ligne = personnes.NouvelArticle();
  ligne.Ident = personnes.NouvelIdent();
  // A person of each name only: the tables refuse a second one of the same name.
  ligne.Nom = "TITULAIRE" + std::to_string(AGenre);
  ligne.*AChamp = numero;
  const uint32_t personne = personnes.TCustomXi::Creer(&ligne);
  // A failed ASSERT leaves this helper only, not the test that called it, so the caller goes on
  // with its next table.
  ASSERT_NE(personne, 0u);
  const TLigne avant = personnes.Donnees(personne);

  SCOPED_TRACE(TTable::ClasseStatique().Nom);
  AComptes.Supprimer(numero);
  EXPECT_FALSE(comptes.ArticleExiste(numero));
  const TLigne apres = personnes.Donnees(personne);
  // For CAS the field must fall to 0; for the other kinds it must name an existing account of the
  // same kind under another number.
  if (AGenre == GAut_CAS) {
    EXPECT_EQ(apres.*AChamp, 0u);
  } else {
    ASSERT_NE(apres.*AChamp, numero) << apres.*AChamp;
    ASSERT_TRUE(comptes.ArticleExiste(apres.*AChamp)) << apres.*AChamp;
    EXPECT_EQ(comptes.Donnees(apres.*AChamp).GenreAuthentifiant, AGenre);
  }
  // Compares the account fields that were not under test. For GAut_ENT, that means
  // NumeroAuthentifiant and NumeroAuthentifiantCAS.
  for (uint32_t TLigne::*autre : {&TLigne::NumeroAuthentifiant, &TLigne::NumeroAuthentifiantENT,
                                  &TLigne::NumeroAuthentifiantCAS})
    if (autre != AChamp) EXPECT_EQ(apres.*autre, avant.*autre);
}

TEST_F(ServiceAuthentifiantTest, EachKindOfPersonIsGivenANewAccountOfTheDeletedOnesKind) {
  TBaseXiMrv& base = *FEssai.FBase;
  TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServicePersonnel>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServiceInspecteurPedagogique>(FListe, *FImage.Ruz, base);
  // Each line ties a kind to the field holding it in the three record types. A wrong pairing would
  // put an account of one kind in the field of another.
  const struct {
    TypeGenreAuthentifiant Genre;
    uint32_t TypeEleve::*Eleve;
    uint32_t TypePersonnel::*Personnel;
    uint32_t TypeInspecteurPedagogique::*Inspecteur;
  } cas[] = {
      {GAut_Morvex, &TypeEleve::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiant,
       &TypeInspecteurPedagogique::NumeroAuthentifiant},
      {GAut_ENT, &TypeEleve::NumeroAuthentifiantENT, &TypePersonnel::NumeroAuthentifiantENT,
       &TypeInspecteurPedagogique::NumeroAuthentifiantENT},
      {GAut_CAS, &TypeEleve::NumeroAuthentifiantCAS, &TypePersonnel::NumeroAuthentifiantCAS,
       &TypeInspecteurPedagogique::NumeroAuthentifiantCAS},
  };
  // Three kinds on three tables make nine runs on the same base; rows from earlier runs stay,
  // hence a name that varies with the kind.
  for (const auto& un : cas) {
    SCOPED_TRACE(static_cast<int>(un.Genre));
    VerifierRemplacementDuCompte<TXiEleve>(FEssai, *FComptes, un.Eleve, un.Genre);
    VerifierRemplacementDuCompte<TXiPersonnel>(FEssai, *FComptes, un.Personnel, un.Genre);
    VerifierRemplacementDuCompte<TXiInspecteurPedagogique>(FEssai, *FComptes, un.Inspecteur,
                                                           un.Genre);
  }
}

}  // namespace
}  // namespace calvane
