// Groups: a new group's second name is derived free of the others, a renamed timetable name
// carries a derived product name along, and duplicating a family of sibling groups copies each
// partition once for the whole family.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/structure/NomNumerote.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/GroupesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

using Groupes = essai::TGroupesEssai;

// Checks the group service, the helpers that number names, and the service's remote table. Most
// tests use TGroupesEssai as it is, under a short alias: they make rows with its makers, call
// FService and read the result back from the group, partition and part tables. Copies get numbered
// endings such as GA_01, a format that the NomNumerote tests pin down on plain strings without any
// base. Within a test the order of calls counts, because rows are renamed first to free or occupy
// the names that the next call will meet.
TEST_F(Groupes, ANewGroupsOtherNameIsMadeFreeOfTheOtherGroups) {
  const uint32_t premier = Groupe("Latin");
  // The timetable name comes first, the product name second. Afterwards "Latin" is free as a
  // timetable name but taken as a product name, so the next group gets "Latin" for the one and
  // "_Latin" for the other.
  FService->ModifierNomsZAVetCALVANE(premier, "Latin 1", "Latin");
  const uint32_t parZav = Groupe("Latin", true);
  EXPECT_EQ(Table().Donnees(parZav).NomZAV, "Latin");
  EXPECT_EQ(Table().Donnees(parZav).NomCALVANE, "_Latin");
  EXPECT_TRUE(Table().Donnees(parZav).CreeDansZAV);
  // Frees "Latin" as a product name, while parZav still holds it as a timetable name. The next
  // group therefore meets the mirror case: its product name is taken as given and its timetable
  // name gets the underscore.
  FService->ModifierNomsZAVetCALVANE(premier, "Latin 1", "Latin 1");
  const uint32_t parCalvane = Groupe("Latin");
  EXPECT_FALSE(Table().Donnees(parCalvane).CreeDansZAV);
  EXPECT_EQ(Table().Donnees(parCalvane).NomZAV, "_Latin");
  EXPECT_EQ(Table().Donnees(parCalvane).GenreNotation, Aucun);
}

