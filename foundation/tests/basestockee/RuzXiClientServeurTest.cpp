/*
 * Checks two linked stored tables, classes and the students that refer to them, from raw bytes to
 * replayed commands. Ecrire turns a stored table into bytes and Lire loads them into another base,
 * so a test can compare exact bytes, the rows that result and the chain of errors. A student's row
 * names its class by Ident, so classes have to be loaded before students. LignesClasses builds
 * class tables by hand, even with equal keys, and LireClasses loads them and lists what the name
 * index kept. Later tests replay commands, run actions after reading and try the delegates that
 * give Idents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/basestockee/ArticleRuzXiSerialise.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {
namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

Octets Ecrire(TCustomRuzDonnee& ADonnee) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  ADonnee.Serialiser(formateur, TFSTout::Format());
  return Contenu(flux);
}

// Reads the bytes into the datum; answers the error raised, if any.
TRef<IResultat> Lire(TCustomRuzDonnee& ADonnee, const Octets& AOctets) {
  TMemoryStream flux(Vue(AOctets));
  TBinaryFormatter formateur(flux);
  try {
    ADonnee.Deserialiser(formateur, TFSTout::Format());
  } catch (EResultat& e) {
    // Only EResultat is turned into an answer; another type of exception escapes and fails the
    // test. Rows loaded before the error was raised may still be in the base, and several tests
    // count them.
    return e.GetResultat();
  }
  // Null stands for a load that raised nothing, which is why callers write EXPECT_FALSE(Lire(...))
  // for success.
  return nullptr;
}

// Writes the commands one after another in the order given, which is the order the reader meets
// them. The pointers are borrowed: the caller keeps the commands alive during the call.
Octets Paquet(std::initializer_list<TCommandeModificationArticle*> ACommandes) {
  TMemoryStream flux;
  TFormateurCommandes formateur(flux);
  for (auto* commande : ACommandes) formateur.EcrireInstance(commande, TFSTout::Format());
  return Contenu(flux);
}

// Each test gets a new fixture object, hence a new base with two classes, "6e" (Ident 1) and "5e"
// (Ident 2), and one student, "Zoé" (Ident 1) in "6e". Idents are counted separately in each
// table.
class RuzXiClientServeur : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    // Ident 0 leaves the numbering to the table, so the order of these creations fixes the Idents
    // that the expected bytes below spell out.
    F6e = FBase->FClasses->Creer(TypeClasseStockee{0, "6e"});
    F5e = FBase->FClasses->Creer(TypeClasseStockee{0, "5e"});
    FZoe = FBase->FEleves->Creer(TypeEleveStocke{0, "Zoé", F6e});
  }
  // The option is global to the process, so it is put back here even when a test stops halfway
  // through its loop.
  void TearDown() override { OptionsLibrairies().debug = false; }

  TRef<TBaseStockeeEssai> FBase = Creer<TBaseStockeeEssai>();
  // These are article numbers inside this base, not Idents; NumeroDIdent goes from an Ident to a
  // number, and 0 means no article.
  uint32_t F6e = 0, F5e = 0, FZoe = 0;
};

TEST_F(RuzXiClientServeur, ChangesOfTheTableGoThroughItsStoredTable) {
  // This reference keeps the delegate alive after the base gives up its own, which the end of the
  // test depends on.
  const TRef<IPersistanceXi> delegue = FBase->FClasses->GetDelegueModifications();
  ASSERT_TRUE(delegue);
  std::string nom;
  delegue->GetNom(nom);
  EXPECT_EQ(nom, "CLASSE");
  EXPECT_EQ(FBase->FClasses->Donnees(F5e).Ident, 2u);
  EXPECT_EQ(FBase->FClasses->DernierIdent(), 2u);
  // The row repeats Ident 2 because a modification may not move an article to another Ident.
  EXPECT_TRUE(FBase->FClasses->Modifier(F5e, TypeClasseStockee{2, "4e"}));
  EXPECT_EQ(FBase->FClasses->Donnees(F5e).Nom, "4e");
  EXPECT_TRUE(FBase->FEleves->Supprimer(FZoe));
  EXPECT_FALSE(FBase->FEleves->ArticleExiste(FZoe));
  // Releasing the stored table unhooks it from the class table. The delegate still held here then
  // has no table to work on and refuses the deletion with an exception.
  FBase->FRuzClasses.reset();
  EXPECT_FALSE(FBase->FClasses->GetDelegueModifications());
  EXPECT_THROW(delegue->Supprimer(F5e), EExceptionModificationImpossible);
}

TEST_F(RuzXiClientServeur, RefusedCreationRaisesItsResultWithTheIndexInDevelopmentMode) {
  // Both modes run against the same base: the first refusal must leave nothing behind, or the
  // second pass would start from another state.
  for (bool debug : {false, true}) {
    OptionsLibrairies().debug = debug;
    try {
      // "6e" was created by SetUp, so the unique name index refuses it.
      FBase->FClasses->Creer(TypeClasseStockee{0, "6e"});
      FAIL();
    } catch (EResultat& e) {
      // The pointer belongs to the result held by the exception and is used only inside this
      // handler.
      auto* resultat = dynamic_cast<TResultatBaseCreationImpossible*>(e.GetResultat().get());
      ASSERT_NE(resultat, nullptr);
      EXPECT_TRUE(resultat->EstAnnulation());
      // The index is recorded in both modes; the debug option changes only whether the message
      // shows it.
      EXPECT_FALSE(resultat->GetInfosIndex().empty());
      const std::string attendu =
          debug ? "Cet article existe déjà: " + resultat->GetInfosIndex() + " (CLASSE)"
                : std::string("Cet article existe déjà");
      EXPECT_EQ(e.GetResultat()->GetMessage(), attendu);
    }
    EXPECT_EQ(FBase->FClasses->DernierIdent(), 2u);  // the Ident is not used up
  }
}

TEST_F(RuzXiClientServeur, EmptyTableWritesItsEightHeadBytes) {
  auto vide = Creer<TBaseStockeeEssai>();
  // Four bytes of Ident counter and four of row count, both zero, with nothing after them.
  EXPECT_EQ(Ecrire(*vide->FRuzEleves), Entier(0) + Entier(0));
}

TEST_F(RuzXiClientServeur, RowsCarryIdentsOfReferencesAndReadBackIntoAnotherBase) {
  const Octets classes = Ecrire(*FBase->FRuzClasses);
  const Octets eleves = Ecrire(*FBase->FRuzEleves);
  // Ident counter, count, then "ArTi" and the row: Ident, name, Ident of the class.
  const Octets attendu = Entier(1) + Entier(1) + Octets{0x41, 0x72, 0x54, 0x69} + Entier(1) +
                         Chaine("Zoé") + Entier(1);
  EXPECT_EQ(eleves, attendu);
  auto copie = Creer<TBaseStockeeEssai>();
  // Using and then emptying the table makes the load start from one that has already given out an
  // Ident. The stored counter must still win, as the check for 2 below shows.
  copie->FClasses->Creer(TypeClasseStockee{0, "Terminale"});  // replaced numbers
  copie->FClasses->Vider();
  // Classes go first: the student's row holds only Ident 1, which is looked up among the classes
  // already present in the copy.
  EXPECT_FALSE(Lire(*copie->FRuzClasses, classes));
  EXPECT_FALSE(Lire(*copie->FRuzEleves, eleves));
  ASSERT_EQ(copie->FEleves->NombreArticles(), 1u);
  const uint32_t zoe = copie->FEleves->NumeroDIdent(1);
  EXPECT_EQ(copie->FEleves->Donnees(zoe).Nom, "Zoé");
  EXPECT_EQ(copie->FClasses->Donnees(copie->FEleves->Donnees(zoe).NumeroClasse).Nom, "6e");
  EXPECT_EQ(copie->FClasses->DernierIdent(), 2u);
  // The counter read from the head was 2, so the next creation takes Ident 3 and does not collide
  // with a loaded row.
  EXPECT_EQ(copie->FClasses->Creer(TypeClasseStockee{0, "3e"}), 3u);
  EXPECT_EQ(copie->FClasses->Donnees(3).Ident, 3u);
}

TEST_F(RuzXiClientServeur, ARowWhoseReferenceFailsIsKeptWithAnError) {
  const Octets eleves = Ecrire(*FBase->FRuzEleves);
  auto copie = Creer<TBaseStockeeEssai>();  // no class: the reference cannot convert
  const TRef<IResultat> erreur = Lire(*copie->FRuzEleves, eleves);
  ASSERT_TRUE(erreur);
  // Joins the messages of the whole error chain, since the row's failure and its cause are
  // separate results and their depth does not matter here.
  const std::string texte = [&] {
    std::string t;
    for (const auto& r : erreur->GetTousLesResultats()) t += r->GetMessage() + "|";
    return t;
  }();
  EXPECT_NE(texte.find("Erreur conversion déserialisation TXiEleve"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Article inexistant TXiClasse - IDENT = 1"), std::string::npos) << texte;
  ASSERT_EQ(copie->FEleves->NombreArticles(), 1u);
  // The student is kept with reference 0, meaning no class, instead of being lost along with the
  // failed reference.
  EXPECT_EQ(copie->FEleves->Donnees(copie->FEleves->NumeroDIdent(1)).NumeroClasse, 0u);
}

// The rows of classes (Ident, name) as a stored table holds them.
Octets LignesClasses(const std::vector<std::pair<int32_t, std::string>>& ALignes) {
  // The counter is written as 0 whatever the Idents are, and duplicates are not filtered, so a
  // test can describe a table that a base with unique indexes would not produce.
  Octets octets = Entier(0) + Entier(static_cast<int32_t>(ALignes.size()));
  for (const auto& [ident, nom] : ALignes)
    octets = octets + Octets{0x41, 0x72, 0x54, 0x69} + Entier(ident) + Chaine(nom);
  return octets;
}

struct TClassesLues {
  std::string Erreurs;
  std::vector<std::string> NomsParIndex;  // in the order of the unique name index
};

// Loads the rows into a new base each time, so cases do not affect each other. The names are taken
// by walking the name index and not by article number, which shows that the refused rows are
// absent from the index and that the others are in order.
TClassesLues LireClasses(const Octets& ALignes) {
  auto base = Creer<TBaseStockeeEssai>();
  TClassesLues lues;
  if (const TRef<IResultat> erreur = Lire(*base->FRuzClasses, ALignes))
    for (const auto& r : erreur->GetTousLesResultats()) lues.Erreurs += r->GetMessage() + "|";
  // Ranks in the index run from 1 to Nombre() inclusive.
  for (int32_t rang = 1; rang <= base->FClasses->FParNom->Nombre(); ++rang)
    lues.NomsParIndex.push_back(
        base->FClasses->Donnees(base->FClasses->FParNom->NumeroParRang(rang)).Nom);
  return lues;
}

// A stored table's rows whose unique keys are equal (names without regard to case, Idents)
// are refused one by one, each with the table and the index named, the first row kept, and
// the rows kept are indexed in order. Names that share their first bytes, many of them
// before an equal one, are told apart.
TEST_F(RuzXiClientServeur, EqualKeysOfStoredRowsAreRefusedAfterTheFirst) {
  // Twenty names that share the prefix "Classe de niveau ", so a comparison of the first bytes
  // alone cannot separate them.
  std::vector<std::pair<int32_t, std::string>> longues;
  for (int32_t i = 1; i <= 20; ++i)
    longues.emplace_back(i, "Classe de niveau " + std::to_string(i));
  std::vector<std::pair<int32_t, std::string>> longuesEtDoublon = longues;
  // Differs from row 7 only by case and has a new Ident, so the name index is the one that must
  // refuse it.
  longuesEtDoublon.emplace_back(21, "CLASSE DE NIVEAU 7");
  const std::string refusNom = "LireArticle CLASSE : Erreur de création - [Nom]";
  const std::string refusIdent = "LireArticle CLASSE : Erreur de création - [Ident]";
  struct TCas {
    const char* Nom;
    std::vector<std::pair<int32_t, std::string>> Lignes;
    size_t Gardees;
    std::string Refus;  // the message each refused row gives
    size_t NombreRefus;
  };
  // Three equal names give two refusals and one kept row: each later row is refused on its own. In
  // "same Ident" the names differ and Ident 1 comes twice, so the refusal names the Ident index
  // instead.
  const std::vector<TCas> cas = {
      {"other case", {{1, "6e"}, {2, "6E"}}, 1, refusNom, 1},
      {"last row", {{1, "6e"}, {2, "5e"}, {3, "4e"}, {4, "6e"}}, 3, refusNom, 1},
      {"three times", {{1, "6e"}, {2, "6e"}, {3, "6e"}}, 1, refusNom, 2},
      {"same Ident", {{1, "6e"}, {1, "5e"}}, 1, refusIdent, 1},
      {"alike beyond the first bytes",
       {{1, "Abcdefghijklmnop1"}, {2, "Abcdefghijklmnop2"}},
       2,
       refusNom,
       0},
      {"many alike, none equal", longues, 20, refusNom, 0},
      {"many alike, then an equal one", longuesEtDoublon, 20, refusNom, 1},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TClassesLues chargees = LireClasses(LignesClasses(c.Lignes));
    EXPECT_EQ(chargees.NomsParIndex.size(), c.Gardees);
    // The order is checked with the same case-blind locale comparison as the index's rule. Equal
    // neighbours would pass is_sorted, so it is the count above that catches a duplicate left in.
    EXPECT_TRUE(std::is_sorted(chargees.NomsParIndex.begin(), chargees.NomsParIndex.end(),
                               [](const std::string& AGauche, const std::string& ADroite) {
                                 return ComparerSelonLocale(AGauche, ADroite,
                                                            kComparaisonIgnorerCasse) < 0;
                               }));
    size_t refus = 0;
    // Counts the occurrences of the refusal message, restarting one character after each match.
    for (size_t p = chargees.Erreurs.find(c.Refus); p != std::string::npos;
         p = chargees.Erreurs.find(c.Refus, p + 1))
      ++refus;
    EXPECT_EQ(refus, c.NombreRefus) << chargees.Erreurs;
    // Catches errors other than the expected refusal too: a case with no refusal must leave the
    // text empty.
    EXPECT_EQ(chargees.Erreurs.empty(), c.NombreRefus == 0) << chargees.Erreurs;
  }
  // The whole report of one refusal, and the first of the equal rows kept.
  const TClassesLues deux = LireClasses(LignesClasses({{1, "6e"}, {2, "5e"}, {3, "6E"}}));
  // The chain runs from the table to the row and then to the index that refused it. "6E" with
  // Ident 3 loses to "6e" with Ident 1.
  EXPECT_EQ(deux.Erreurs,
            "LireDonnee CLASSE : Erreur chargement|LireArticle CLASSE : Erreur de convertion|" +
                refusNom + "|");
  EXPECT_EQ(deux.NomsParIndex, (std::vector<std::string>{"5e", "6e"}));
}

// A row given up by its conversion for a reason leaves the load without an error: the table's
// report counts it under its reason with its Ident, the first Idents of a reason named and the
// others counted; a row merged into another (no reason) is no loss; the other rows are kept.
TEST_F(RuzXiClientServeur, RowsGivenUpAreReportedWithoutFailingTheLoad) {
  struct TCas {
    std::vector<std::pair<int32_t, std::string>> Lignes;
    std::vector<std::string> Gardees;
    std::string Rapport;
  };
  std::vector<std::pair<int32_t, std::string>> nombreuses{{1, "6e"}};
  // Idents 2 to 13 make twelve abandoned rows, more than the ten that the report names, so the
  // expected text ends its list with "...".
  for (int32_t ident = 2; ident <= 13; ++ident) nombreuses.push_back({ident, "!vide"});
  // A name that starts with "!" makes the conversion give the row up, with the rest of the name as
  // the reason; "!!" gives it up with no reason. In the second case Idents 3 and 7 share a reason
  // and 8 has its own, hence 3 in total, while Ident 4 is not counted.
  const TCas cas[] = {
      {{{1, "6e"}, {2, "5e"}}, {"5e", "6e"}, ""},
      {{{1, "6e"},
        {3, "!dates incohérentes"},
        {4, "!!"},
        {5, "5e"},
        {7, "!dates incohérentes"},
        {8, "!sans niveau"}},
       {"5e", "6e"},
       "CLASSE : 3 ligne(s) abandonnée(s)|"
       "dates incohérentes : 2 (Ident 3, 7)|sans niveau : 1 (Ident 8)|"},
      {{{4, "!!"}, {5, "5e"}}, {"5e"}, ""},
      {nombreuses,
       {"6e"},
       "CLASSE : 12 ligne(s) abandonnée(s)|"
       "vide : 12 (Ident 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ...)|"},
  };
  for (const TCas& c : cas) {
    auto base = Creer<TBaseStockeeEssai>();
    const TRef<IResultat> erreur = Lire(*base->FRuzClasses, LignesClasses(c.Lignes));
    // The streamed message is evaluated only when the check fails, so a null erreur is not
    // dereferenced on success.
    EXPECT_FALSE(erreur) << erreur->GetMessage();
    std::vector<std::string> gardees;
    for (int32_t rang = 1; rang <= base->FClasses->FParNom->Nombre(); ++rang)
      gardees.push_back(base->FClasses->Donnees(base->FClasses->FParNom->NumeroParRang(rang)).Nom);
    EXPECT_EQ(gardees, c.Gardees);
    std::string rapport;
    // There is no entry for the table when nothing was given up, and the text then stays empty, as
    // two of the cases expect.
    if (const TRef<IResultat> lu = base->FRuzClasses->GetRapportLecture().Resultat("CLASSE")) {
      // Abandoned rows are information, not errors; neither the summary nor its details may count
      // as a failure.
      EXPECT_FALSE(lu->EstErreur());
      rapport = lu->GetMessage() + "|";
      for (const auto& r : lu->GetTousLesResultats()) {
        EXPECT_FALSE(r->EstErreur());
        rapport += r->GetMessage() + "|";
      }
    }
    EXPECT_EQ(rapport, c.Rapport);
  }
}

// A table's report is the last load's: a load that gives nothing up empties it.
TEST_F(RuzXiClientServeur, ANewLoadEmptiesTheReportOfTheLastOne) {
  auto base = Creer<TBaseStockeeEssai>();
  Lire(*base->FRuzClasses, LignesClasses({{1, "6e"}, {2, "!vide"}}));
  // Makes sure there is a report to empty, otherwise the last check would prove nothing.
  ASSERT_EQ(base->FRuzClasses->GetRapportLecture().NombreAbandons(), 1u);
  // Ident 10 and "4e" share no key with the row loaded first, so the second load meets no
  // duplicate.
  Lire(*base->FRuzClasses, LignesClasses({{10, "4e"}}));
  EXPECT_TRUE(base->FRuzClasses->GetRapportLecture().EstVide());
}

// A row that cannot be read stops the table's load with the reader's cause, the table and the
// row's place named.
TEST_F(RuzXiClientServeur, AnUnreadableRowNamesItsTableItsPlaceAndItsCause) {
  Octets lignes = LignesClasses({{1, "6e"}, {2, "5e"}, {3, "4e"}});
  // The second row's name claims more bytes than the rest of the table holds.
  const Octets premiere = Octets{0x41, 0x72, 0x54, 0x69} + Entier(1) + Chaine("6e");
  // Offset of the second name's length: 8 bytes of head, 14 for the first row (4 canary, 4 Ident,
  // 4 length, 2 letters), then 4 of canary and 4 of Ident, which gives 30.
  const size_t longueur = 8 + premiere.size() + 4 + 4;
  // Integers are stored low byte first, so these two bytes turn the length 2 into 65535. It stays
  // positive and is refused for exceeding what is left, not for its sign.
  lignes[longueur] = 0xFF;
  lignes[longueur + 1] = 0xFF;
  auto base = Creer<TBaseStockeeEssai>();
  const TRef<IResultat> erreur = Lire(*base->FRuzClasses, lignes);
  ASSERT_TRUE(erreur);
  const std::string message = erreur->GetMessage();
  // rfind with position 0 matches only at the start, so this is a prefix test. The place counts
  // from 1.
  EXPECT_EQ(message.rfind("CLASSE : article 2 sur 3 illisible : ", 0), 0u) << message;
  // Something must follow the prefix, namely the reader's cause, whose wording is left free.
  EXPECT_GT(message.size(), std::string("CLASSE : article 2 sur 3 illisible : ").size()) << message;
}

TEST_F(RuzXiClientServeur, EncipheredRowsReadBack) {
  auto chiffree = Creer<TBaseStockeeEssai>(true);
  chiffree->FClasses->Creer(TypeClasseStockee{0, "CM2"});
  const Octets octets = Ecrire(*chiffree->FRuzClasses);
  // Head, canary, a 4-byte length and whole AES blocks.
  ASSERT_EQ(octets.size(), 8u + 4u + 4u + 16u);
  EXPECT_EQ(Octets(octets.begin() + 12, octets.begin() + 16), Entier(16));
  // The reading base must be enciphered as well: the rows carry no mark that tells them from clear
  // ones.
  auto copie = Creer<TBaseStockeeEssai>(true);
  EXPECT_FALSE(Lire(*copie->FRuzClasses, octets));
  EXPECT_EQ(copie->FClasses->Donnees(1).Nom, "CM2");
}

TEST_F(RuzXiClientServeur, CommandsReplayCreationModificationAndDeletionOnAnotherBase) {
  auto copie = Creer<TBaseStockeeEssai>();
  // The classes are copied beforehand so that the students' references can be resolved; the copy's
  // student table starts empty.
  ASSERT_FALSE(Lire(*copie->FRuzClasses, Ecrire(*FBase->FRuzClasses)));

  const uint32_t lea = FBase->FEleves->Creer(TypeEleveStocke{0, "Léa", F5e});
  // The first argument is the kind of command: 0 creates, 1 modifies, 2 deletes. The second is an
  // article number in this base. This command is taken before Modifier, while the article is still
  // "Léa" in "5e".
  auto creation = FBase->FRuzEleves->CommandeArticle(0, lea);
  auto creationZoe = FBase->FRuzEleves->CommandeArticle(0, FZoe);
  FBase->FEleves->Modifier(lea, TypeEleveStocke{2, "Léa B.", F6e});
  auto modification = FBase->FRuzEleves->CommandeArticle(1, lea);
  // The deletion is only recorded: "Zoé" stays in the source base, where the command needs her
  // article to find her Ident.
  auto suppression = FBase->FRuzEleves->CommandeArticle(2, FZoe);
  ASSERT_TRUE(creation && creationZoe && modification && suppression);
  // No article has number 77, so there is no Ident to send and no command is made.
  EXPECT_EQ(FBase->FRuzEleves->CommandeArticle(2, 77), nullptr);

  // Ident 2 is created before Ident 1, so the copy must take Idents from the commands and not from
  // its own counter. After the four steps only "Léa B." is left and the counter stands at 2.
  const Octets paquet =
      Paquet({creation.get(), creationZoe.get(), modification.get(), suppression.get()});
  TLectureEcritureCommandesModifications lecteur(copie);
  TRef<IErreur> erreur;
  lecteur.LireCommandes(std::vector<uint8_t>(paquet.begin(), paquet.end()), erreur);
  EXPECT_FALSE(erreur) << (erreur ? erreur->GetMessage() : "");
  ASSERT_EQ(copie->FEleves->NombreArticles(), 1u);
  // The article is looked up by Ident, because its number in the copy need not be the one it has
  // in the source.
  const uint32_t numero = copie->FEleves->NumeroDIdent(2);
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(copie->FEleves->Donnees(numero).Nom, "Léa B.");
  EXPECT_EQ(copie->FClasses->Donnees(copie->FEleves->Donnees(numero).NumeroClasse).Nom, "6e");
  EXPECT_EQ(copie->FEleves->NumeroDIdent(1), 0u);
  EXPECT_EQ(copie->FEleves->DernierIdent(), 2u);
}

TEST_F(RuzXiClientServeur, DeletionCommandOfAMissingIdentChangesNothing) {
  TRef<IErreur> erreur;
  FBase->FRuzEleves->TraiterModification(2, 55, "", erreur);
  // A modification of a missing Ident is ignored as well, before its empty row could be reported
  // as unreadable. The shared erreur lets one check cover both calls.
  FBase->FRuzEleves->TraiterModification(1, 55, "", erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(FBase->FEleves->NombreArticles(), 1u);
}

TEST_F(RuzXiClientServeur, BadCommandsAreErrorsNotCrashes) {
  auto creation = FBase->FRuzClasses->CommandeArticle(0, F6e);
  struct TCas {
    const char* Nom;
    uint8_t Modification;
    uint32_t Ident;
    std::string Ligne;
    const char* Message;
  };
  // The "truncated" row keeps five bytes, fewer than the eight that an Ident and a name's length
  // take. "ident moved" applies a row that says Ident 1 to the article with Ident 2. "referenced"
  // fails because "Zoé" belongs to that class.
  const TCas cas[] = {
      {"duplicate", 0, 1, creation->GetLigne(),
       "Impossible de créer un article (CLASSE) - Erreur = -2"},
      {"truncated", 0, 9, creation->GetLigne().substr(0, 5),
       "Commande sur CLASSE : article illisible"},
      {"ident moved", 1, 2, creation->GetLigne(),
       "Impossible de modifier unarticle (CLASSE) - Erreur = -5"},
      {"unknown kind", 7, 1, "", "Commande sur CLASSE : genre de commande inconnu"},
      {"referenced", 2, 1, "", "Impossible de supprimer un article (CLASSE) - Erreur = -6"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRef<IErreur> erreur;
    FBase->FRuzClasses->TraiterModification(c.Modification, c.Ident, c.Ligne, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), c.Message);
    // The cases share one base, so each refusal must leave both classes as they were for the next
    // case to mean anything.
    EXPECT_EQ(FBase->FClasses->NombreArticles(), 2u);
    EXPECT_EQ(FBase->FClasses->Donnees(F5e).Nom, "5e");
  }
}

TEST_F(RuzXiClientServeur, PartialSendWritesOnlyTheListedArticlesThatStillExist) {
  const uint32_t quatrieme = FBase->FClasses->Creer(TypeClasseStockee{0, "4e"});
  TRuzXi& classes = *FBase->FRuzClasses;
  classes.SetEnvoiPartiel(true);
  classes.AjouterArticleAEnvoyer(FBase->FClasses->Donnees(quatrieme).Ident);  // Ident 3
  classes.AjouterArticleAEnvoyer(1);
  classes.AjouterArticleAEnvoyer(42);  // no such article: neither counted nor written
  const Octets ligne6e = Octets{0x41, 0x72, 0x54, 0x69} + Entier(1) + Chaine("6e");
  const Octets ligne4e = Octets{0x41, 0x72, 0x54, 0x69} + Entier(3) + Chaine("4e");
  // The list was filled as 3, 1, 42, yet the rows come out as 1 then 3: the table's order is used,
  // not the list's. The count is 2, and the counter is still the table's own.
  EXPECT_EQ(Ecrire(classes), Entier(3) + Entier(2) + ligne6e + ligne4e);
  // Leaving partial mode also forgets the listed Idents, so a later partial send starts from an
  // empty list.
  classes.SetEnvoiPartiel(false);
  EXPECT_TRUE(classes.GetArticlesAEnvoyer().empty());
  classes.SetEnvoiPartiel(true);  // nothing listed: the head alone
  EXPECT_EQ(Ecrire(classes), Entier(3) + Entier(0));
  classes.SetEnvoiPartiel(false);
}

// Records the articles it runs on, every article needing it; fails on the second.
class TActionEssai : public TActionPostLectureArticle {
 public:
  explicit TActionEssai(std::string& ATrace) : FTrace(ATrace) {}
  void Init() override {
    TActionPostLectureArticle::Init();
    // Activates without looking at the article, so none is skipped.
    Activer();
  }

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override {
    FTrace += std::to_string(ANumeroArticle) + ";";
    // The throw comes after the trace is written, so the trace shows that article 2 was reached.
    // The leading space matters because the caller appends this text directly to its own.
    if (ANumeroArticle == 2) throw Exception(" refus");
    AErreur.Reset();
  }

 private:
  std::string& FTrace;
};

TEST_F(RuzXiClientServeur, PostReadActionsRunOnEachArticleMadeAndTheirFailuresAreErrors) {
  const Octets classes = Ecrire(*FBase->FRuzClasses);
  auto copie = Creer<TBaseStockeeEssai>();
  std::string trace;
  // The table takes ownership of the action.
  copie->FRuzClasses->AjouterActionPostLecture(std::make_unique<TActionEssai>(trace));
  const TRef<IResultat> erreur = Lire(*copie->FRuzClasses, classes);
  EXPECT_EQ(trace, "1;2;");
  ASSERT_TRUE(erreur);
  const auto tous = erreur->GetTousLesResultats();
  ASSERT_FALSE(tous.empty());
  // The innermost cause comes last: the exception was caught and turned into an error result with
  // the action's place in front.
  EXPECT_EQ(tous.back()->GetMessage(), "Exception TActionPostLectureArticle.DoExecuter refus");
  EXPECT_EQ(copie->FClasses->NombreArticles(), 2u);  // the article stays
}

TEST_F(RuzXiClientServeur, SerialisedArticleCarriesItsIdentAndRowAndReadsBackThroughItsTable) {
  TArticleRuzXiSerialise article(FBase->FRuzClasses.get(), F6e);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  article.Serialiser(ecriture, TFSTout::Format());
  const Octets ligne = Entier(1) + Chaine("6e");
  // After a zero byte come the Ident, the row's length and the row itself: 4 + 4 + 2 = 10 bytes
  // for "6e". The Ident thus appears twice, outside and inside the row.
  EXPECT_EQ(Contenu(flux), Octets{0x00} + Entier(1) + Entier(10) + ligne);

  auto copie = Creer<TBaseStockeeEssai>();
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TArticleRuzXiSerialise lu(copie->FRuzClasses.get());
  lu.Deserialiser(lecture, TFSTout::Format());
  EXPECT_EQ(lu.GetIdent(), 1u);
  EXPECT_EQ(Octets(lu.GetLigne().begin(), lu.GetLigne().end()), ligne);
  // The reader must consume the article exactly, or whatever follows it in a stream would be read
  // out of step.
  EXPECT_EQ(flux.Restant(), 0);

  TArticleRuzXiSerialise absent(FBase->FRuzClasses.get(), 99);  // no such article
  EXPECT_EQ(absent.GetIdent(), 0u);
  // Announces a row of 10 bytes but holds only 8, and the name inside claims 50.
  const Octets tronque = Octets{0x00} + Entier(1) + Entier(10) + Entier(1) + Entier(50);
  TMemoryStream court(Vue(tronque));
  TBinaryFormatter lectureCourte(court);
  TArticleRuzXiSerialise refuse(copie->FRuzClasses.get());
  EXPECT_THROW(refuse.Deserialiser(lectureCourte, TFSTout::Format()), EReadError);
  // The same good bytes are read again, so the lack of a table is what makes this reading fail.
  flux.SetPosition(0);
  TArticleRuzXiSerialise sansTable;
  EXPECT_THROW(sansTable.Deserialiser(lecture, TFSTout::Format()), EReadError);
}

TEST_F(RuzXiClientServeur, DetachedCopyIsNoDelegate) {
  auto classes = CreerPossede<essai::TXiClasseStockee>();
  // With the last argument set to true, the stored table does not make itself the delegate of the
  // class table. It is declared after classes, so it is destroyed before the table it points to.
  auto ruz = CreerPossede<essai::TRuzClasse>(classes.get(), false, true);
  EXPECT_FALSE(classes->GetDelegueModifications());
}

TEST(PersistanceBidon, GivesIdentsAndNamesItselfAfterTheTable) {
  auto classes = CreerPossede<essai::TXiClasseStockee>();
  // This delegate supplies Idents without a stored table behind it, which lets a table work alone.
  auto bidon = Creer<TPersistanceBidonPourIdentsAuto>(*classes);
  classes->SetDelegueModifications(bidon);
  const uint32_t numero = classes->Creer(TypeClasseStockee{0, "6e"});
  EXPECT_EQ(classes->Donnees(numero).Ident, 1u);
  EXPECT_THROW(classes->Creer(TypeClasseStockee{0, "6e"}), EExceptionCreationImpossible);
  // The refused creation did not use up an Ident, as with a real stored table.
  EXPECT_EQ(classes->DernierIdent(), 1u);
  std::string nom;
  bidon->GetNom(nom);
  EXPECT_EQ(nom, "TXiClasse_tmp");
  EXPECT_TRUE(classes->Supprimer(numero));
  // Unhooks the delegate while both objects still exist, since it was built on a reference to the
  // table.
  classes->SetDelegueModifications(nullptr);
}

}  // namespace
}  // namespace calvane
