/*
 * Drives nested transactions on a command-writing base through a subclass that keeps written
 * commands and journal lines in strings instead of a file. Commands are queued on a transaction
 * level, move to the enclosing level when it commits, and reach EcrireCommandesFichier when the
 * outermost level commits. CommitCommandes is also called directly, to exercise failures, retries
 * and forced writes. The fixture turns command writing on and logs transaction events as
 * level:code, where 0 is a start, 1 a commit and 2 a rollback.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/RuzException.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/RuzBaseTrans.h"
#include "foundation/tests/base/BaseEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"

namespace calvane {
namespace {

using TCommandes = std::vector<TypeCommandeSerialisee>;

// The single byte in Flux serves as the command's identity in the expected strings.
TypeCommandeSerialisee Commande(uint8_t AOctet) {
  return {{AOctet}, {}};
}

std::string TexteCommandes(const TCommandes& ACommandes) {
  std::string texte;
  // std::to_string promotes the byte to int, so Commande(7) gives "7;" and not a control
  // character. at(0) raises if a command has an empty Flux.
  for (const auto& c : ACommandes) texte += std::to_string(c.Flux.at(0)) + ";";
  return texte;
}

// Records what reaches the file and the journal; the file fails as asked.
class TRuzBaseTransEssai : public TRuzBaseTrans {
  CALVANE_CLASSE(TRuzBaseTransEssai, TRuzBaseTrans)

 public:
  // The first argument is the base mode. Mode 0 matters here: a base of another mode reports a
  // simulation even with no transaction open, as the parameter tests check with mode 3.
  TRuzBaseTransEssai() : TRuzBaseTrans(0, Creer<essai::TListeFormatsEssai>(), TypeVersion{1}) {}

  std::string Ecrites, Journal;
  int32_t Echecs = 0;  // the next writes that fail
  // This flag and EchecCommande stay set until the test clears them, whereas Echecs counts down by
  // one at each failure.
  bool EchecInattendu = false;
  bool EchecCommande = false;
  int32_t Reconnexions = 0;

 protected:
  // The tests are made in this order, so EchecInattendu hides the other two settings. Text is
  // appended after them, so Ecrites holds just what successful calls received and a retried write
  // appears once.
  void EcrireCommandesFichier(const TCommandes& ACommandes) override {
    // EListError is neither of the two write exceptions below, which makes it the failure that
    // CommitCommandes does not expect.
    if (EchecInattendu) throw EListError("inattendu");
    if (EchecCommande) throw EExceptionEcritureCommande(Creer<TErreur>("bloc tronqué"));
    if (Echecs > 0) {
      --Echecs;
      throw EExceptionEcritureFichier(Creer<TErreur>("disque plein"));
    }
    Ecrites += TexteCommandes(ACommandes);
  }
  void Reconnecter() override { ++Reconnexions; }
  void JournaliserErreur(const std::string& AMessage, const std::string& ATitre) override {
    Journal += ATitre + ":" + AMessage + ";";
  }
};

// Records each broadcast of committed commands.
class TNotificateurEssai : public TObjetInterfacable, public virtual INotificateurCommandes {
  CALVANE_CLASSE(TNotificateurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificateurCommandes)

 public:
  // The bar closes one call: "1;2;|" is a single broadcast of two commands, while two broadcasts
  // would give "1;|2;|".
  void DiffuserCommandes(const TCommandes& ACommandes) override {
    Diffusions += TexteCommandes(ACommandes) + "|";
  }
  std::string Diffusions;
};

// Logs how its transaction ended. The log is a reference to a string owned by the test, so that
// string must still exist when the transaction commits or rolls back.
class TInfosTrace : public TInfosTransactionSupplementaire {
 public:
  TInfosTrace(std::string ANom, std::string& ATrace)
      : TInfosTransactionSupplementaire(std::move(ANom)), FTrace(ATrace) {}
  void Rollback(bool AEtaitSimulation) override {
    FTrace += FNom + (AEtaitSimulation ? ":rollback-simulation;" : ":rollback;");
  }
  void Commit() override { FTrace += FNom + ":commit;"; }
  std::string& FTrace;
};

class RuzBaseTrans : public testing::Test {
 protected:
  // gtest runs this before it constructs the first fixture, so storage is registered by the time
  // the member initialiser below creates FBase.
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    FBase->SetEcritureCommandes(true);
    FBase->AbonnerTransactions([this](ITransactionBase& ATransaction, TypeEvenementTransaction A) {
      FEvenements += std::to_string(ATransaction.GetNiveau()) + ":" +
                     std::to_string(static_cast<int>(A)) + ";";
    });
  }
  // Opens a level inside the current one, or level 1 if none is open. The base hands back the
  // general interface, so the reference is converted to the one that accepts commands and attached
  // objects.
  TRef<ITransactionRuzBase> Debuter(bool ASimulation = false) {
    TRef<ITransactionBase> transaction;
    FBase->CreerTransaction(ASimulation, transaction);
    return Interroger<ITransactionRuzBase>(transaction);
  }
  // Gives an empty reference when no transaction is open, which the tests use as proof that the
  // last level has closed.
  TRef<ITransactionBase> Courante() {
    TRef<ITransactionBase> courante;
    FBase->GetTransactionCourante(courante);
    return courante;
  }

  std::unique_ptr<TRuzBaseTransEssai> FBase = CreerPossede<TRuzBaseTransEssai>();
  std::string FEvenements;
};

TEST_F(RuzBaseTrans, ChildCommitMovesCommandsUpAndParentRollbackDropsThem) {
  auto externe = Debuter();
  auto interne = Debuter();
  EXPECT_EQ(externe->GetNiveau(), 1);
  EXPECT_EQ(interne->GetNiveau(), 2);
  interne->AjouterCommandes({Commande(1), Commande(2)});
  interne->Commit();
  // The cast brings both sides to the same interface type, so that the comparison is between
  // addresses of the same subobject.
  EXPECT_EQ(Courante().get(), static_cast<ITransactionBase*>(externe.get()));
  // Committing the inner level wrote nothing: its two commands now sit in the parent, still in
  // order. The reference form of dynamic_cast raises if the object is of another class.
  EXPECT_EQ(TexteCommandes(dynamic_cast<TRuzTransaction&>(*externe).GetCommandes()), "1;2;");
  externe->Rollback();
  EXPECT_FALSE(Courante());
  EXPECT_EQ(FBase->Ecrites, "");
  // Read as level 1 starts, level 2 starts, level 2 commits, level 1 rolls back.
  EXPECT_EQ(FEvenements, "1:0;2:0;2:1;1:2;");
}

TEST_F(RuzBaseTrans, OutermostCommitWritesTheCommandsOnceInOrder) {
  auto externe = Debuter();
  externe->AjouterCommandes({Commande(1)});
  auto interne = Debuter();
  interne->AjouterCommandes({Commande(2)});
  interne->Commit();
  // Added after the child's commit, so it must land behind the child's command: the parent's list
  // grows 1, then 1;2, then 1;2;3.
  externe->AjouterCommandes({Commande(3)});
  externe->Commit();
  EXPECT_EQ(FBase->Ecrites, "1;2;3;");
  EXPECT_FALSE(FBase->EnTransaction());
}

// Uses three levels so that the effect can be bounded: ending level 2 while level 3 is current
// closes both and raises, but level 1 must survive as the current transaction.
TEST_F(RuzBaseTrans, EndingAnOuterLevelWhileAnInnerIsCurrentRollsBothBackAndRaises) {
  auto precedente = Debuter();
  auto externe = Debuter();
  externe->AjouterCommandes({Commande(1)});
  auto interne = Debuter();
  interne->AjouterCommandes({Commande(2)});
  std::string trace;
  TypeTableauInfosTransaction infos;
  infos.push_back(std::make_unique<TInfosTrace>("interne", trace));
  interne->AjouterInfosSupplementaires(std::move(infos));
  // The first pass ends the outer level by rollback and the second by commit. Both must give the
  // same exception, so a commit out of order does not save anything.
  for (bool commit : {false, true}) {
    SCOPED_TRACE(commit);
    // The first pass closed levels 2 and 3, so the second needs new ones. They carry no commands
    // and no attached object.
    if (commit) {
      externe = Debuter();
      interne = Debuter();
    }
    try {
      commit ? externe->Commit() : externe->Rollback();
      FAIL() << "aucune exception";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "GestionOubliFinTransaction");
    }
    EXPECT_EQ(Courante().get(), static_cast<ITransactionBase*>(precedente.get()));
  }
  // The object was attached in the first pass only, hence a single entry. It was told of a
  // rollback although the call was made on the level above its own.
  EXPECT_EQ(trace, "interne:rollback;");
  precedente->Commit();
  // Level 1 had no commands of its own, so an empty result shows that commands 1 and 2 went with
  // their levels and did not move up.
  EXPECT_EQ(FBase->Ecrites, "");
}

TEST_F(RuzBaseTrans, EndingALevelTwiceRaisesAndLeavesTheEnclosingLevelOpen) {
  auto externe = Debuter();
  externe->AjouterCommandes({Commande(1)});
  auto interne = Debuter();
  interne->Commit();
  // A transaction already ended must not act on whichever level is current now. If this second
  // call reached the parent, command 1 would be written or dropped too early.
  EXPECT_THROW(interne->Commit(), Exception);
  EXPECT_THROW(interne->Rollback(), Exception);
  EXPECT_EQ(Courante().get(), static_cast<ITransactionBase*>(externe.get()));
  externe->Commit();
  EXPECT_EQ(FBase->Ecrites, "1;");
}

TEST_F(RuzBaseTrans, AttachedObjectsAreFoundByExactNameAndToldOfTheEnd) {
  auto transaction = Debuter(true);
  std::string trace;
  TypeTableauInfosTransaction infos;
  infos.push_back(std::make_unique<TInfosTrace>("a", trace));
  infos.push_back(std::make_unique<TInfosTrace>("b", trace));
  transaction->AjouterInfosSupplementaires(std::move(infos));
  // The lookup is case-sensitive, and an unknown name gives null instead of raising.
  EXPECT_NE(transaction->GetInfosSupplementaires("b"), nullptr);
  EXPECT_EQ(transaction->GetInfosSupplementaires("B"), nullptr);
  EXPECT_EQ(transaction->GetInfosSupplementaires("c"), nullptr);
  EXPECT_TRUE(FBase->EstEnSimulation());
  EXPECT_TRUE(FBase->EnModeLocal());
  // A child of a simulation simulates too.
  auto enfant = Debuter(false);
  EXPECT_TRUE(enfant->EstSimulation());
  enfant->Commit();
  transaction->Rollback();
  // The objects belong to the parent, so the child's commit adds no entry. They are told in the
  // order they were attached, with the flag saying that the transaction was a simulation.
  EXPECT_EQ(trace, "a:rollback-simulation;b:rollback-simulation;");
  EXPECT_FALSE(FBase->EnModeLocal());
}

// Covers the outcomes of a failed write. The second argument of CommitCommandes allows one retry
// after reconnecting, and the third forces the write on a base that does not write its commands.
TEST_F(RuzBaseTrans, WriteFailureIsJournalledAndRetriedOnceAfterReconnecting) {
  // The first attempt fails and brings the counter to 0, so the attempt after the reconnection
  // succeeds.
  FBase->Echecs = 1;
  FBase->CommitCommandes({Commande(7)}, true, false);
  EXPECT_EQ(FBase->Reconnexions, 1);
  EXPECT_EQ(FBase->Ecrites, "7;");
  EXPECT_NE(FBase->Journal.find("Erreur écriture article mode client/serveur:"), std::string::npos);

  // Two failures use up both the first attempt and the retry, and the exception then asks for a
  // server stop.
  FBase->Echecs = 2;
  try {
    FBase->CommitCommandes({Commande(8)}, true, false);
    FAIL() << "aucune exception";
  } catch (const std::exception& e) {
    EXPECT_TRUE(EstArretServeurNecessaire(e));
    EXPECT_STREQ(e.what(), "TentativeReconnexion en échec");
  }
  // With no retry allowed, the write exception reaches the caller in its own type, without being
  // turned into a server stop.
  FBase->Echecs = 1;
  EXPECT_THROW(FBase->CommitCommandes({Commande(9)}, false, false), EExceptionEcritureFichier);
  FBase->EchecInattendu = true;
  try {
    FBase->CommitCommandes({Commande(9)}, false, false);
    FAIL() << "aucune exception";
  } catch (const std::exception& e) {
    EXPECT_TRUE(EstArretServeurNecessaire(e));
    EXPECT_STREQ(e.what(), "Exception inattendue sur CommitCommandes");
  }
  // A command block that could not be appended stops the server, even when a
  // retry was allowed: the file may end in a partial block.
  FBase->EchecInattendu = false;
  FBase->EchecCommande = true;
  // Earlier cases have already added to the journal and the reconnection count, so this case is
  // compared with their values just before it.
  const std::string journalAvant = FBase->Journal;
  const int32_t reconnexionsAvant = FBase->Reconnexions;
  try {
    FBase->CommitCommandes({Commande(10)}, true, false);
    FAIL() << "aucune exception";
  } catch (const std::exception& e) {
    EXPECT_TRUE(EstArretServeurNecessaire(e));
    EXPECT_STREQ(e.what(), "EExceptionEcritureCommande");
  }
  EXPECT_EQ(FBase->Reconnexions, reconnexionsAvant);
  EXPECT_EQ(FBase->Journal, journalAvant);
  // Nothing to write: nothing is tried.
  EXPECT_NO_THROW(FBase->CommitCommandes({}, false, true));
}

TEST_F(RuzBaseTrans, CommittedCommandsAreBroadcastOnceAndRolledBackOnesNever) {
  auto notificateur = Creer<TNotificateurEssai>();
  FBase->SetNotificateur(notificateur);
  // A child's commands travel with its parent's commit: one broadcast.
  auto externe = Debuter();
  externe->AjouterCommandes({Commande(1)});
  auto interne = Debuter();
  interne->AjouterCommandes({Commande(2)});
  interne->Commit();
  EXPECT_EQ(notificateur->Diffusions, "");
  externe->Commit();
  EXPECT_EQ(notificateur->Diffusions, "1;2;|");
  // Rolled back at either level: nothing of that level.
  externe = Debuter();
  interne = Debuter();
  interne->AjouterCommandes({Commande(3)});
  // Command 3 moves to the parent here and is lost with the parent's rollback, so a committed
  // child is still not final.
  interne->Commit();
  externe->Rollback();
  externe = Debuter();
  externe->AjouterCommandes({Commande(4)});
  interne = Debuter();
  interne->AjouterCommandes({Commande(5)});
  interne->Rollback();
  externe->Commit();
  // Command 4 went out alone because 5 was dropped with its own level, and 3 appears in neither
  // list.
  EXPECT_EQ(notificateur->Diffusions, "1;2;|4;|");
  // Written at the second attempt: broadcast once.
  FBase->Echecs = 1;
  FBase->CommitCommandes({Commande(6)}, true, false);
  EXPECT_EQ(FBase->Ecrites, "1;2;4;6;");
  EXPECT_EQ(notificateur->Diffusions, "1;2;|4;|6;|");
  // Not written: not broadcast.
  FBase->Echecs = 1;
  EXPECT_THROW(FBase->CommitCommandes({Commande(7)}, false, false), EExceptionEcritureFichier);
  // A base that does not write its commands broadcasts none, even forced to write them.
  FBase->SetEcritureCommandes(false);
  // The force flag gets command 8 into the file, but broadcasting follows the base's own setting,
  // so the two lists differ from here on.
  FBase->CommitCommandes({Commande(8)}, false, true);
  EXPECT_EQ(FBase->Ecrites, "1;2;4;6;8;");
  EXPECT_EQ(notificateur->Diffusions, "1;2;|4;|6;|");
}

// The base does not write commands by default here, so the retry must carry the force flag over.
// Without it, the second attempt would skip the write and leave Ecrites empty.
TEST_F(RuzBaseTrans, AForcedWriteThatFailsIsForcedAgainAfterReconnecting) {
  FBase->SetEcritureCommandes(false);
  FBase->Echecs = 1;
  FBase->CommitCommandes({Commande(7)}, true, true);
  EXPECT_EQ(FBase->Reconnexions, 1);
  EXPECT_EQ(FBase->Ecrites, "7;");
}

// Links a table base to the command base and checks that their transactions open and close
// together. While one is open the table base uses the local services, and it returns to the client
// list at the end.
TEST_F(RuzBaseTrans, ClientBaseTransactionsAreSimulationsAndTheTableTransactionFollows) {
  auto baseXi = CreerBaseXi<essai::TBaseEssai>();
  TListeProxiesServicesInvocables client, locale;
  FBase->SetBaseXi(baseXi.get());
  FBase->SetListesServices(&client, &locale);
  TSetupBaseXi::SetServices(*baseXi, &client);
  std::string avertissements;
  FBase->SetAvertissement([&](const std::string& ATexte) { avertissements += ATexte; });

  TRef<ITransactionBase> transaction;
  baseXi->CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  // The caller asked for a real transaction, but on a client base it becomes a simulation. The
  // warning about this stays silent until the option is switched on further down.
  EXPECT_TRUE(transaction->EstSimulation());
  EXPECT_TRUE(baseXi->EstEnSimulation());
  EXPECT_EQ(baseXi->Services(), &locale);
  EXPECT_EQ(avertissements, "");
  baseXi->FA->Creer(essai::TypeArticleA{0, "x"});
  transaction->Rollback();
  EXPECT_EQ(baseXi->FA->NombreArticles(), 0u);
  EXPECT_EQ(baseXi->Services(), &client);

  OptionsLibrairies().netbase.boitechecktransactionclient = true;
  baseXi->CreerTransaction(false, transaction);
  // The options are shared by the whole process, so this one is restored as soon as the call it
  // affects is over.
  OptionsLibrairies().netbase.boitechecktransactionclient = false;
  EXPECT_EQ(avertissements, "Il faut toujours créer des transactions en simulation côté client");
  baseXi->FA->Creer(essai::TypeArticleA{0, "y"});
  transaction->Commit();
  // Simulation does not undo table changes by itself: the commit keeps the article, whereas the
  // rollback above removed it.
  EXPECT_EQ(baseXi->FA->NombreArticles(), 1u);
  // baseXi is a local and is destroyed before the fixture's FBase, so the link is cut while both
  // still exist.
  FBase->SetBaseXi(nullptr);
}

TEST_F(RuzBaseTrans, EndOfTreatmentRollsBackEveryOpenLevel) {
  auto externe = Debuter();
  auto interne = Debuter();
  interne->AjouterCommandes({Commande(1)});
  // Closes both levels in one call, and the queued command is discarded instead of written.
  FBase->TerminerTraitement();
  EXPECT_FALSE(FBase->EnTransaction());
  EXPECT_EQ(FBase->Ecrites, "");
}

TEST_F(RuzBaseTrans, TransactionEventsReachTheSubscribersOfTheInvokerManager) {
  std::string trace;
  struct TAbonne {
    std::string& Trace;
    void Evenement(ITransactionBase& ATransaction, TypeEvenementTransaction AEvenement) {
      Trace += std::to_string(ATransaction.GetNiveau()) + ":" +
               std::to_string(static_cast<int>(AEvenement)) + ";";
    }
  } abonne{trace};
  auto invocateur = FBase->Invocateurs().InvocateurDeMethode<TEvenementTransaction>();
  // Kept in a variable because the same value is needed to unsubscribe.
  const auto methode = TPtrMethode<TEvenementTransaction>::De<&TAbonne::Evenement>(&abonne);
  invocateur->Abonner(methode);
  auto externe = Debuter();
  auto interne = Debuter();
  interne->Rollback();
  externe->Commit();
  // The subscriber and its string are locals of this test, so they are withdrawn before they go
  // out of scope while FBase lives on.
  invocateur->Desabonner(methode);
  EXPECT_EQ(trace, "1:0;2:0;2:2;1:1;");
  // Both subscription routes must deliver the same events in the same order.
  EXPECT_EQ(trace, FEvenements);
}

}  // namespace
}  // namespace calvane