TEST_F(Groupes, ARenamedTimetableNameCarriesADerivedProductNameAlong) {
  // The product name follows the timetable name in two cases out of three. It stays only when the
  // group came from the timetable and its product name was set by hand; on a group of this product
  // even a name set by hand is replaced.
  const struct {
    const char* Nom;
    bool CreeParZAV;
    const char* NomCalvaneAvant;  // null: the derived one is kept
    const char* NomCalvaneApres;
  } cas[] = {
      {"derived from the timetable name", true, nullptr, "Grec"},
      {"set by hand on a timetable group", true, "A la main", "A la main"},
      {"a group of this product", false, "A la main", "Grec"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t groupe = Groupe(std::string("Latin ") + c.Nom, c.CreeParZAV);
    if (c.NomCalvaneAvant)
      FService->ModifierNomsZAVetCALVANE(groupe, Table().Donnees(groupe).NomZAV, c.NomCalvaneAvant);
    FService->ModifierNomZAV(groupe, "Grec");
    EXPECT_EQ(Table().Donnees(groupe).NomZAV, "Grec");
    EXPECT_EQ(Table().Donnees(groupe).NomCALVANE, c.NomCalvaneApres);
    // Gives "Grec" back before the next round. Otherwise the next group would meet a name already
    // held, and the expected result would no longer depend on its own case alone.
    FService->ModifierNomsZAVetCALVANE(groupe, c.Nom, c.Nom);
  }
}

TEST_F(Groupes, AProductNameGivesAGroupOfThisProductItsTimetableName) {
  const uint32_t ancien = Groupe("Espagnol");
  // Leaves "Espagnol" in use as a timetable name only, so the next group can take it as its
  // product name but has to derive "_Espagnol" for the timetable.
  FService->ModifierNomsZAVetCALVANE(ancien, "Espagnol", "Ancien");
  const uint32_t groupe = Groupe("Allemand");
  FService->ModifierNomCALVANE(groupe, "Espagnol");
  EXPECT_EQ(Table().Donnees(groupe).NomCALVANE, "Espagnol");
  EXPECT_EQ(Table().Donnees(groupe).NomZAV, "_Espagnol");
  // The earlier holder keeps its name; it is the newcomer that gives way.
  EXPECT_EQ(Table().Donnees(ancien).NomZAV, "Espagnol");
  EXPECT_THROW(FService->ModifierNomCALVANE(Table().GroupeBidon() + 4242, "X"),
               EExceptionArticleInexistant);
}

TEST_F(Groupes, DuplicatingTwoSiblingsCopiesEachPartitionOnceForTheFamily) {
  const uint32_t partition = Partition("Langues");
  const uint32_t a = Partie("A", partition), b = Partie("B", partition);
  // The two groups have no part in common, only the partition behind their parts, and that is
  // enough to make them siblings.
  const uint32_t ga = GroupeDeParties("GA", {a});
  const uint32_t gb = GroupeDeParties("GB", {b});
  FService->ModifierNiveau(ga, 0);
  FService->ModifierGenreNotation(ga, Trimestrielle);
  const size_t partitionsAvant = Partitions().PartitionsDeClasse(FClasse).size();

  std::vector<uint32_t> modeles, crees;
  // Only ga is passed, and gb is found from it. The two arrays run in parallel: crees[i] is the
  // copy of modeles[i].
  FService->DupliquerFratrie(ga, "", false, modeles, crees);

  EXPECT_EQ(modeles, (std::vector<uint32_t>{ga, gb}));
  ASSERT_EQ(crees.size(), 2u);
  // One more partition, not two: both copied groups draw their parts from the same copy, as their
  // models do from the original.
  EXPECT_EQ(Partitions().PartitionsDeClasse(FClasse).size(), partitionsAvant + 1);
  // "Langues" is still held by the original in this class, so the copy takes the first numbered
  // name. The checks below need its number, hence the assertion that stops the test on 0.
  const uint32_t copie = Partitions().PartitionDeNom(FClasse, "Langues_01");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Partitions().Donnees(copie).GenerationAutomatique, GAPAucun);
  const struct {
    uint32_t Cree;
    const char* Nom;
    const char* Partie;
  } attendus[] = {{crees[0], "GA_01", "A_01"}, {crees[1], "GB_01", "B_01"}};
  // Inside the loop, a is the expected row and hides the part number a declared above.
  for (const auto& a : attendus) {
    SCOPED_TRACE(a.Nom);
    const TypeGroupe& groupe = Table().Donnees(a.Cree);
    EXPECT_EQ(groupe.NomCALVANE, a.Nom);
    EXPECT_EQ(groupe.NomZAV, a.Nom);
    EXPECT_TRUE(groupe.EstExtrait);
    EXPECT_EQ(NomsDesParties(a.Cree), std::vector<std::string>{a.Partie});
    EXPECT_EQ(Parties().NumeroPartition(Composantes().PartiesDeGroupe(a.Cree).front()), copie);
  }
  // The setting was made on ga before the duplication and has to reach its copy, which is crees[0]
  // because ga is modeles[0].
  EXPECT_EQ(Table().Donnees(crees[0]).GenreNotation, Trimestrielle);
  EXPECT_EQ(NomsDesParties(ga), std::vector<std::string>{"A"}) << "the models keep their parts";
}

TEST_F(Groupes, AnArrayDuplicatesEachFamilyOnce) {
  const uint32_t partition = Partition("Langues");
  const uint32_t a = Partie("A", partition), b = Partie("B", partition);
  const uint32_t ga = GroupeDeParties("GA", {a});
  const uint32_t gb = GroupeDeParties("GB", {b});
  const int32_t groupesAvant = Table().ListeNumeros().Count();
  // Both siblings are named, and in reverse order. Duplicating the family once for each number
  // would make four copies; the second number has to be recognised as already covered by the
  // first.
  FService->DupliquerFratrieTableau({gb, ga}, false, OOT_AnnulerSiErreur);
  EXPECT_EQ(Table().ListeNumeros().Count(), groupesAvant + 2) << "one family, two copies";
  EXPECT_NE(Table().GroupeDeNomCalvane("GA_01"), 0u);
  EXPECT_NE(Table().GroupeDeNomCalvane("GB_01"), 0u);
}

