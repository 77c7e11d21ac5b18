// The course checks whose correction goes through the base's course service:
// what they ask of it and what they report when it deletes, refuses or raises.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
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

// What the course service does with a deletion it is asked.
enum class TypeReponse { Supprime, Refuse, Leve };

// Deletes the course from its table as the service does, or refuses, or
// raises; every call noted with its options.
class TServiceCoursVerificateurEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TServiceCoursVerificateurEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  // The base is kept by reference and the tables are looked up at each call, so the base must
  // outlive the service.
  TServiceCoursVerificateurEssai(TBaseXiMrv& ABase, TypeReponse AReponse)
      : FBase(ABase), FReponse(AReponse) {}
  std::vector<std::string> Appels;

  using TServiceCoursNonAttendu::Deposer;
  // The call is noted before the answer is chosen, so refused and raising calls are counted as
  // well. Only the accepting answer touches the row; the two others leave the fault as it was
  // planted.
  TypeRefus Deposer(const TypeDateEffet&, uint32_t ACours, const TypeDomaine& ADomaine,
                    TypeOptionsDeposeCours AOptions) override {
    // The request must cover the full domain and allow locked courses. Otherwise the note ends in
    // " sans options" and the list of calls no longer matches.
    const bool options =
        ADomaine == TypeDomaine::Plein() && AOptions.Contient(cAutoriserDeposeVerrouilles);
    Appels.push_back("Deposer " + std::to_string(ACours) + (options ? "" : " sans options"));
    if (FReponse == TypeReponse::Refuse) return {CODE_REFUS_COURS_VERROUILLE};
    if (FReponse == TypeReponse::Leve) throw Exception("Cours verrouillé");
    auto& table = TableDeBase<TXiCours>(FBase);
    TypeCours cours = table.Donnees(ACours);
    // State, place and weeks change together, so the course is left consistently unplaced: 50 is
    // the place carried by a course that is not placed, and its weeks are empty.
    cours.Etat = APoser;
    cours.Place = 50;
    cours.DomaineCours = TypeDomaine();
    table.TCustomXi::Modifier(ACours, &cours);
    return {};
  }
  using TServiceCoursNonAttendu::Supprimer;
  TypeRefus Supprimer(const TypeDateEffet&, uint32_t ACours,
                      TypeOptionsSuppressionCours AOptions) override {
    // Both options are required: the deletion must go through for a locked course and also over a
    // closed domain. One of the two alone is noted as " sans options".
    const bool options = AOptions.Contient(cAutoriserSuppressionVerrouilles) &&
                         AOptions.Contient(cSupprimerAussiSurDomaineCloture);
    Appels.push_back("Supprimer " + std::to_string(ACours) + (options ? "" : " sans options"));
    switch (FReponse) {
      case TypeReponse::Supprime:
        // The row is really removed, so the checks that come later in the same run no longer meet
        // the course.
        TableDeBase<TXiCours>(FBase).TCustomXi::Supprimer(ACours);
        return {};
      case TypeReponse::Refuse:
        return {CODE_REFUS_COURS_VERROUILLE};
      case TypeReponse::Leve:
        throw Exception("Cours verrouillé");
    }
    // Reached by none of the three answers, each of which returns or throws; it gives the function
    // a value after the switch.
    return {};
  }

 private:
  TBaseXiMrv& FBase;
  TypeReponse FReponse;
};

// A planted fault, the service's answer, the report expected and whether the
// course is gone after the run.
struct TCasService {
  const char* Nom;
  // Applied to the raw row of one simple normal course before the run.
  std::function<void(TypeCours&)> Faute;
  // Needed even where no call is expected; it is then unused, and the empty Appels proves that the
  // service was left alone.
  TypeReponse Reponse;
  // The finding and its correction, with the course number in place of %N;
  // empty: the checks say nothing of the course.
  std::vector<std::string> Lignes;
  // The complete list of expected calls, with %N for the course number. A single entry also proves
  // that the course was not asked for twice.
  std::vector<std::string> Appels;
  // Checked on the course and on the table's row count, so deleting another course in its place
  // would not pass.
  bool Supprime;
  // The state of the course kept, when it matters.
  std::function<void(const TypeCours&)> Etat = nullptr;
};

// Replaces every %N, as the finding and the correction may both name the course. For 12, "%N>
// ConseilDeClasse inexistant\r\nSuppression du cours %N¤" receives the number twice. The loop ends
// because a number does not bring in a new %N.
std::string AvecNumero(std::string ATexte, uint32_t ANumero) {
  for (size_t position; (position = ATexte.find("%N")) != std::string::npos;)
    ATexte.replace(position, 2, std::to_string(ANumero));
  return ATexte;
}

