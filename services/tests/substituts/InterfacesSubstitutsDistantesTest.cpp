// The history interface travels on the wire: its slots against the committed list, and its
// course and cancellation numbers as the Idents of the base's stored rows.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/xi/CustomXi.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// Both interface tables are described in a single call because the committed text covers the two
// interfaces together. A change in either one that shows in the description has to be matched in
// substituts/InterfacesSubstituts.txt, otherwise the comparison fails.
TEST(InterfacesSubstituts, SlotsMatchTheCommittedList) {
  EXPECT_EQ(essai::DecrireSlots(
                {&IServiceCoursHistoriqueDirect::Table(), &IServiceSubstitutDirect::Table()}),
            essai::ListeSlotsCommise("substituts/InterfacesSubstituts.txt"));
}

// Holds one base, the stored image over it and a service list containing the history service,
// which the tests reach through the generic proxy as a remote caller's side would describe it.
// FImage is initialised from *FEssai.FBase, so FEssai has to stay declared before it.
class InterfacesSubstitutsDistantes : public testing::Test {
 protected:
  InterfacesSubstitutsDistantes() {
    EnregistrerSerialisateursNumeroArticle();
    TServiceInvocable::CreerService<TServiceCoursHistoriqueDirect>(FListe, *FImage.Ruz,
                                                                   *FEssai.FBase);
  }
  // Empties the list while the base and the image are still alive, since the service was created
  // with references to both.
  ~InterfacesSubstitutsDistantes() override { FListe.Vider(); }

  // Finds the number serialiser of one parameter by method name and parameter name. nullptr covers
  // three cases: the proxy is not the generic one, the method name is unknown, or the parameter's
  // serialiser is of another class. A test that expects nullptr therefore depends on the names
  // being spelled exactly as the interface describes them.
  TSerialisateurNumeroArticle* Serialisateur(const char* AMethode, const char* AParametre) {
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
        FListe.GetProxy(IServiceCoursHistoriqueDirect::IID).get());
    if (!proxy) return nullptr;
    TInfoMethodeServiceInvocable* methode =
        proxy->GetInfoServiceInvocable()->GetInfoMethodeDeNom(AMethode);
    if (!methode) return nullptr;
    return dynamic_cast<TSerialisateurNumeroArticle*>(
        methode->GetSerialisateurParametre(AParametre).get());
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
};

TEST_F(InterfacesSubstitutsDistantes, CourseAndCancellationNumbersTravelAsRowsOfTheStoredTables) {
  const TXiClientServeur_* cours = &FEssai.Table<TXiCours>();
  const TXiClientServeur_* annulations = &FEssai.Table<TXiAnnulationCours>();
  // "Result.Elements" names the numbers inside the list Historiser answers, while plain "Result"
  // is the single number AnnulerPourHistorique answers. That last one is a row of the
  // cancellations table, not of the courses, which is why the expected table is part of each case.
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } cas[] = {{"Historiser", "ANumeroCoursModele", cours},
             {"Historiser", "Result.Elements", cours},
             {"Supprimer", "ANumeroCoursHisto", cours},
             {"Supprimer", "ANumeroDeposant", cours},
             {"AnnulerPourHistorique", "ANumeroCoursNormal", cours},
             {"AnnulerPourHistorique", "Result", annulations},
             {"RendreHistorique", "ANumeroCoursNormal", cours}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    TSerialisateurNumeroArticle* numero = Serialisateur(c.Methode, c.Parametre);
    ASSERT_NE(numero, nullptr);
    // Compared by address: the serialiser has to refer to the table object of this very base, not
    // merely to a table of the same type.
    EXPECT_EQ(numero->Table(), c.Table);
  }
  // Weeks and flags are plain values.
  EXPECT_EQ(Serialisateur("Historiser", "ADomaineEffet"), nullptr);
  EXPECT_EQ(Serialisateur("Supprimer", "AConserverAnnulation"), nullptr);
}