TEST_F(Groupes, AMissingGroupIsNotDuplicated) {
  std::vector<uint32_t> modeles, crees;
  // A number without a row raises nothing here: it comes back among the models, with 0 in the
  // matching place of the copies. A caller has to test for 0 before using a copy.
  FService->DupliquerFratrie(4242, "", false, modeles, crees);
  EXPECT_EQ(modeles, std::vector<uint32_t>{4242});
  EXPECT_EQ(crees, std::vector<uint32_t>{0});
}

TEST_F(Groupes, OnlyAnOldGroupLosesItsNameAsAnOldOne) {
  // Makes one course of the given status and links the group to it over weeks 1 to 30. The status
  // belongs to the course, so a group is old or current only through the courses it is linked to.
  const auto coursDuGroupe = [&](uint32_t AGroupe, TypeStatutCours AStatut) {
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours article = cours.NouvelArticle();
    article.StatutCours = AStatut;
    const uint32_t numero = cours.Creer(article);
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource relation = relations.NouvelArticle();
    relation.NumeroCours = numero;
    relation.GenreRessource = TypeGenreRessource::Groupe;
    relation.NumeroRessource = AGroupe;
    relation.DomaineRelation = essai::SemainesBaseXiMrv(1, 30);
    relations.Creer(relation);
  };
  const uint32_t courant = Groupe("Latin"), ancien = Groupe("Latin_01/09/2025");
  // The current group has a historical course too: a single normal course is enough to refuse the
  // deletion. The other group has nothing but a historical one.
  coursDuGroupe(courant, EnseignementHistorique);
  coursDuGroupe(courant, EnseignementNormal);
  coursDuGroupe(ancien, EnseignementHistorique);
  try {
    FService->SupprimerLeNomDeLAncienGroupe(courant, {});
    FAIL();
  } catch (const EErreurSuppressionGroupeNonAncien& e) {
    // The text is compared character for character, so the wording here and in the service must
    // change together.
    EXPECT_STREQ(e.what(), "Suppression d'un groupe non concidéré comme historique");
  }
  EXPECT_TRUE(Table().ArticleExiste(courant) && Table().ArticleExiste(ancien));
  // The deletion itself runs on a server-made base, whose list holds the services it calls.
  try {
    // Only the refusal counts as a failure; another standard exception is accepted and the test
    // goes on. The handler for the refusal stands first because handlers are tried in order.
    FService->SupprimerLeNomDeLAncienGroupe(ancien, {});
  } catch (const EErreurSuppressionGroupeNonAncien&) {
    FAIL() << "an old group passes the check";
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(Table().ArticleExiste(courant));
}

TEST_F(Groupes, SettersCheckTheirReferences) {
  const uint32_t groupe = Groupe("Latin");
  // 4242 names no row. For the level, 0 is a different matter: the duplication test passes it and
  // it is accepted.
  EXPECT_THROW(FService->ModifierNiveau(groupe, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierGroupeGEP(groupe, 4242), EExceptionArticleInexistant);
  FService->ModifierEffectif(groupe, 24);
  EXPECT_EQ(Table().Donnees(groupe).Effectif, 24u);
  // The reserved group takes no change.
  EXPECT_ANY_THROW(FService->ModifierEffectif(Table().GroupeBidon(), 3));
}

// The reserved group cannot go: deleting every group passes it over instead of failing on it,
// which would undo the whole deletion when the array stops at its first failure.
TEST_F(Groupes, DeletingEveryGroupPassesOverTheReservedOne) {
  // Here 0 means that the base has no reserved group. One is then made and its number given to the
  // table, so the test does not run without the row it is about.
  if (Table().GroupeBidon() == 0) Table().NumeroGroupeVide = Groupe("Vide");
  const uint32_t reserve = Table().GroupeBidon();
  // Checks the starting state: a listed number is either the reserved one or has no row. Nothing
  // else can then be the cause of an error in the deletions below.
  for (const uint32_t groupe : Table().ListeNumeros())
    ASSERT_TRUE(groupe == reserve || !Table().ArticleExiste(groupe)) << "the reserved group alone";
  // Both options can run on the same base because the reserved row must survive each pass. They
  // report differently: stopping at an error would show as an exception, carrying on would show as
  // an entry in the result's list of errors, so both are checked.
  for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_AnnulerSiErreur}) {
    SCOPED_TRACE(static_cast<int32_t>(option));
    TRef<IResultat> resultat;
    ASSERT_NO_THROW(resultat = FService->SupprimerTous({}, {}, option));
    if (auto* tableau = dynamic_cast<TResultatOperationTableau*>(resultat.get()))
      EXPECT_TRUE(tableau->ArticlesEnErreur().empty());
    EXPECT_TRUE(Table().ArticleExiste(reserve));
  }
}

