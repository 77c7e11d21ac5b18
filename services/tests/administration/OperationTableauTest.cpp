// The array loop's forms, each element's outcome given by a table: a row that goes through,
// a returned or raised result of each class, a plain exception; under each option and form,
// what the array result holds and whether the loop stopped or let the exception through.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/administration/OperationTableau.h"

namespace calvane {
namespace {

// Drives OperationSurTableauAvecResultat with scripted outcomes and compares the array result with
// a table of expectations. Each row lists one outcome per element, an option and a variant; the
// operation given to the loop looks up its element's outcome and returns a result, raises it, or
// raises a missing-article exception. Resultat builds the result objects, so returning and raising
// can share one object class. The test then notes how the loop ended and reads the counts and
// lists from the array result, which stays readable even when the loop raised.
enum TypeIssueElement {
  iePasse,
  ieNeutre,
  ieErreurRendue,
  ieErreurLevee,
  ieAnnuleeSansErreur,
  ieException
};

// The returned and the raised error come from the same case, since it is the caller that either
// returns or throws the object. The default gives an empty reference, which is how iePasse reports
// a plain success; ieException is thrown by the caller before it gets here.
TRef<IResultat> Resultat(TypeIssueElement AIssue) {
  switch (AIssue) {
    case ieNeutre:
      return Interroger<IResultat>(Creer<TResultat>());
    case ieErreurRendue:
    case ieErreurLevee:
      return Interroger<IResultat>(Creer<TErreur>("refus"));
    case ieAnnuleeSansErreur:
      return Interroger<IResultat>(Creer<TResultatBaseAnnulationTraitementSansErreur>());
    default:
      return {};
  }
}

// Rows fill this aggregate by position, so moving a field means reordering each row of the table
// below.
struct TCasBoucle {
  const char* Nom;
  std::vector<TypeIssueElement> Issues;  // elements 1, 2, 3...
  TypeOptionOperationTableau Option;
  TVarianteOperationTableau Variante;
  // Expected: -1 no raise, 0 the array result raised, 1 the element's exception let through.
  int Leve;
  // Stays 0 when the variant does not count successes, even if elements went through, as in
  // SansSuccesNeCompteRien.
  int32_t Succes;
  // Holds element numbers starting at 1, not indexes: {2} is the second element.
  std::vector<uint32_t> Echecs;
  std::vector<uint32_t> Annules;
  // True in the row where both elements were cancelled and none succeeded; one cancelled element
  // among two successes leaves it false.
  bool Annulation;
};

class BoucleTableau : public testing::TestWithParam<TCasBoucle> {
 protected:
  // Supplies the TXiNiveau table that the loop takes as an argument.
  essai::TBaseXiMrvEssai FEssai;
};

TEST_P(BoucleTableau, ClassifiesEachOutcome) {
  const TCasBoucle& cas = GetParam();
  std::vector<uint32_t> tableau;
  // Elements are numbered from 1, so three outcomes give {1, 2, 3} and the operation reads
  // Issues[ANumero - 1].
  for (size_t i = 0; i < cas.Issues.size(); ++i) tableau.push_back(static_cast<uint32_t>(i + 1));
  const auto operation = [&](uint32_t ANumero) -> TRef<IResultat> {
    const TypeIssueElement issue = cas.Issues[ANumero - 1];
    if (issue == ieException) throw EExceptionArticleInexistant(nullptr, ANumero);
    // A cancellation without error is raised here, never returned, whereas an error has one
    // outcome for each way.
    if (issue == ieErreurLevee || issue == ieAnnuleeSansErreur) throw EResultat(Resultat(issue));
    return Resultat(issue);
  };
  // Created before the try block so that it outlives a raise. In ErreurRendueArreteSousAnnuler the
  // loop raises, and the one success and the failure {2} are still checked afterwards.
  const TRef<TResultatOperationTableau> resultat = Creer<TResultatOperationTableau>();
  int leve = -1;
  try {
    OperationSurTableauAvecResultat(tableau, cas.Option, FEssai.Table<TXiNiveau>(), operation,
                                    resultat, cas.Variante);
  } catch (const EResultat& e) {
    // Identity tells the two cases apart: 0 if the exception carries the very array result passed
    // in, 1 if it carries another, such as an element's own. Both sides are compared as IResultat
    // pointers. The const_cast allows GetResultat to be called on an exception caught by const
    // reference.
    leve = const_cast<EResultat&>(e).GetResultat().get() == static_cast<IResultat*>(resultat.get())
               ? 0
               : 1;
  } catch (const EExceptionArticleInexistant&) {
    // A missing article that comes out unchanged counts as the element's own exception. Other
    // exception types are not caught and fail the test.
    leve = 1;
  }
  EXPECT_EQ(leve, cas.Leve);
  EXPECT_EQ(resultat->NombreSucces(), cas.Succes);
  EXPECT_EQ(resultat->ArticlesEnErreur(), cas.Echecs);
  EXPECT_EQ(resultat->ArticlesAnnules(), cas.Annules);
  EXPECT_EQ(resultat->EstAnnulation(), cas.Annulation);
}

constexpr TVarianteOperationTableau kStandard{};
// Designated initialisers change one member and leave the others at their defaults, so this
// variant and the next each differ from kStandard in a single setting.
constexpr TVarianteOperationTableau kSansSucces{.CompterSucces = false};
constexpr TVarianteOperationTableau kCP{.ResultatsLevesSeulement = true};

// Rows are best read in pairs. With a returned error at element 2 of 3, OOT_AnnulerSiErreur stops
// there, giving 1 success and a raise, while OOT_ContinuerSiErreur goes on to element 3, giving 2
// successes and no raise. Under kCP a raised result is recorded and the loop continues, but a
// missing article goes straight through: 1 success, an empty failure list and Leve at 1. The first
// row shows that an empty reference and a neutral result both count as successes, hence 3.
INSTANTIATE_TEST_SUITE_P(Formes, BoucleTableau,
                         testing::Values(TCasBoucle{"RenduNeutreCompte",
                                                    {iePasse, ieNeutre, iePasse},
                                                    OOT_ContinuerSiErreur,
                                                    kStandard,
                                                    -1,
                                                    3,
                                                    {},
                                                    {},
                                                    false},
                                         TCasBoucle{"ErreurRendueArreteSousAnnuler",
                                                    {iePasse, ieErreurRendue, iePasse},
                                                    OOT_AnnulerSiErreur,
                                                    kStandard,
                                                    0,
                                                    1,
                                                    {2},
                                                    {},
                                                    false},
                                         TCasBoucle{"ErreurRendueGardeeSinon",
                                                    {iePasse, ieErreurRendue, iePasse},
                                                    OOT_ContinuerSiErreur,
                                                    kStandard,
                                                    -1,
                                                    2,
                                                    {2},
                                                    {},
                                                    false},
                                         TCasBoucle{"AnnuleeSansErreurNArretePas",
                                                    {iePasse, ieAnnuleeSansErreur, iePasse},
                                                    OOT_AnnulerSiErreur,
                                                    kStandard,
                                                    -1,
                                                    2,
                                                    {},
                                                    {2},
                                                    false},
                                         TCasBoucle{"ToutAnnuleSansSuccesEstUneAnnulation",
                                                    {ieAnnuleeSansErreur, ieAnnuleeSansErreur},
                                                    OOT_ContinuerSiErreurRetourSucces,
                                                    kSansSucces,
                                                    -1,
                                                    0,
                                                    {},
                                                    {1, 2},
                                                    true},
                                         TCasBoucle{"SansSuccesNeCompteRien",
                                                    {iePasse, ieException, iePasse},
                                                    OOT_ContinuerSiErreur,
                                                    kSansSucces,
                                                    -1,
                                                    0,
                                                    {2},
                                                    {},
                                                    false},
                                         TCasBoucle{"CPGardeUnResultatLeve",
                                                    {iePasse, ieErreurLevee, iePasse},
                                                    OOT_ContinuerSiErreur,
                                                    kCP,
                                                    -1,
                                                    2,
                                                    {2},
                                                    {},
                                                    false},
                                         TCasBoucle{"CPSArreteAUnArticleManquant",
                                                    {iePasse, ieException, iePasse},
                                                    OOT_ContinuerSiErreur,
                                                    kCP,
                                                    1,
                                                    1,
                                                    {},
                                                    {},
                                                    false}),
                         [](const testing::TestParamInfo<TCasBoucle>& AInfo) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and made of letters and digits.
                           return AInfo.param.Nom;
                         });

}  // namespace
}  // namespace calvane