// Empties the place and both week domains along with the state, so that the missing placement is
// the only thing wrong. A case that wants one more fault must set it after this call, which
// overwrites Place, DomaineCours and DomainePotentiel.
void SubstitutNonPlace(TypeCours& ACours, TypeStatutCours AStatut) {
  ACours.StatutCours = AStatut;
  ACours.Etat = EnEchec;
  ACours.Place = 50;
  ACours.DomaineCours = TypeDomaine();
  ACours.DomainePotentiel = TypeDomaine();
}

class VerificateurCoursServiceCours : public testing::TestWithParam<TCasService> {};

TEST_P(VerificateurCoursServiceCours, AsksTheServiceAndReportsItsAnswer) {
  const TCasService& cas = GetParam();
  TEcoleVerifieeEssai ecole(essai::kClassesEcoleFaute, essai::kElevesEcoleFaute);
  const TRef<TServiceCoursVerificateurEssai> service =
      Creer<TServiceCoursVerificateurEssai>(*ecole.FBase, cas.Reponse);
  // Must stay alive until the run is over: it is what makes the service available to the
  // corrections on this base.
  essai::TServicesBaseEssai services(*ecole.FBase);
  services.Ajouter<IServiceCours>(service);
  const uint32_t cours = ecole.CoursSimpleNormal(3);
  ecole.ChangerCoursBrut(cours, cas.Faute);
  // Counted after the fault is planted and before the run, so the difference at the end is due to
  // the run alone.
  const size_t nombre = ecole.Table<TXiCours>().NombreArticles();
  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
      *ecole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  const std::string rapport = Messages(mere);
  // A case without lines demands a completely empty report, not just silence about this course.
  if (cas.Lignes.empty()) EXPECT_EQ(rapport, "");
  // Each line is searched for as a part of the report. Where the expected text ends in ¤, it also
  // fixes what the correction said last.
  for (const std::string& ligne : cas.Lignes)
    EXPECT_THAT(rapport, HasSubstr(AvecNumero(ligne, cours)));
  std::vector<std::string> appels;
  for (const std::string& appel : cas.Appels) appels.push_back(AvecNumero(appel, cours));
  EXPECT_EQ(service->Appels, appels);
  EXPECT_EQ(ecole.Table<TXiCours>().ArticleExiste(cours), !cas.Supprime);
  EXPECT_EQ(ecole.Table<TXiCours>().NombreArticles(), nombre - (cas.Supprime ? 1 : 0));
  // Only used by cases that keep their course, since there would be no row to read after a
  // deletion.
  if (cas.Etat) cas.Etat(ecole.Cours(cours));
}

