/*
 * Checks the errors about linking class parts, first through the text they produce, then through
 * what comes back after they travel as bytes from one school base to another. The parameterised
 * cases build an error on a small base and compare its message. The other tests write an error
 * through Ecrire with the sending base as context and rebuild it through Lire with the receiving
 * base as context, so row numbers have to be translated on the way. The fixture registers the
 * error classes once, before its first test, and owns both bases and both contexts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/ErreursLienParties.h"
#include "storage/verificateurs/ErreursServicesStructure.h"

namespace calvane {
namespace {

using essai::TEcoleVerifieeEssai;

const TypeVersion kVersionErreurs{24, 0, 5, 17};

// Nom becomes the suffix of the generated test name, so it has to be unique and limited to
// letters, digits and underscores.
struct TCasMessage {
  const char* Nom;
  std::function<std::string(TBaseXiMrv&)> Lever;
  const char* Message;
};

class MessageErreurLienParties : public testing::TestWithParam<TCasMessage> {};

TEST_P(MessageErreurLienParties, EndsWithBothParts) {
  TEcoleVerifieeEssai ecole(1, 1);
  EXPECT_EQ(GetParam().Lever(*ecole.FBase), GetParam().Message);
}

// Puts off building the error until a test supplies a base, because the cases are set up before
// any base exists. The arguments are captured by value, so the vectors passed in the table below
// outlive the expression that made them.
template <class E, class... A>
std::function<std::string(TBaseXiMrv&)> Message(A... AArguments) {
  return [AArguments...](TBaseXiMrv& ABase) { return E(ABase, AArguments...).Message(); };
}

// The text ends with two part numbers even when the error was given one: the default link error
// shows 5 and 0, the same part error 4 and 4. The group and course lists do not appear in the
// text.
INSTANTIATE_TEST_SUITE_P(
    Cas, MessageErreurLienParties,
    testing::Values(
        TCasMessage{"GroupeCommun",
                    Message<EErreurLienPartiesGroupeCommun>(12u, 7u, std::vector<uint32_t>{3}),
                    "Impossible de lier des parties ayant des groupes communs (12 et 7)"},
        TCasMessage{"DefautPartie", Message<EErreurLienDefautPartie>(5u),
                    "Impossible de créer les liens par défaut pour la partie (5 et 0)"},
        TCasMessage{"MemePartie", Message<EErreurLienPartiesMemePartie>(4u),
                    "Impossible de lier une partie avec elle-même (4 et 4)"},
        TCasMessage{
            "CoursSimultanes",
            Message<EErreurLienPartiesCoursNormauxSimultanes>(2u, 9u, std::vector<uint32_t>{}),
            "Impossible de lier deux parties ayant des cours en même temps (2 et 9)"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Two copies of a school base: the receiving one holds the rows of the
// sending one under the same idents at other numbers.
class ErreursLienPartiesEntreBases : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerErreursServicesStructure();
  }

  // The row ARow of X written into the receiving base after a filler row, with
  // its ident.
  template <class X>
  uint32_t Recopier(uint32_t ANumero) {
    // The filler row takes one number in the receiving table, which pushes the copy to a different
    // number from its source. Its ident is drawn from the source base so that it differs from the
    // one being copied, since the ident is what ties the two rows together. Call it once per row.
    auto& source = FSource.Table<X>();
    auto& cible = FCible.Table<X>();
    auto ligne = source.Donnees(ANumero);
    auto bouche = cible.NouvelArticle();
    bouche.Ident = FSource.NouvelIdentBrut();
    cible.TCustomXi::Creer(&bouche);
    return cible.TCustomXi::Creer(&ligne);
  }

  std::string Ecrire(const std::exception& AException) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    // The context must be in place before writing, as it is what gives the row numbers held by the
    // error their meaning. It is detached again before the formatter goes away.
    formateur.SetContexte(TRef<IContexteSerialisation>(FRuzSource.Ruz.get()));
    EcrireException(formateur, AException);
    formateur.SetContexte(nullptr);
    return std::string(flux.Octets());
  }
  std::unique_ptr<EExceptionSerialisable> Lire(const std::string& AOctets) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // Writing leaves the position at the end, so without this rewind the formatter would find
    // nothing to read.
    flux.SetPosition(0);
    TBinaryFormatter formateur(flux);
    formateur.SetContexte(TRef<IContexteSerialisation>(FRuzCible.Ruz.get()));
    std::unique_ptr<EExceptionSerialisable> lue;
    try {
      lue = LireException(formateur);
    } catch (...) {
      // The context is detached on the failing path too, and the exception is passed on because
      // the tests of malformed bytes expect to see it.
      formateur.SetContexte(nullptr);
      throw;
    }
    formateur.SetContexte(nullptr);
    return lue;
  }

  // The declaration order matters: members are built from top to bottom, and the two contexts
  // below take references to the bases held by the first two.
  TEcoleVerifieeEssai FSource{3, 2};
  essai::TBaseXiMrvEssai FCible;
  essai::TBaseEtImageDemo FRuzSource{*FSource.FBase, kVersionErreurs};
  essai::TBaseEtImageDemo FRuzCible{*FCible.FBase, kVersionErreurs};
};

TEST_F(ErreursLienPartiesEntreBases, GroupsInCommonComeBackAsTheReceiversRows) {
  auto& parties = FSource.Table<TXiPartieDeClasse>();
  const std::vector<uint32_t> numeros = parties.ListeNumeros().Items();
  const uint32_t partie1 = numeros[1];
  const uint32_t partie2 = numeros[2];
  TypeGroupe groupe = FSource.Table<TXiGroupe>().NouvelArticle();
  groupe.Ident = FSource.NouvelIdentBrut();
  groupe.NomCALVANE = "Latin";
  const uint32_t numeroGroupe = FSource.Table<TXiGroupe>().TCustomXi::Creer(&groupe);
  const uint32_t recuPartie1 = Recopier<TXiPartieDeClasse>(partie1);
  const uint32_t recuPartie2 = Recopier<TXiPartieDeClasse>(partie2);
  const uint32_t recuGroupe = Recopier<TXiGroupe>(numeroGroupe);
  // Guards the premise of the test: with equal numbers, an untranslated reference would pass
  // unnoticed.
  ASSERT_NE(recuGroupe, numeroGroupe);

  const std::unique_ptr<EExceptionSerialisable> lue = Lire(
      Ecrire(EErreurLienPartiesGroupeCommun(*FSource.FBase, partie1, partie2, {numeroGroupe})));

  const auto* erreur = dynamic_cast<const EErreurLienPartiesGroupeCommun*>(lue.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Partie1(), recuPartie1);
  EXPECT_EQ(erreur->Partie2(), recuPartie2);
  EXPECT_EQ(erreur->GroupesGenants(), std::vector<uint32_t>{recuGroupe});
  EXPECT_EQ(erreur->TablePartie(), &FCible.Table<TXiPartieDeClasse>());
  // The text still carries the sender's numbers, while the accessors above give the receiver's.
  EXPECT_EQ(erreur->Message(), "Impossible de lier des parties ayant des groupes communs (" +
                                   std::to_string(partie1) + " et " + std::to_string(partie2) +
                                   ")");
}

TEST_F(ErreursLienPartiesEntreBases, RowsTheReceiverLacksBecomeZero) {
  // Neither the parts nor the course are copied to the receiving base. The list keeps its entry,
  // with 0 in place of the missing course, instead of becoming shorter.
  const uint32_t cours = FSource.CoursSimpleNormal(0);
  const std::unique_ptr<EExceptionSerialisable> lue =
      Lire(Ecrire(EErreurLienPartiesCoursNormauxCommuns(*FSource.FBase, 1, 2, {cours})));
  const auto* erreur = dynamic_cast<const EErreurLienPartiesCours*>(lue.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_EQ(erreur->Partie1(), 0u);
  EXPECT_EQ(erreur->CoursGenants(), std::vector<uint32_t>{0});
}

TEST_F(ErreursLienPartiesEntreBases, AnEmptyCourseListTravelsAsACountOfZero) {
  const std::string octets =
      Ecrire(EErreurLienPartiesCoursSubstitutsCommuns(*FSource.FBase, 1, 2, {}));
  // The explicit length of 12 keeps the zero bytes inside the literal: four bytes for the name
  // length 8, lowest byte first, then the eight letters. Four zero bytes for the count follow, 16
  // in all.
  const std::string fin = std::string("\x08\x00\x00\x00TXiCours", 12) + std::string(4, '\0');
  EXPECT_EQ(octets.substr(octets.size() - fin.size()), fin);
  const std::unique_ptr<EExceptionSerialisable> lue = Lire(octets);
  const auto* erreur = dynamic_cast<const EErreurLienPartiesCours*>(lue.get());
  ASSERT_NE(erreur, nullptr);
  EXPECT_TRUE(erreur->CoursGenants().empty());
}

TEST_F(ErreursLienPartiesEntreBases, ACountBeyondTheBytesLeftIsRefusedBeforeAllocating) {
  std::string octets = Ecrire(EErreurLienPartiesCoursNormauxCommuns(*FSource.FBase, 1, 2, {}));
  // The count is the last four bytes.
  octets.replace(octets.size() - 4, 4, std::string("\xff\xff\xff\x7f", 4));
  // Lowest byte first, these bytes read as 2147483647, the largest signed 32-bit value, with no
  // entry behind it.
  EXPECT_THROW(Lire(octets), Exception);
  // All bits set read as -1 when signed and 4294967295 when unsigned, so a negative count has to
  // be refused as well.
  octets.replace(octets.size() - 4, 4, std::string("\xff\xff\xff\xff", 4));
  EXPECT_THROW(Lire(octets), Exception);
}

TEST_F(ErreursLienPartiesEntreBases, APlainRefusalComesBackAsItsClass) {
  const std::unique_ptr<EExceptionSerialisable> lue =
      Lire(Ecrire(EErreurSuppressionPartiesSystem("Suppression d'une partie d'une partition non "
                                                  "modifiable")));
  // The cast succeeds only if the reader rebuilt the concrete class, not just some error with the
  // same text.
  ASSERT_NE(dynamic_cast<const EErreurSuppressionPartiesSystem*>(lue.get()), nullptr);
  EXPECT_EQ(lue->Message(), "Suppression d'une partie d'une partition non modifiable");
}

}  // namespace
}  // namespace calvane
