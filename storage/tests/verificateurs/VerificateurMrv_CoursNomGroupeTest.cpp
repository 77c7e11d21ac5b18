// The course verifier's check of the precise group names repeated among the
// links of one course.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;
using testing::Not;

// Reads the whole row, changes one field and writes the row back, so the link's other fields keep
// their values. The qualified call picks the TCustomXi overload that takes a pointer to the row.
void Nommer(TEcoleVerifieeEssai& AEcole, uint32_t ALien, const std::string& ANom) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.Donnees(ALien);
  lien.NomGroupe = ANom;
  liens.TCustomXi::Modifier(ALien, &lien);
}

std::string Nom(TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
  return AEcole.Table<TXiRelationCoursRessource>().Donnees(ALien).NomGroupe;
}

// A run also writes its corrections into the base, so a second call works on the mended school.
// Each call starts from a null error of its own, which keeps the reports of two runs apart; an
// empty text means the run reported nothing.
std::string Verifier(TEcoleVerifieeEssai& AEcole) {
  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
      *AEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  return Messages(mere);
}

// ANoms follows the colon directly, so the caller supplies the leading space, the quotes and the
// end of the line. Constat(12, " \"Latin\"¤") ends in `>TXiCours>12> Duplication de nom(s) de
// groupe précisé : "Latin"¤`, and the closing ¤ then proves that nothing follows the name in that
// finding.
std::string Constat(uint32_t ACours, const std::string& ANoms) {
  return "TVerificateurNomDeGroupePreciseDeCours>TXiCours>" + std::to_string(ACours) +
         "> Duplication de nom(s) de groupe précisé :" + ANoms;
}

// Stops before the course number, so the same text serves to look for the message about whichever
// course and to prove that it is absent.
const char* const kRepartition = "Suppression du mode de répartition impossible pour le cours";

// The first father, two of its children put on its first place in both
// fortnights; 0 when it has fewer than two.
uint32_t PereAuxFilsSuperposes(TEcoleVerifieeEssai& AEcole) {
  // front() is called without a check: the generated school must hold at least one normal father.
  const uint32_t pere = AEcole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  const std::vector<uint32_t> fils = AEcole.Table<TXiCours>().NumerosCoursFils(pere);
  if (fils.size() < 2) return 0;
  for (uint32_t numero : {fils[0], fils[1]})
    AEcole.ChangerCoursBrut(numero, [](TypeCours& ACours) {
      // Two courses that start on the same place share it whatever their lengths, so Duree is left
      // alone. SemaineAB on both makes their weeks meet too; with one in each fortnight they would
      // not overlap.
      ACours.Place = 0;
      ACours.Periode = SemaineAB;
    });
  return pere;
}

// Names are compared with their case: "Latin" and "latin" are not repeated.
TEST(VerificateurCoursNomGroupe, RepeatedNamesAreClearedTheOthersKept) {
  TEcoleVerifieeEssai ecole(5, 3);
  const uint32_t pere = ecole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  const std::vector<uint32_t> liens = ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(pere);
  // Stops the test before liens[1] is read from a list that is too short.
  ASSERT_GE(liens.size(), 2u);
  Nommer(ecole, liens[0], "Latin");
  Nommer(ecole, liens[1], "Latin");
  // The second course is the control. It also holds "Latin", so the name stands on three links of
  // the school, yet only the two of the father count as repeated: names are compared inside one
  // course.
  const uint32_t autre = ecole.CoursSimpleNormal(0);
  const std::vector<uint32_t> autres =
      ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(autre);
  ASSERT_GE(autres.size(), 2u);
  Nommer(ecole, autres[0], "Latin");
  Nommer(ecole, autres[1], "latin");

  const std::string rapport = Verifier(ecole);
  // The ¤ straight after the name shows that the father's finding has no second line.
  EXPECT_THAT(rapport, HasSubstr(Constat(pere, " \"Latin\"¤")));
  // The father's children do not overlap: nothing more is said of it.
  EXPECT_THAT(rapport, Not(HasSubstr(kRepartition)));
  // The number is searched between its two delimiters, so that course 12 is not mistaken for 112
  // or 120.
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(autre) + ">")));
  // Both links lose the name; the first holder does not keep it.
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Nom(ecole, liens[i]), "") << i;
  EXPECT_EQ(Nom(ecole, autres[0]), "Latin");
  EXPECT_EQ(Nom(ecole, autres[1]), "latin");
  // The correction has to settle in one run: nothing is left for a second one to report.
  EXPECT_EQ(Verifier(ecole), "");
}