// The same faults are given to services that delete, refuse or raise. An exception's message
// becomes the second line for a class council, while a substitute gets the check's own "Impossible
// de supprimer substitut non placé". A refusal adds no line for the council, but brings "Echec à
// la correction" for the substitute. In none of these cases does the service receive a second
// request.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurCoursServiceCours,
    testing::Values(
        TCasService{"ConseilSansConseil",
                    [](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; },
                    TypeReponse::Supprime,
                    {"TVerificateurConseilDeCours>TXiCours>%N> ConseilDeClasse inexistant\r\n"
                     "Suppression du cours %N¤"},
                    {"Supprimer %N"},
                    true},
        TCasService{"ConseilDontLaSuppressionLeve",
                    [](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; },
                    TypeReponse::Leve,
                    {"TVerificateurConseilDeCours>TXiCours>%N> ConseilDeClasse inexistant\r\n"
                     "Cours verrouillé¤"},
                    {"Supprimer %N"},
                    false},
        // A refusal is no deletion: the course stays and is not asked again.
        TCasService{"ConseilDontLaSuppressionEstRefusee",
                    [](TypeCours& ACours) { ACours.StatutCours = ConseilDeClasse; },
                    TypeReponse::Refuse,
                    {"TVerificateurConseilDeCours>TXiCours>%N> ConseilDeClasse inexistant¤"},
                    {"Supprimer %N"},
                    false},
        TCasService{"RemplacementNonPlace",
                    [](TypeCours& ACours) { SubstitutNonPlace(ACours, EnseignementRemplacement); },
                    TypeReponse::Supprime,
                    {"TVerificateurEtatDeCoursSubstitut>TXiCours>%N> Cours substitut non placé¤"},
                    {"Supprimer %N"},
                    true},
        TCasService{"PermanenceNonPlaceDontLaSuppressionLeve",
                    [](TypeCours& ACours) { SubstitutNonPlace(ACours, EnseignementPermanence); },
                    TypeReponse::Leve,
                    {"TVerificateurEtatDeCoursSubstitut>TXiCours>%N> Cours substitut non placé\r\n"
                     "Impossible de supprimer substitut non placé¤"},
                    {"Supprimer %N"},
                    false},
        // Refused, the course is tested again and the second correction gives up.
        TCasService{"AnnuleNonPlaceRefuse",
                    [](TypeCours& ACours) { SubstitutNonPlace(ACours, EnseignementAnnule); },
                    TypeReponse::Refuse,
                    {"TVerificateurEtatDeCoursSubstitut>TXiCours>%N> Cours substitut non placé\r\n"
                     "Cours substitut non placé\r\nEchec à la correction¤"},
                    {"Supprimer %N"},
                    false},
        // -2 without -1 is out of the chain: the course is an ordinary one.
        TCasService{"SubstitutAIdentifiantNegatifHorsChaine",
                    [](TypeCours& ACours) {
                      // The identifier is set after the helper, though the helper does not touch
                      // it; what follows is exactly an unplaced replacement course with one more
                      // field changed.
                      SubstitutNonPlace(ACours, EnseignementRemplacement);
                      // 0xFFFFFFFE is -2 when read as a signed 32-bit number. The last case of the
                      // table uses 0xFFFFFFFF, which is -1.
                      ACours.IdentifiantCours = 0xFFFFFFFEu;
                    },
                    TypeReponse::Supprime,
                    {"TVerificateurEtatDeCoursSubstitut>TXiCours>%N> Cours substitut non placé¤"},
                    {"Supprimer %N"},
                    true},
        TCasService{"PlaceApresLaGrille",
                    [](TypeCours& ACours) { ACours.Place = 55; },
                    TypeReponse::Supprime,
                    {"TVerificateurCoursPlaceDansGrille>TXiCours>%N> Début cours placé hors "
                     "grille¤"},
                    {"Deposer %N"},
                    false,
                    [](const TypeCours& ACours) {
                      // These values are the ones written by the service's Deposer. Finding them
                      // shows that the correction relied on the service and did not rewrite the
                      // row afterwards.
                      EXPECT_EQ(ACours.Etat, APoser);
                      EXPECT_EQ(ACours.Place, 50u);
                    }},
        TCasService{"PlaceApresLaGrilleRefusee",
                    [](TypeCours& ACours) { ACours.Place = 55; },
                    TypeReponse::Refuse,
                    {"TVerificateurCoursPlaceDansGrille>TXiCours>%N> Début cours placé hors "
                     "grille\r\nRéparation cours hors grille impossible¤"},
                    {"Deposer %N"},
                    false,
                    [](const TypeCours& ACours) { EXPECT_EQ(ACours.Place, 55u); }},
        TCasService{"PermanenceNonPlaceDansLaGrille",
                    [](TypeCours& ACours) {
                      SubstitutNonPlace(ACours, EnseignementPermanence);
                      // Set after the helper, which has just written 50. The course is then not
                      // placed yet carries a place of the grid, so the finding comes from the grid
                      // check and not from the one on unplaced substitutes, and the service is
                      // still asked only once.
                      ACours.Place = 12;
                    },
                    TypeReponse::Supprime,
                    {"TVerificateurCoursPlaceDansGrille>TXiCours>%N> Cours non placé mais avec "
                     "place dans la grille¤"},
                    {"Supprimer %N"},
                    true},
        TCasService{"HistoriqueNonPlaceDansLaGrille",
                    [](TypeCours& ACours) {
                      SubstitutNonPlace(ACours, EnseignementHistorique);
                      // The same contradiction as for the EnseignementPermanence course, but with
                      // this status the service is not called: the repair is declared impossible
                      // and the course keeps its place 12.
                      ACours.Place = 12;
                    },
                    TypeReponse::Supprime,
                    {"TVerificateurCoursPlaceDansGrille>TXiCours>%N> Cours non placé mais avec "
                     "place dans la grille\r\nRéparation cours hors grille impossible¤"},
                    {},
                    false,
                    [](const TypeCours& ACours) { EXPECT_EQ(ACours.Place, 12u); }},
        TCasService{"SubstitutAIdentifiantProvisoirePasse",
                    [](TypeCours& ACours) {
                      SubstitutNonPlace(ACours, EnseignementRemplacement);
                      // With -1 the unplaced substitute is passed over: no finding and no call,
                      // where the same course with -2 is deleted. The empty report also shows that
                      // the fields set by SubstitutNonPlace offend no other check.
                      ACours.IdentifiantCours = 0xFFFFFFFFu;
                    },
                    TypeReponse::Supprime,
                    {},
                    {},
                    false}),
    [](const testing::TestParamInfo<TCasService>& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