TEST_F(Groupes, GroupNumbersTravelAsRowsOfTheGroups) {
  auto* proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(FListe.GetProxy(IServiceGroupe::IID).get());
  ASSERT_NE(proxy, nullptr);
  // A single number is looked up under its parameter name, while the numbers of an array are
  // reached through ".Elements", which gives the serialiser of one element.
  for (const auto& [methode, parametre] : std::vector<std::pair<const char*, const char*>>{
           {"DupliquerFratrie", "AGroupesCrees.Elements"},
           {"DupliquerFratrie", "AGroupesModeles.Elements"},
           {"Supprimer", "ANumeroGroupe"},
           {"SupprimerTableau", "ATableauGroupes.Elements"}}) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    auto* numero =
        dynamic_cast<TSerialisateurNumeroArticle*>(proxy->GetInfoServiceInvocable()
                                                       ->GetInfoMethodeDeNom(methode)
                                                       ->GetSerialisateurParametre(parametre)
                                                       .get());
    ASSERT_NE(numero, nullptr);
    // The tables are compared by address: the serialiser must point at the group table of this
    // very base, not merely at one of the same type.
    EXPECT_EQ(numero->Table(), &Table());
  }
}

TEST_F(Groupes, TheComponentRowsAreReachedInThisProcessOnly) {
  const TRef<IProxyServiceInvocable> proxy = FListe.GetProxy(IServiceRelationGroupeComposante::IID);
  ASSERT_TRUE(proxy);
  EXPECT_NE(dynamic_cast<TProxyServiceLocal*>(proxy.get()), nullptr);
  const TRef<IServiceRelationGroupeComposante> service =
      ServiceDe<IServiceRelationGroupeComposante>(*FService);
  const uint32_t groupe = Groupe("Latin");
  uint32_t relation = 0;
  service->Creer(groupe, FClasse, TypeGenreRessource::Classe, relation);
  EXPECT_TRUE(Composantes().EstComposante(groupe, TypeGenreRessource::Classe, FClasse));
  EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
  // Takes the number of the component row that Creer gave back, not that of the group. It was the
  // only one, so the group is left without components.
  service->Supprimer(relation);
  EXPECT_TRUE(Composantes().EstSansComposante(groupe));
}

TEST(NomNumerote, TheCounterReplacesANumberedEndingWithinTheLength) {
  // The last argument is the number of digits. A numbered ending is replaced and only the last one
  // counts, so "Groupe_1_23" keeps its "_1"; "Groupe_" has no digits, keeps its underscore and
  // gets another. When room is short the stem is cut, not the counter: in 12 characters, "Allemand
  // renforcé" keeps 9 and "_04" takes 3.
  const struct {
    const char* Nom;
    size_t Longueur;
    uint32_t Compteur;
    const char* Attendu;
  } cas[] = {
      {"Groupe", 20, 1, "Groupe_01"},
      {"Groupe_07", 20, 8, "Groupe_08"},
      {"Groupe_1_23", 20, 2, "Groupe_1_02"},
      {"Groupe_", 20, 3, "Groupe__03"},
      {"_12", 20, 3, "_03"},
      {"Allemand renforcé", 12, 4, "Allemand _04"},
      {"Allemand renforcé", 16, 100, "Allemand renforc"},
      {"Anglais", 12, 100, "Anglais_ERRE"},
      {"Anglais", 2, 1, "An"},
  };
  // A counter of 100 does not fit two digits and gives the error ending, which is cut like any
  // text: "Anglais_ERREUR" within 12 is "Anglais_ERRE", and within 16 the long name leaves no room
  // for it at all. With a length of 2 even "_01" cannot fit, and the bare name is cut.
  for (const auto& c : cas)
    EXPECT_EQ(NomNumerote(c.Nom, c.Longueur, c.Compteur, 2), c.Attendu)
        << c.Nom << " " << c.Compteur;
  EXPECT_EQ(CompteurDeNomNumerote("Groupes_03"), 3u);
  // With nothing before the underscore the counter reads as 0, whereas NomNumerote does replace
  // the ending of "_12". An error ending reads as 0 too, so 0 stands for no usable number.
  EXPECT_EQ(CompteurDeNomNumerote("_03"), 0u);
  EXPECT_EQ(CompteurDeNomNumerote("Groupes_ERR"), 0u);
}