// Two children on one place of the father in the same weeks: without a
// course service the father cannot be split and is left to the user.
TEST(VerificateurCoursNomGroupe, AFatherWithOverlappingChildrenIsReported) {
  TEcoleVerifieeEssai ecole(5, 3);
  const uint32_t pere = PereAuxFilsSuperposes(ecole);
  ASSERT_NE(pere, 0u);
  const std::vector<uint32_t> liens = ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(pere);
  Nommer(ecole, liens[0], "Latin");
  Nommer(ecole, liens[1], "Latin");

  const std::string rapport = Verifier(ecole);
  // Here the name is followed by a line break instead of ¤, because the failed correction adds its
  // own line to the same finding. For father 7 the text goes on with "Suppression du mode de
  // répartition impossible pour le cours numéro 7¤".
  EXPECT_THAT(rapport, HasSubstr(Constat(pere, " \"Latin\"\r\n") + kRepartition + " numéro " +
                                 std::to_string(pere) + "¤"));
  // The names are cleared even though the father could not be split, and the father itself stays
  // in the table.
  EXPECT_EQ(Nom(ecole, liens[0]), "");
  EXPECT_EQ(Nom(ecole, liens[1]), "");
  EXPECT_TRUE(ecole.Table<TXiCours>().ArticleExiste(pere));
}

// What the course service does when asked to turn the father into simple
// courses.
enum class TypeConversion { Accepte, RefuseTantQuePlace, RefuseToujours };

// Notes the calls made for the father; unplacing writes the row as the
// service does (the other checks unplace its children then).
class TServiceConversionEssai : public TObjetInterfacable,
                                public TServiceCoursNonAttendu,
                                public IServiceCorrectionCoursDirect {
  CALVANE_CLASSE(TServiceConversionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours, IServiceCorrectionCoursDirect)

 public:
  TServiceConversionEssai(TEcoleVerifieeEssai& AEcole, TypeConversion AConversion)
      : FEcole(AEcole), FConversion(AConversion) {}
  // Set by the test once the service is created and before the run. While it is 0, unplacing the
  // father would leave no trace in Appels.
  uint32_t Pere = 0;
  // Compared as a whole with the expected list, so the order and the number of the calls count as
  // much as their texts.
  std::vector<std::string> Appels;

  using TServiceCoursNonAttendu::CoursPeresEnSimples;
  // The using declaration above keeps the inherited overloads of this name visible; an override
  // alone would hide them.
  TypeRefus CoursPeresEnSimples(const TypeDateEffet&, uint32_t ACoursPere, bool AAutoriserDepose,
                                const TypeDomaine& ADomaine) override {
    // The arguments are judged here and the verdict goes into the text. A request that allows
    // unplacing, or that covers less than the full domain, is noted with " mal demandé" and no
    // longer equals the expected call.
    Appels.push_back("CoursPeresEnSimples " + std::to_string(ACoursPere) +
                     (!AAutoriserDepose && ADomaine == TypeDomaine::Plein() ? "" : " mal demandé"));
    // The father's row is read again at each call. That is how RefuseTantQuePlace refuses the
    // first request and accepts the next one, once Deposer has changed the state in between.
    const bool refuse =
        FConversion == TypeConversion::RefuseToujours ||
        (FConversion == TypeConversion::RefuseTantQuePlace && FEcole.Cours(ACoursPere).EstPlace());
    return refuse ? TypeRefus{CODE_REFUS_COURS_VERROUILLE} : TypeRefus{};
  }
  using TServiceCoursNonAttendu::Deposer;
  // Every course asked for is unplaced, but only the father's request is noted, since the calls
  // made for its children belong to other checks. The weeks requested must be the course's own
  // DomainePotentiel, and the option for locked courses must be present.
  TypeRefus Deposer(const TypeDateEffet&, uint32_t ACours, const TypeDomaine& ADomaine,
                    TypeOptionsDeposeCours AOptions) override {
    // A copy taken before the change, so the domain is compared with the row as the caller saw it.
    const TypeCours cours = FEcole.Cours(ACours);
    if (ACours == Pere)
      Appels.push_back(
          "Deposer " + std::to_string(ACours) +
          (ADomaine == cours.DomainePotentiel && AOptions.Contient(cAutoriserDeposeVerrouilles)
               ? ""
               : " mal demandé"));
    // Only Etat changes, the place and the weeks stay; that is enough for EstPlace to answer no at
    // the next request.
    FEcole.ChangerCoursBrut(ACours, [](TypeCours& ACours) { ACours.Etat = APoser; });
    return {};
  }
  // The note holds the period without the course number, and it is made for whichever course is
  // written. An unexpected write to another course would therefore also upset the list.
  void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours& AContenuCours) override {
    Appels.push_back("Periode " + std::to_string(static_cast<int>(AContenuCours.Periode)));
    // Copied first, so the assignment does not depend on what the caller's reference designates
    // while the row is being rewritten.
    const TypeCours contenu = AContenuCours;
    FEcole.ChangerCoursBrut(ANumeroCours, [&](TypeCours& ACours) { ACours = contenu; });
  }
  // No value is returned after NonAttendu, so these overrides rely on it not coming back. The
  // correction under test goes through the conversion and must not create or delete rows by
  // itself.
  uint32_t DoCreerCours_Corr(TypeCours&) override { NonAttendu("DoCreerCours_Corr"); }
  void DoSupprimerCours_Corr(uint32_t) override { NonAttendu("DoSupprimerCours_Corr"); }
  uint32_t DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource&) override {
    NonAttendu("DoCreerRelationCoursRessource_Corr");
  }
  void DoModifierRelationCoursRessource_Corr(uint32_t, TypeRelationCoursRessource&) override {
    NonAttendu("DoModifierRelationCoursRessource_Corr");
  }
  void DoSupprimerRelationCoursRessource_Corr(uint32_t) override {
    NonAttendu("DoSupprimerRelationCoursRessource_Corr");
  }

 private:
  // Held by reference, so the school must outlive the service. The test declares the school first,
  // which destroys it last.
  TEcoleVerifieeEssai& FEcole;
  TypeConversion FConversion;
};

