// A group's composition: a component is refused for its genre before anything is read, when
// it or a resource linked to it is in the group already, or when its GAEV status differs; an
// accepted one is stored and marks the group changed, and the integrity test answers the
// refusal's bit without keeping anything.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/GroupesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

using GestionGroupe = essai::TGroupesEssai;

// Takes the genre before the component, while the service takes the component first; both are
// passed by position, so keep the swap in mind when adding a call. The two dates are left empty
// and both flags, substitute removal and service update, are false.
uint32_t Ajouter(TServiceGestionGroupe& AService, uint32_t AGroupe, TypeGenreRessource AGenre,
                 uint32_t AComposante) {
  return AService.AjouterUneComposanteAuGroupe({}, {}, AGroupe, AComposante, AGenre, false, false);
}

// Runs the refusals as a table against one base. The group Avec A starts with the single part A
// and must still have just that part at the end.
TEST_F(GestionGroupe, EachRefusalOfAComponentHasItsException) {
  const uint32_t partition = Partition("Langues"), gaev = Partition("Soutien", true);
  const uint32_t a = Partie("A", partition), g = Partie("G", gaev);
  const uint32_t avecPartie = GroupeDeParties("Avec A", {a});
  const uint32_t autreClasse = FEssai.NouvelleClasse("6B");
  const struct {
    const char* Nom;
    // 4242 stands for a group that does not exist. With a room it still gives the genre exception,
    // which shows that the genre is judged first; with class 6B, whose genre is accepted, the same
    // number gives the exception of the last row.
    uint32_t NumeroGroupe;
    TypeGenreRessource Genre;
    uint32_t Composante;
    // EXPECT_THROW needs the exception type at compile time, so each row carries its own lambda
    // naming the type and receives the call to run as a parameter.
    std::function<void(const std::function<void()>&)> Verifier;
  } cas[] = {
      {"a room, even of no group", 4242, Salle, 1,
       [](const std::function<void()>& F) {
         EXPECT_THROW(F(), EErreurGroupeComposanteMauvaisGenre);
       }},
      {"a group", avecPartie, TypeGenreRessource::Groupe, avecPartie,
       [](const std::function<void()>& F) {
         EXPECT_THROW(F(), EErreurGroupeComposanteMauvaisGenre);
       }},
      {"the part again", avecPartie, PartieDivision, a,
       [](const std::function<void()>& F) {
         EXPECT_THROW(F(), EErreurGroupeComposanteDansGroupe);
       }},
      {"the class beside its part", avecPartie, TypeGenreRessource::Classe, FClasse,
       [](const std::function<void()>& F) {
         // 6A itself is not in the group, but its part A is. The refusal is therefore the one for
         // a linked resource, not the one for a component already present.
         EXPECT_THROW(F(), EErreurGroupeComposanteLieeGroupe);
       }},
      {"a GAEV part beside a plain one", avecPartie, PartieDivision, g,
       [](const std::function<void()>& F) {
         EXPECT_THROW(F(), EErreurGroupeComposanteIncompatibleGAEV);
       }},
      {"no such group", 4242, TypeGenreRessource::Classe, autreClasse,
       [](const std::function<void()>& F) {
         EXPECT_THROW(F(), EErreurGroupeComposanteDuplicationGroupe);
       }},
  };
  // The rows share their groups, so a refused call that stored something would also disturb the
  // rows after it. The two checks below the loop cover that for the part list and for the class.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Verifier([&] { Ajouter(*FGestion, c.NumeroGroupe, c.Genre, c.Composante); });
  }
  EXPECT_EQ(NomsDesParties(avecPartie), std::vector<std::string>{"A"});
  EXPECT_FALSE(Composantes().EstComposante(avecPartie, TypeGenreRessource::Classe, FClasse));
}

TEST_F(GestionGroupe, AnAcceptedComponentIsStoredAndMarksTheGroupChanged) {
  // 6A is moved to a level made here before the group exists, so the level expected at the end is
  // this test's own row and not one the fixture had set up.
  auto& niveaux = FEssai.Table<TXiNiveau>();
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "Sixième bis";
  const uint32_t sixieme = niveaux.Creer(niveau);
  auto& classes = FEssai.Table<TXiClasse>();
  TypeClasse classe = classes.Donnees(FClasse);
  classe.NumeroNiveau = sixieme;
  classes.Modifier(FClasse, classe);
  const uint32_t groupe = Groupe("Latin");
  auto& marques = FEssai.Table<TXiModificationRessource>();
  // Counted after the group is created, so marks left by the creation itself are not taken for
  // those of the addition.
  const int32_t marquesAvant = marques.ListeNumeros().Count();
  EXPECT_EQ(Ajouter(*FGestion, groupe, TypeGenreRessource::Classe, FClasse), groupe);
  EXPECT_TRUE(Composantes().EstComposante(groupe, TypeGenreRessource::Classe, FClasse));
  // Asks only that marks were added, not how many or for which resources.
  EXPECT_GT(marques.ListeNumeros().Count(), marquesAvant);
  EXPECT_EQ(Table().Donnees(groupe).NumeroNiveau, sixieme)
      << "the first component gives the group its level";
}