TEST(NomNumerote, TheFirstFreeNameStopsAtTheErrorName) {
  const std::vector<std::string> pris = {"A_01", "A_02"};
  const auto estPris = [&](const std::string& ANom) {
    return std::find(pris.begin(), pris.end(), ANom) != pris.end();
  };
  // The search starts at counter 1 and passes over A_01 and A_02, which are taken.
  EXPECT_EQ(PremierNomNumeroteLibre("A", 20, 1, estPris), "A_03");
  // The predicate calls every name taken, the error name included, and yet the search ends and
  // returns it. A caller therefore cannot assume that the name it gets is free.
  EXPECT_EQ(PremierNomNumeroteLibre("A", 20, 1, [](const std::string&) { return true; }),
            "A_ERREUR");
}

TEST(ServiceMrvGroupeTable, SlotsOfTheGroupService) {
  EnregistrerServiceGroupe();
  const TTableServiceInvocable& table = IServiceGroupe::Table();
  const std::vector<std::string> methodes = {"CreerSurModele",
                                             "Creer",
                                             "CreerParRepartition",
                                             "CreerDepuisGroupeGEP",
                                             "CreerDepuisGroupesGEPTableau",
                                             "DupliquerFratrie",
                                             "DupliquerFratrieTableau",
                                             "ModifierNomZAV",
                                             "ModifierNomCALVANE",
                                             "ReinitialiserNomCALVANETableau",
                                             "ModifierNomsZAVetCALVANE",
                                             "ModifierEffectif",
                                             "ModifierEffectifTableau",
                                             "ModifierNiveau",
                                             "ModifierNiveauTableau",
                                             "ModifierGroupeGEP",
                                             "EtablirCorrespondanceGroupeGEP",
                                             "ModifierNomGroupeGEP",
                                             "ModifierContrat",
                                             "ModifierContratTableau",
                                             "MettreAJourContratSiNecessaire",
                                             "MettreAJourContratTableauSiNecessaire",
                                             "ModifierMAJAutoDepuisZAV",
                                             "ModifierGenreNotation",
                                             "ActualiserGenreNotation",
                                             "ReinitialiserNomsGroupeGEP",
                                             "MettreAJourContratDeClasse",
                                             "Identifier",
                                             "SupprimerLeNomDuGroupe",
                                             "SupprimerLeNomDuGroupeTableau",
                                             "Supprimer",
                                             "SupprimerTableau",
                                             "SupprimerTous",
                                             "ModifierCreeDansZAV",
                                             "ModifierCreeDansZAVTableau",
                                             "SupprimerLeNomDeLAncienGroupe",
                                             "SupprimerLeNomDeLAncienGroupeTableau",
                                             "IdentifierGroupesPourNotation"};
  essai::VerifierEmplacements(table, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}", methodes);
  // A fatal failure inside the helper leaves only the helper, so it is tested here before the
  // table is indexed: a table that is too short would be read past its end. DupliquerFratrie has
  // index 5 in the list above and three entries come before the service's own methods in the
  // table, hence 3 + 5.
  ASSERT_FALSE(HasFatalFailure());
  // The family's models and copies only come back.
  const TMethodeTable& fratrie = table.Methodes[3 + 5];
  ASSERT_EQ(fratrie.Parametres.size(), 5u);
  for (const size_t i : {3u, 4u}) {
    SCOPED_TRACE(fratrie.Parametres[i].Nom);
    EXPECT_TRUE(fratrie.Parametres[i].Modes.Contient(mpSortant));
    EXPECT_FALSE(fratrie.Parametres[i].Modes.Contient(mpEntrant));
  }
  EXPECT_EQ(fratrie.Parametres[3].Nom, "AGroupesModeles");
  EXPECT_EQ(fratrie.Parametres[4].Nom, "AGroupesCrees");
}

}  // namespace
}  // namespace calvane