// Follows one number both ways. The row number is turned into the row's Ident (900) when written,
// and 900 is turned back into the row number when read, so the two ends need not number their rows
// alike.
TEST_F(InterfacesSubstitutsDistantes, ACourseNumberGoesAsItsIdentAndComesBackAsTheSameRow) {
  // A course whose Ident, as a copy of the base may give it, is not its number here.
  TypeCours ligne = FEssai.Table<TXiCours>().Donnees(FEssai.NouveauCours(2, {}));
  ligne.Ident = 900;
  // The qualified call runs TCustomXi's own Creer instead of the one TXiCours offers, handing it
  // the raw row. The next check confirms that the Ident chosen above was kept.
  const uint32_t cours = FEssai.Table<TXiCours>().TCustomXi::Creer(&ligne);
  ASSERT_EQ(FEssai.Table<TXiCours>().Donnees(cours).Ident, 900u);
  // If the new row happened to get number 900, the rest of the test could not tell a number from
  // an Ident.
  ASSERT_NE(cours, 900u);
  const uint32_t ident = 900;
  TSerialisateurNumeroArticle* serialisateur = Serialisateur("Historiser", "ANumeroCoursModele");
  ASSERT_NE(serialisateur, nullptr);

  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  serialisateur->EcrireValeur(&cours, ecriture, false);
  const Octets octets = Contenu(flux);
  // Four bytes and nothing else: the value goes out with no length or kind before it.
  ASSERT_EQ(octets.size(), sizeof(uint32_t));
  uint32_t ecrit = 0;
  std::memcpy(&ecrit, octets.data(), sizeof(ecrit));
  EXPECT_EQ(ecrit, ident);

  // A second stream over the written bytes, so that reading begins at their start.
  TMemoryStream lecture(Vue(octets));
  TBinaryFormatter formateur(lecture);
  uint32_t lu = 0;
  serialisateur->LireValeur(&lu, formateur, false);
  EXPECT_EQ(lu, cours);
}

TEST_F(InterfacesSubstitutsDistantes, TheSubstituteServicesRowNumbersTravelAsRowsOfTheirTables) {
  TListeProxiesServicesInvocables liste;
  TServiceInvocable::CreerService<TServiceSubstitutDirect>(liste, *FImage.Ruz, *FEssai.FBase);
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      liste.GetProxy(IServiceSubstitutDirect::IID).get());
  ASSERT_NE(proxy, nullptr) << "described for remote callers";
  // Answers the reference itself rather than a cast pointer, because the checks below cast it to
  // two different serialiser classes. An unknown method name gives an empty reference, which then
  // fails the cast.
  const auto serialisateur = [&](const char* AMethode, const char* AParametre) {
    TInfoMethodeServiceInvocable* methode =
        proxy->GetInfoServiceInvocable()->GetInfoMethodeDeNom(AMethode);
    return methode ? methode->GetSerialisateurParametre(AParametre) : nullptr;
  };
  const TXiClientServeur_* cours = &FEssai.Table<TXiCours>();
  const struct {
    const char* Methode;
    const char* Parametre;
  } numerosCours[] = {{"CreerSubstitutPlace", "ANoCoursNormal"},
                      {"CreerSubstitutPlace", "Result"},
                      {"PoserModeleSubstitutTmp", "ANoCoursRef"},
                      {"PoserModeleSubstitutTmp", "Result"},
                      {"EnleverDomaineSubstitut", "ADeposePar"},
                      {"RemplacerRessource", "ANoCours"},
                      {"FractionnerSubstitutNumero", "ACoursNormalPartieFractionnee"}};
  for (const auto& c : numerosCours) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        serialisateur(c.Methode, c.Parametre).get());
    ASSERT_NE(numero, nullptr);
    EXPECT_EQ(numero->Table(), cours);
  }
  // A resource or a cause number goes with its kind's table.
  for (const auto& [methode, parametre] :
       {std::pair{"FairePlaceRessource", "ANoRessource"},
        std::pair{"AnnulerCours", "ANumeroCauseAnnulation"},
        std::pair{"RemplacerRessource", "ANoRemplacant"}}) {
    SCOPED_TRACE(std::string(methode) + "." + parametre);
    EXPECT_NE(dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
                  serialisateur(methode, parametre).get()),
              nullptr);
  }
  EXPECT_EQ(dynamic_cast<TSerialisateurNumeroArticle*>(
                serialisateur("CreerSubstitutPlace", "APlace").get()),
            nullptr);
  // This list is local to the test, so the fixture's destructor does not empty it; it is emptied
  // here while the base and image it was given are alive.
  liste.Vider();
}

}  // namespace
}  // namespace calvane