struct TCasConversion {
  const char* Nom;
  TypeConversion Conversion;
  // Put on the father before the run. It decides whether a "Periode" call is expected: none for
  // SemaineQ, one for SemaineA or SemaineB.
  TypeGenrePeriode PeriodePere;
  // With %P for the father's number.
  std::vector<std::string> Appels;
  // Whether the father must be left to the user, that is, whether kRepartition must appear in the
  // report.
  bool Signale;
};

class ConversionDuPere : public testing::TestWithParam<TCasConversion> {};

// A father with overlapping children is turned into simple courses; when the
// service refuses, the father is unplaced, taken out of its fortnight and
// asked for again, and only a second refusal is left to the user.
TEST_P(ConversionDuPere, TheServiceTurnsTheFatherIntoSimpleCoursesOrItIsReported) {
  const TCasConversion& cas = GetParam();
  TEcoleVerifieeEssai ecole(5, 3);
  const uint32_t pere = PereAuxFilsSuperposes(ecole);
  ASSERT_NE(pere, 0u);
  ecole.ChangerCoursBrut(pere, [&](TypeCours& ACours) { ACours.Periode = cas.PeriodePere; });
  // Needed for the cases to mean anything: with a father already unplaced, RefuseTantQuePlace
  // would accept the first request and the retry would not be exercised.
  ASSERT_TRUE(ecole.Cours(pere).EstPlace());
  const std::vector<uint32_t> liens = ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(pere);
  Nommer(ecole, liens[0], "Latin");
  Nommer(ecole, liens[1], "Latin");
  const TRef<TServiceConversionEssai> service =
      Creer<TServiceConversionEssai>(ecole, cas.Conversion);
  service->Pere = pere;
  essai::TServicesBaseEssai services(*ecole.FBase);
  // One object answers under both interfaces, so the calls made through either land in a single
  // list, in the order they were made.
  services.Ajouter<IServiceCours>(service);
  services.Ajouter<IServiceCorrectionCoursDirect>(service);

  const std::string rapport = Verifier(ecole);
  // The end of the finding is left open, since the name is followed by ¤ or by a second line
  // depending on the case.
  EXPECT_THAT(rapport, HasSubstr(Constat(pere, " \"Latin\"")));
  // Checked both ways: the message must be there when Signale is true and missing when it is
  // false.
  EXPECT_EQ(rapport.find(kRepartition) != std::string::npos, cas.Signale) << rapport;
  std::vector<std::string> appels;
  // Taken by value, because the %P is replaced in the text while the case itself is const.
  for (std::string appel : cas.Appels) {
    if (const size_t position = appel.find("%P"); position != std::string::npos)
      appel.replace(position, 2, std::to_string(pere));
    appels.push_back(appel);
  }
  EXPECT_EQ(service->Appels, appels);
  // The names are cleared whatever the service answered about the father.
  EXPECT_EQ(Nom(ecole, liens[0]), "");
}

// Built from the enumerator in the same way as DoModifierCours_Corr builds its note, so the
// expected text follows the enumeration if its values move.
const std::string kQuinzaineQ = "Periode " + std::to_string(static_cast<int>(SemaineQ));

// Accepted at once, the father costs a single call. Refused while placed, it is unplaced and asked
// for again, which makes three calls in SemaineQ; from SemaineA a write of SemaineQ comes between,
// which makes four. The last case makes the same four calls but is refused both times, and is the
// only one to be reported.
INSTANTIATE_TEST_SUITE_P(
    Cas, ConversionDuPere,
    testing::Values(
        TCasConversion{
            "Acceptee", TypeConversion::Accepte, SemaineQ, {"CoursPeresEnSimples %P"}, false},
        TCasConversion{"AccepteeUneFoisDepose",
                       TypeConversion::RefuseTantQuePlace,
                       SemaineQ,
                       {"CoursPeresEnSimples %P", "Deposer %P", "CoursPeresEnSimples %P"},
                       false},
        TCasConversion{
            "UnPereDeQuinzaineEnSortAvantDEtreRedemande",
            TypeConversion::RefuseTantQuePlace,
            SemaineA,
            {"CoursPeresEnSimples %P", "Deposer %P", kQuinzaineQ, "CoursPeresEnSimples %P"},
            false},
        TCasConversion{
            "RefuseeDeuxFois",
            TypeConversion::RefuseToujours,
            SemaineB,
            {"CoursPeresEnSimples %P", "Deposer %P", kQuinzaineQ, "CoursPeresEnSimples %P"},
            true}),
    [](const testing::TestParamInfo<TCasConversion>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
