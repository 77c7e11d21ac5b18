/*
 * Tests the resources and contact settings services against real blocks, with a recorder behind
 * the blocks that lists the modifications they save. The resources tests call an operation, then
 * read the setting from the block and count what was recorded. The contact tests follow a change
 * of telephone prefix, which may also update stored numbers through a callback inside a
 * transaction, and check the outcome on success and on failure. The last test pins the GUID and
 * method count of three service tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/NotifieurCSDateDEffet.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/ServiceParametresContact.h"
#include "schooldata/parametres/ServiceParametresRessources.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using ServicesParametresRessourcesContact = essai::BlocsEssai;

// Each operation reaches its own setting, with the operations' value-first arguments put in
// the block's selector-first order.
TEST_F(ServicesParametresRessourcesContact, EachNamingOperationReachesItsSetting) {
  auto& bloc = Bloc<TParametresRessources>();
  const auto service = Creer<TServiceParametresRessources>(bloc);
  // One operation to try: Appel calls it through the service, and Lu reads the block and tells
  // whether the new value is there. The table can thus hold operations with different argument
  // types.
  struct TypeCas {
    const char* Nom;
    std::function<void(IServiceParametresRessources&)> Appel;
    std::function<bool(const TParametresRessources&)> Lu;
  };
  // Each value must differ from what the block holds at the start, since the loop first requires
  // Lu to be false. A new case that reuses a default value fails there instead of passing without
  // testing anything.
  const TypeCas cas[] = {
      {"PrefixerPartieAvecClasse", [](auto& S) { S.ModifierPrefixerPartieAvecClasse(false); },
       [](const auto& B) { return !B.GetPrefixerPartieAvecClasse(); }},
      {"PrefixerPartieAvecMatiere", [](auto& S) { S.ModifierPrefixerPartieAvecMatiere(false); },
       [](const auto& B) { return !B.GetPrefixerPartieAvecMatiere(); }},
      {"PrefixePartieStd", [](auto& S) { S.ModifierPrefixePartieStd("Grp"); },
       [](const auto& B) { return B.GetPrefixePartieStd() == "Grp"; }},
      {"NomPartiePredefini", [](auto& S) { S.ModifierNomPartiePredefini("Tiers B", partie2Tiers); },
       [](const auto& B) {
         // Also reads a neighbouring entry, to show that the name went to the part selected and
         // not to the whole series.
         return B.GetNomPartiePredefini(partie2Tiers) == "Tiers B" &&
                B.GetNomPartiePredefini(partie1Tiers) != "Tiers B";
       }},
      {"NomPartitionPredefini",
       [](auto& S) { S.ModifierNomPartitionPredefini("Mixte", partitionGarconsFilles); },
       [](const auto& B) { return B.GetNomPartitionPredefini(partitionGarconsFilles) == "Mixte"; }},
      {"PrefixerPartiesDblAvecClasse",
       [](auto& S) { S.ModifierPrefixerPartiesDblAvecClasse(false); },
       [](const auto& B) { return !B.GetPrefixerPartiesDblAvecClasse(); }},
      {"SuffixePartiesDbl", [](auto& S) { S.ModifierSuffixePartiesDbl("-d"); },
       [](const auto& B) { return B.GetSuffixePartiesDbl() == "-d"; }},
      {"PaternNomGroupe", [](auto& S) { S.ModifierPaternNomGroupe(eongNumParClasse, 3); },
       [](const auto& B) {
         // Rank 3 is the last of the four patterns and rank 0 the first; only the one asked for
         // may change.
         return B.GetPaternNomGroupe(3) == eongNumParClasse &&
                B.GetPaternNomGroupe(0) != eongNumParClasse;
       }},
      {"SuffixeNomGroupe", [](auto& S) { S.ModifierSuffixeNomGroupe("_g"); },
       [](const auto& B) { return B.GetSuffixeNomGroupe() == "_g"; }},
      {"ValeurQuotiteProfesseurParDefaut",
       [](auto& S) { S.ModifierValeurQuotiteProfesseurParDefaut(18.5); },
       [](const auto& B) { return B.GetValeurQuotiteProfesseurParDefaut() == 18.5; }},
  };
  for (const TypeCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The block and its recorder are shared by the whole loop, so the record is emptied before
    // each case. Otherwise the second case would count two modifications and not one.
    Oublier();
    EXPECT_FALSE(c.Lu(bloc));
    c.Appel(*service);
    EXPECT_TRUE(c.Lu(bloc));
    // One operation saves exactly one setting; two records here would mean that it also touched
    // another.
    EXPECT_EQ(FPersistance->FModifications.size(), 1u);
  }
}

// A rank past the four patterns writes nothing anywhere.
TEST_F(ServicesParametresRessourcesContact, ARankPastTheFourPatternsIsRefused) {
  auto& bloc = Bloc<TParametresRessources>();
  const auto service = Creer<TServiceParametresRessources>(bloc);
  // Drops whatever was recorded so far, so that the empty list below speaks for the refused call
  // alone.
  Oublier();
  EXPECT_THROW(service->ModifierPaternNomGroupe(eongVide, 4), ERangeError);
  EXPECT_TRUE(FPersistance->FModifications.empty());
}

// Adds to the shared fixture what the contact service needs: a source of transactions and a known
// starting prefix, "33", that the tests can recognise as the old value.
class ServicesParametresContact : public essai::BlocsEssai {
 protected:
  // The inherited set-up comes first, since the rest builds on it. Oublier comes last, so that
  // writing the starting prefix does not count among the modifications of the test.
  void SetUp() override {
    essai::BlocsEssai::SetUp();
    // The service opens its transactions on the base, which the blocks save themselves into.
    TSetupBaseXi::SetBaseTrans(*FBase, FBaseTrans);
    Bloc<TParametresContact>().SetIndicatifTelephonique("33");
    Oublier();
  }
  // Builds a service around the fixture's block, with the given callback for updating the numbers
  // and a transaction helper on the fixture's base. The callback is moved into the service; what
  // it captures by reference must outlive the service.
  TRef<TServiceParametresContact> Service(TypeMettreAJourIndicatifs AMettreAJour) {
    return Creer<TServiceParametresContact>(Bloc<TParametresContact>(), std::move(AMettreAJour),
                                            TTransactionParametres(FBase.get()));
  }
};

// The numbers are updated from the prefix held before the change, and only when asked.
TEST_F(ServicesParametresContact, TheNumbersFollowFromTheOldPrefixOnlyWhenAsked) {
  std::vector<std::pair<std::string, std::string>> appels;
  const auto service = Service([&](const std::string& AAncien, const std::string& ANouvel) {
    appels.emplace_back(AAncien, ANouvel);
  });
  // The prefix goes from "33" to "262" without the callback being run, as the second argument is
  // false.
  service->ModifierIndicatifTelephonique("262", false);
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(Bloc<TParametresContact>().GetIndicatifTelephonique(), "262");
  service->ModifierIndicatifTelephonique("590", true);
  ASSERT_EQ(appels.size(), 1u);
  // The old value reported is "262", set by the previous call, and not the "33" of the set-up: the
  // service reads the block at the time of the call, before it writes "590".
  EXPECT_EQ(appels[0], (std::pair<std::string, std::string>("262", "590")));
  EXPECT_EQ(Bloc<TParametresContact>().GetIndicatifTelephonique(), "590");
  // No transaction may remain current once the operation has returned.
  EXPECT_EQ(FBaseTrans->FCourante, nullptr);
}

// A failed update of the numbers leaves the prefix as it was, even once the block was set
// inside the transaction.
TEST_F(ServicesParametresContact, AFailedUpdateOfTheNumbersKeepsThePrefix) {
  auto& bloc = Bloc<TParametresContact>();
  // The callback writes "0" to the block and then throws, so there is a change made inside the
  // transaction that has to be undone.
  const auto service = Service([&](const std::string&, const std::string&) {
    bloc.SetIndicatifTelephonique("0");
    throw EArgumentInvalide("numéro non modifiable");
  });
  EXPECT_THROW(service->ModifierIndicatifTelephonique("262", true), EArgumentInvalide);
  // Neither the "262" asked for nor the "0" written by the callback may remain.
  EXPECT_EQ(bloc.GetIndicatifTelephonique(), "33");
  EXPECT_EQ(FBaseTrans->FCourante, nullptr);
}

// The counts include the three entries ahead of a service's own operations: the resources service
// has the ten operations tried above, hence 13, and the contact service has one, hence 4.
TEST(ServicesParametresRessourcesContactTables, GuidsAndMethodCounts) {
  struct TypeCasTable {
    const TTableServiceInvocable& Table;
    const char* Guid;
    size_t Methodes;
  };
  const TypeCasTable cas[] = {
      {IServiceParametresRessources::Table(), "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}", 13},
      {IServiceParametresContact::Table(), "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}", 4},
      {INotifieurCSDateDEffet::Table(), "{482788CD-6FE2-4BBC-BB84-417D618F142F}", 4},
  };
  for (const TypeCasTable& c : cas) {
    SCOPED_TRACE(c.Guid);
    EXPECT_EQ(c.Table.Guid, TGUID::Depuis(c.Guid));
    EXPECT_EQ(c.Table.Methodes.size(), c.Methodes);
  }
}

}  // namespace
}  // namespace calvane