TEST_F(GestionGroupe, ANationalGroupTheComponentsNoLongerMatchIsLeft) {
  const uint32_t groupe = Groupe("Latin");
  // Filled in by the creation call below, then used to attach the group to its national group.
  uint32_t national = 0;
  FGroupesGEP->Creer(FEssai.Table<TXiEtablissementBase>().EtablissementPrincipal(), "3A-LAT",
                     national);
  FService->ModifierGroupeGEP(groupe, national);
  Ajouter(*FGestion, groupe, TypeGenreRessource::Classe, FClasse);
  // Zero means that the group has no national group any more: adding 6A was accepted, and the link
  // was dropped instead of blocking the addition.
  EXPECT_EQ(Table().Donnees(groupe).NumeroGroupeGEP, 0u) << "6A has no national division";
}

TEST_F(GestionGroupe, TheIntegrityTestAnswersTheRefusalAndKeepsNothing) {
  const uint32_t partition = Partition("Langues");
  const uint32_t a = Partie("A", partition), b = Partie("B", partition);
  const uint32_t groupe = GroupeDeParties("Avec A", {a});
  const TRef<IServiceIntegriteGestionGroupe> integrite =
      ServiceDe<IServiceIntegriteGestionGroupe>(*FService);
  std::vector<TypeGenreRessourceEtNumero> liees;
  // Part A is already in the group, which answers bit 1. The class of that part answers 2, as a
  // linked resource, and part B answers 0, since two parts of one partition may stand in the same
  // group.
  EXPECT_EQ(integrite->TesterAjoutComposante({}, {}, PartieDivision, a, groupe, liees), 1);
  EXPECT_EQ(
      integrite->TesterAjoutComposante({}, {}, TypeGenreRessource::Classe, FClasse, groupe, liees),
      2);
  EXPECT_EQ(integrite->TesterAjoutComposante({}, {}, PartieDivision, b, groupe, liees), 0);
  // Searches the list for 6A instead of comparing it whole, so other linked resources may appear
  // there too.
  EXPECT_NE(std::find(liees.begin(), liees.end(),
                      TypeGenreRessourceEtNumero{TypeGenreRessource::Classe, FClasse}),
            liees.end())
      << "a part is linked to its class";
  EXPECT_EQ(NomsDesParties(groupe), std::vector<std::string>{"A"}) << "a trial keeps nothing";
}

TEST_F(GestionGroupe, AComponentLeavesAGroupThatHasNoCourses) {
  const uint32_t partition = Partition("Langues");
  const uint32_t a = Partie("A", partition), b = Partie("B", partition);
  const uint32_t groupe = GroupeDeParties("Langues", {a, b});
  // The three lists start with a dummy entry each, so finding them empty afterwards proves that
  // the test call clears them and does not just leave them untouched.
  std::vector<uint32_t> notes{1}, evaluations{2}, stages{3};
  EXPECT_EQ(FGestion->TesterSuppressionComposante({}, groupe, a, PartieDivision, notes, evaluations,
                                                  stages),
            0);
  EXPECT_TRUE(notes.empty() && evaluations.empty() && stages.empty());
  EXPECT_EQ(FGestion->SupprimerUneComposanteDuGroupe({}, groupe, a, PartieDivision, false, false,
                                                     false, false, true),
            groupe);
  EXPECT_EQ(NomsDesParties(groupe), std::vector<std::string>{"B"});
  // The same call a second time: part A is gone, so a component absent from the group raises an
  // exception and is not silently ignored.
  EXPECT_THROW(FGestion->SupprimerUneComposanteDuGroupe({}, groupe, a, PartieDivision, false, false,
                                                        false, false, true),
               EExceptionArticleInexistant);

  // A course of the group loses the part through the course service, which this bench does not
  // list: the removal fails whole, and the test, about grades, evaluations and internships only,
  // finds nothing in the way.
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  // The course and its relation to the group cover the same weeks, 1 to 30, so the group is on the
  // course for the whole of its span.
  TypeRelationCoursRessource relation = relations.NouvelArticle();
  relation.NumeroCours =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 30));
  relation.GenreRessource = TypeGenreRessource::Groupe;
  relation.NumeroRessource = groupe;
  relation.DomaineRelation = essai::SemainesBaseXiMrv(1, 30);
  relations.Creer(relation);
  // Any exception will do here; what matters is the next check, that part B is still in the group
  // after the failed removal.
  EXPECT_ANY_THROW(FGestion->SupprimerUneComposanteDuGroupe({}, groupe, b, PartieDivision, false,
                                                            false, false, false, true));
  EXPECT_EQ(NomsDesParties(groupe), std::vector<std::string>{"B"});
  EXPECT_EQ(FGestion->TesterSuppressionComposante({}, groupe, b, PartieDivision, notes, evaluations,
                                                  stages),
            0);
}

// The trial answers a set of bits: 4096 when a group or the class is missing, 2048 when a group
// holds more than one part of the class.
TEST_F(GestionGroupe, APupilInTwoGroupsIsNotTestedWithoutBothGroupsOrWithoutAPartOfHisClass) {
  const uint32_t partition = Partition("Langues");
  const uint32_t a = Partie("A", partition), b = Partie("B", partition);
  const uint32_t deux = GroupeDeParties("A et B", {a, b});
  const uint32_t une = GroupeDeParties("A seule", {a});
  const TRef<IServiceIntegriteGestionGroupe> integrite =
      ServiceDe<IServiceIntegriteGestionGroupe>(*FService);
  struct TCas {
    const char* Nom;
    uint32_t Groupe1, Groupe2, Classe;
    TypeRefusIntegrite Attendu;
  };
  // In the third row the second group also has two parts, yet the answer is exactly 4096: without
  // a class, the 2048 bit is not added. The last two rows put the group with two parts first, then
  // second, so both positions are covered.
  for (const TCas& cas :
       std::vector<TCas>{{"no first group", 0, une, FClasse, 4096},
                         {"no second group", une, 0, FClasse, 4096},
                         {"no class", une, deux, 0, 4096},
                         {"first group with two parts", deux, une, FClasse, 2048},
                         {"second group with two parts", une, deux, FClasse, 2048}})
    EXPECT_EQ(integrite->TesterEleveDansDeuxGroupes(cas.Groupe1, cas.Groupe2, cas.Classe, 0, 1),
              cas.Attendu)
        << cas.Nom;
  EXPECT_EQ(NomsDesParties(deux), (std::vector<std::string>{"A", "B"})) << "a test keeps nothing";
  // With one part each, the parts' link test answers: a part with itself, sisters of one
  // partition, or parts of two partitions that may be linked.
  const uint32_t autre = Partie("M1", Partition("Moitiés"));
  const uint32_t moitie = GroupeDeParties("M1 seule", {autre});
  const uint32_t sansPartie = GroupeDeParties("Vide", {});
  // Taken once all the parts of the test exist, so that only a part left behind by the trials
  // could change the count.
  const size_t parties = FEssai.Table<TXiPartieDeClasse>().NombreArticles();
  EXPECT_EQ(FGestion->TesterEleveDansDeuxGroupes(une, une, FClasse, 0, 1), 1) << "the same part";
  EXPECT_EQ(FGestion->TesterEleveDansDeuxGroupes(une, moitie, FClasse, 0, 1), 0)
      << "parts of two partitions with nothing in the way";
  // A group without a part of the class is tested through a trial part, undone.
  EXPECT_EQ(FGestion->TesterEleveDansDeuxGroupes(sansPartie, une, FClasse, 0, 1) & 0x3FF, 0);
  // An equal count shows that the trial part was removed. The mask 0x3FF in the call above keeps
  // the ten low bits, up to 512, so 2048 or 4096 would not show in that comparison.
  EXPECT_EQ(FEssai.Table<TXiPartieDeClasse>().NombreArticles(), parties);
}

TEST_F(GestionGroupe, TheIntegrityInterfaceIsReachedInThisProcessOnly) {
  // One list serves both interfaces, but with different proxies: the local one for integrity, and
  // the generic one for composition.
  const TRef<IProxyServiceInvocable> proxy = FListe.GetProxy(IServiceIntegriteGestionGroupe::IID);
  ASSERT_TRUE(proxy);
  EXPECT_NE(dynamic_cast<TProxyServiceLocal*>(proxy.get()), nullptr);
  EXPECT_NE(dynamic_cast<TProxyGeneriqueServiceInvocable*>(
                FListe.GetProxy(IServiceGestionGroupe::IID).get()),
            nullptr);
}

TEST(ServiceMrvGestionGroupeTable, SlotsOfTheCompositionService) {
  // This is a plain TEST without the fixture, so it registers the service itself before reading
  // the table.
  EnregistrerServiceGestionGroupe();
  const TTableServiceInvocable& table = IServiceGestionGroupe::Table();
  const std::vector<std::string> methodes = {"AjouterUneComposanteAuGroupe",
                                             "SupprimerUneComposanteDuGroupe",
                                             "AjouterGroupeACoursHistoriqueDeMemesComposantes"};
  essai::VerifierEmplacements(table, "{C13C5EAC-2083-4932-AD23-7E12BA7C0250}", methodes);
  // An ASSERT inside the helper only returns from the helper. This line stops the test when the
  // slot count is wrong, before slot 3 is indexed below.
  ASSERT_FALSE(HasFatalFailure());
  // The component travels beside its genre, and the answer is the group.
  const TMethodeTable& ajout = table.Methodes[3];
  // Slot 3 is the first method after the three of IInterface. The names are compared in order, and
  // the return value counts as the first parameter under the name Result.
  std::vector<std::string> noms;
  for (const TParametreTable& parametre : ajout.Parametres) noms.push_back(parametre.Nom);
  EXPECT_EQ(noms,
            (std::vector<std::string>{"Result", "ADateEffetAjout", "ADateEffetLiens",
                                      "ANumeroGroupe", "ANumeroComposante", "AGenreComposante",
                                      "AAutoriserSuppressionSubstituts", "AMiseAJourServices"}));
}

}  // namespace
}  // namespace calvane
