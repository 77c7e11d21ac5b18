/*
 * Plants faults in generated schools, runs the course verifier on them and checks both what it
 * reports and what it leaves in the base. In the table of cases, Planter changes the school and
 * returns the course concerned, Lancer starts the run, then Constat gives the expected text and
 * Etat judges the course. Images of the course, link and parentage tables, taken around the
 * planting and the run, prove that nothing else moved. The remaining tests plant their faults by
 * hand. A run writes into its base, so only the test without fault shares a school.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::SemainesBaseXiMrv;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// How a run is started: the full course verifier, or one entry point.
enum class TypeLancement {
  // Runs all the checks of the course verifier, so a case started this way may receive findings
  // besides the one it is about.
  Complet,
  ChoixSemaineNonVide,
  DomainesCoursHorsPotentiel,
  PrecisionDeGroupe
};

// There is no default branch: a value added to TypeLancement without its case would run nothing
// and leave AMere null, and a test expecting no finding would then pass for nothing.
void Lancer(TypeLancement ALancement, TBaseXiMrv& ABase, TRef<IErreur>& AMere) {
  switch (ALancement) {
    case TypeLancement::Complet:
      TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
          ABase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, AMere);
      break;
    case TypeLancement::ChoixSemaineNonVide:
      TVerificateurCours::VerifierChoixSemaineNonVide(ABase, AMere);
      break;
    case TypeLancement::DomainesCoursHorsPotentiel:
      TVerificateurCours::VerifierDomainesCoursHorsPotentiel(ABase, AMere);
      break;
    case TypeLancement::PrecisionDeGroupe:
      TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(ABase, AMere);
      break;
  }
}

// The generated school of the issue: 50 classes of 30 pupils.
TEcoleVerifieeEssai& Ecole() {
  // Built at the first call and kept until the process ends. It is shared, so a test that uses it
  // must leave it unchanged; the faulty cases build small schools of their own.
  static TEcoleVerifieeEssai* ecole = nullptr;
  if (!ecole) ecole = new TEcoleVerifieeEssai(50, 30);
  return *ecole;
}

using TImage = std::map<uint32_t, std::string>;

// What the tests mean by "nothing changed": the courses, their resource links and their parentage,
// each as a map from row number to the row's text. A change in another table does not show here.
struct TImages {
  TImage Cours;
  TImage Ressources;
  TImage Parentes;
  static TImages De(TEcoleVerifieeEssai& AEcole) {
    // The three images have the same type, so the compiler would not notice a swap: the order must
    // follow that of the members.
    return {AEcole.Image<TXiCours>(), AEcole.Image<TXiRelationCoursRessource>(),
            AEcole.Image<TXiRelationCours>()};
  }
  // Compares the members one after the other, and a table added to the struct joins the comparison
  // by itself.
  bool operator==(const TImages&) const = default;
};

TEST(VerificateurCoursSansFaute, AddsNothingAndChangesNothing) {
  for (TypeLancement lancement :
       {TypeLancement::Complet, TypeLancement::ChoixSemaineNonVide,
        TypeLancement::DomainesCoursHorsPotentiel, TypeLancement::PrecisionDeGroupe}) {
    // Taken again at each turn, so a run that changes something is blamed once and does not make
    // the following ones fail as well.
    const TImages avant = TImages::De(Ecole());
    TRef<IErreur> mere;
    Lancer(lancement, *Ecole().FBase, mere);
    // The launch is added as a number to say which of the four runs failed.
    EXPECT_EQ(Messages(mere), "") << static_cast<int>(lancement);
    EXPECT_TRUE(TImages::De(Ecole()) == avant) << static_cast<int>(lancement);
  }
}

// One planted fault: what it plants (the course concerned), how the run
// starts, the finding expected (empty: none) and the state of the course
// after the run.
struct TCasFaute {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* Nom;
  // Changes a fresh school and returns the number of the course that Constat and Etat will be
  // given.
  std::function<uint32_t(TEcoleVerifieeEssai&)> Planter;
  TypeLancement Lancement;
  // Called after the run. A null function and an empty text mean the same thing: no finding is
  // expected.
  std::function<std::string(TEcoleVerifieeEssai&, uint32_t)> Constat;
  // Called without a check, so every case must supply it; an empty std::function would throw here.
  // The last argument is the course as it stood once planted, for expectations that have to be
  // computed from it.
  std::function<void(TEcoleVerifieeEssai&, uint32_t, const TypeCours&)> Etat;
  // Without a finding: a text that the report must not hold (null: no report).
  const char* Absent = nullptr;
};

// The complete finding of a fault mended by rewriting the row. Ligne("V", 12, "Duree") gives
// "V>TXiCours>12> Duree\r\nModification article effectuée¤". The closing ¤ shows that the first
// correction was enough.
std::string Ligne(const char* AVerification, uint32_t ACours, const std::string& ATexte) {
  return std::string(AVerification) + ">TXiCours>" + std::to_string(ACours) + "> " + ATexte +
         "\r\nModification article effectuée¤";
}

// Same shape as Ligne, for a fault whose correction removes the course.
std::string LigneSuppression(const char* AVerification, uint32_t ACours,
                             const std::string& ATexte) {
  return std::string(AVerification) + ">TXiCours>" + std::to_string(ACours) + "> " + ATexte +
         "\r\nSuppression article effectuée¤";
}

class VerificateurCoursFaute : public testing::TestWithParam<TCasFaute> {};

TEST_P(VerificateurCoursFaute, IsFoundAndMended) {
  const TCasFaute& cas = GetParam();
  TEcoleVerifieeEssai ecole(essai::kClassesEcoleFaute, essai::kElevesEcoleFaute);
  // Taken before the planting: it is the reference for all the courses other than the one
  // concerned.
  const TImages sain = TImages::De(ecole);
  const uint32_t cours = cas.Planter(ecole);
  // A copy made before the run, which will overwrite the row.
  const TypeCours plante = ecole.Cours(cours);
  // Taken after the planting, because a case may add links as part of its fault. It is the
  // reference for the links and the parentage.
  const TImages avant = TImages::De(ecole);
  TRef<IErreur> mere;
  Lancer(cas.Lancement, *ecole.FBase, mere);
  // Worked out after the run, with the school at hand. The expected text must therefore not rest
  // on a value that the correction has changed.
  const std::string constat = cas.Constat ? cas.Constat(ecole, cours) : std::string();
  // Absent comes first: the case then tolerates other findings and only forbids this text. Without
  // it, an empty finding demands that the run report nothing at all.
  if (cas.Absent) {
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr(cas.Absent)));
  } else if (constat.empty()) {
    EXPECT_FALSE(mere) << Messages(mere);
  } else {
    // Stops here if nothing was reported, before the text is searched.
    ASSERT_TRUE(mere);
    EXPECT_THAT(Messages(mere), HasSubstr(constat));
  }
  cas.Etat(ecole, cours, plante);
  // Nothing else changed: the other courses are as the school had them, the
  // links as they were once the fault was planted.
  TImages apres = TImages::De(ecole);
  // Links added by the planting are in both images; what fails here is a link added, changed or
  // removed by the run.
  EXPECT_EQ(apres.Ressources, avant.Ressources);
  EXPECT_EQ(apres.Parentes, avant.Parentes);
  // Compared with the healthy school and not with the planted one, so a planting that disturbed a
  // second course would be noticed too.
  TImage autres = sain.Cours;
  autres.erase(cours);
  // The course concerned is left out of both sides, as Etat has already judged it. Erasing a
  // missing key does nothing, so the case where the course was deleted goes through the same
  // lines.
  apres.Cours.erase(cours);
  EXPECT_EQ(apres.Cours, autres);
}

// Declared ahead because SurFils names it in a call that does not depend on the template's
// parameter, and such a name must be known where the template is written.
uint32_t PremierPere(TEcoleVerifieeEssai& AEcole);

// The second child of the first father, changed by AChangement.
template <class F>
std::function<uint32_t(TEcoleVerifieeEssai&)> SurFils(F AChangement) {
  // The change is captured by copy: the returned function is stored in the case and runs long
  // after SurFils has returned.
  return [AChangement](TEcoleVerifieeEssai& AEcole) {
    // back() takes the last child of the list, which is the second one when the father has two.
    const uint32_t fils = AEcole.Table<TXiCours>().NumerosCoursFils(PremierPere(AEcole)).back();
    AEcole.ChangerCoursBrut(fils, AChangement);
    return fils;
  };
}

// Not placed, as the course services leave such a course.
void NonPlace(TypeCours& ACours) {
  // The three fields go together: a course that is not placed has place 50 and no weeks.
  // DomainePotentiel stays, since the course could still be placed there. A case that breaks one
  // of these fields must do so after this call.
  ACours.Etat = EnEchec;
  ACours.Place = 50;
  ACours.DomaineCours = TypeDomaine();
}

// Builds an Etat function that reads one field after the run and compares it with a fixed value. T
// is deduced from the field and from the value, so both must have exactly the same type; that is
// why lengths and places are written 2u or 50u.
template <class T>
std::function<void(TEcoleVerifieeEssai&, uint32_t, const TypeCours&)> Vaut(T TypeCours::*AChamp,
                                                                           T AValeur) {
  return [AChamp, AValeur](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
    EXPECT_TRUE(AEcole.Cours(ACours).*AChamp == AValeur);
  };
}

// Returns at the first turn of the loop. Without a father it throws, which names the trouble,
// where front() on an empty list would be undefined.
uint32_t PremierPere(TEcoleVerifieeEssai& AEcole) {
  for (uint32_t numero : AEcole.Table<TXiCours>().NumerosCoursPeresNormaux()) return numero;
  throw Exception("Aucun cours père");
}

// Throws with the name when the room is missing, so a change in the generated school shows up as
// such and not as a wrong finding.
uint32_t SalleNommee(TEcoleVerifieeEssai& AEcole, const std::string& ANom) {
  auto& salles = AEcole.Table<TXiSalle>();
  for (uint32_t salle : salles.ListeNumeros())
    if (salles.Donnees(salle).Nom == ANom) return salle;
  throw Exception("Salle absente " + ANom);
}

// The counterpart of SurFils for a simple normal course. The cases all take the same rank, which
// cannot make them collide since each one runs on its own school.
template <class F>
std::function<uint32_t(TEcoleVerifieeEssai&)> SurCoursSimple(F AChangement) {
  return [AChangement](TEcoleVerifieeEssai& AEcole) {
    const uint32_t cours = AEcole.CoursSimpleNormal(3);
    AEcole.ChangerCoursBrut(cours, AChangement);
    return cours;
  };
}

// Most cases break one thing and expect three answers: which check speaks, in what words, and what
// value it puts back. Those aimed at a single entry point are started through it, so that the
// other checks of the full verifier do not interfere.
INSTANTIATE_TEST_SUITE_P(Cas, VerificateurCoursFaute,
                         testing::Values(
                             TCasFaute{"ConseilSansMatierePasse",
                                       SurCoursSimple([](TypeCours& ACours) {
                                         ACours.StatutCours = ConseilDeClasse;
                                         // The null subject that the next case has replaced is
                                         // accepted for a class council. Only the reference
                                         // check's prefix is forbidden, as another check may well
                                         // speak of this course: it is given the status but no
                                         // council.
                                         ACours.NumeroMatiere = 0;
                                       }),
                                       TypeLancement::Complet, nullptr,
                                       [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                          const TypeCours&) {
                                         EXPECT_EQ(AEcole.Cours(ACours).NumeroMatiere, 0u);
                                       },
                                       "TVerificateurReferencementCorrigeableDeCours>"},
                             TCasFaute{
                                 "QuatreReferencesNulles", SurCoursSimple([](TypeCours& ACours) {
                                   // All four references are broken at once to show that they are
                                   // gathered in one finding, in this order, and mended by a
                                   // single write.
                                   ACours.NumeroMatiere = 0;
                                   ACours.NumeroPonderation = 0;
                                   ACours.NumeroAlternance = 0;
                                   ACours.NumeroModalite = 0;
                                 }),
                                 TypeLancement::Complet,
                                 [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                   return Ligne(
                                       "TVerificateurReferencementCorrigeableDeCours", ACours,
                                       "NumeroMatiere NumeroPonderation NumeroAlternance "
                                       "NumeroModalite  : référencement incorrrect pour le cours "
                                       "numero = " +
                                           std::to_string(ACours));
                                 },
                                 [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                    const TypeCours&) {
                                   const TypeCours cours = AEcole.Cours(ACours);
                                   // The replacements are the defaults kept by the referenced
                                   // tables themselves. They are looked up in the school, so the
                                   // test does not depend on the numbers those rows were given.
                                   EXPECT_EQ(cours.NumeroMatiere,
                                             AEcole.Table<TXiMatiere>().MatiereVide());
                                   EXPECT_EQ(cours.NumeroPonderation,
                                             AEcole.Table<TXiPonderation>().PonderationParDefaut());
                                   EXPECT_EQ(cours.NumeroAlternance,
                                             AEcole.Table<TXiAlternance>().AlternancePredefinie(
                                                 OCA_Vide));
                                   EXPECT_EQ(cours.NumeroModalite,
                                             AEcole.Table<TXiModalite>().ModaliteCG());
                                 }},
                             TCasFaute{
                                 "ParenteSansLiens", SurCoursSimple([](TypeCours& ACours) {
                                   // The course claims to be a father while no relation gives it a
                                   // child.
                                   ACours.Parente = CoursPere;
                                 }),
                                 TypeLancement::Complet,
                                 [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                   return Ligne(
                                       "TVerificateurParenteEtCoursPereDeCours", ACours,
                                       "Désynchronisation entre Parente / NumeroCoursPere et les "
                                       "relations cours ");
                                 },
                                 [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                    const TypeCours&) {
                                   // The relations win over the field: the course becomes simple
                                   // again, and a course without a father carries its own number
                                   // as NumeroCoursPere.
                                   EXPECT_EQ(AEcole.Cours(ACours).Parente, CoursSimple);
                                   EXPECT_EQ(AEcole.Cours(ACours).NumeroCoursPere, ACours);
                                 }},
                             TCasFaute{"ChoixSemaineVide", SurCoursSimple([](TypeCours& ACours) {
                                         ACours.ChoixSemaine = {};
                                       }),
                                       TypeLancement::ChoixSemaineNonVide,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurChoixSemaineNonVideDeCours",
                                                      ACours, "Choix semaine vide");
                                       },
                                       [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                          const TypeCours&) {
                                         // An empty choice is filled with both weeks, S1 and S2,
                                         // and not with just one of them.
                                         EXPECT_TRUE(AEcole.Cours(ACours).ChoixSemaine ==
                                                     (TypeChoixSemaine{S1, S2}));
                                       }},
                             TCasFaute{
                                 "NonPlaceAvecSemaines",
                                 SurCoursSimple([](TypeCours& ACours) { ACours.Etat = EnEchec; }),
                                 TypeLancement::DomainesCoursHorsPotentiel,
                                 [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                   // Planting changed the state alone, so the course still carries
                                   // the weeks of its former placement.
                                   return Ligne("TVerificateurDomaineCoursDeCours", ACours,
                                                "DomaineCours non vide");
                                 },
                                 [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                    const TypeCours&) {
                                   // The state is taken as right and the weeks are emptied to
                                   // agree with it; the course is not placed again.
                                   EXPECT_TRUE(AEcole.Cours(ACours).DomaineCours.EstVide());
                                 }},
                             TCasFaute{"PlaceHorsPeriodes", SurCoursSimple([](TypeCours& ACours) {
                                         ACours.DomaineCours = SemainesBaseXiMrv(1, 3);
                                       }),
                                       TypeLancement::DomainesCoursHorsPotentiel,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         const std::string numero = std::to_string(ACours);
                                         // The number appears twice in the text because a simple
                                         // course is its own father.
                                         return Ligne("TVerificateurDomaineCoursDeCours", ACours,
                                                      "DomaineCours " +
                                                          SemainesBaseXiMrv(1, 3).ToString() +
                                                          " non conforme aux périodes (cours " +
                                                          numero + " père " + numero + ")");
                                       },
                                       [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                          const TypeCours& APlante) {
                                         // Computed from the planted row and not read from the
                                         // mended one, which would only compare the correction
                                         // with itself.
                                         EXPECT_EQ(AEcole.Cours(ACours).DomaineCours,
                                                   AEcole.SemainesPlacees(APlante));
                                       }},
                             TCasFaute{
                                 "SubstitutHorsPotentiel", SurCoursSimple([](TypeCours& ACours) {
                                   ACours.StatutCours = EnseignementRemplacement;
                                   // A substitute is held to its own potential weeks, whereas the
                                   // case before compares the weeks with the periods. Weeks 7, 8
                                   // and 9 lie outside 5 to 6 and have to go.
                                   ACours.DomainePotentiel = SemainesBaseXiMrv(5, 6);
                                   ACours.DomaineCours = SemainesBaseXiMrv(5, 9);
                                 }),
                                 TypeLancement::DomainesCoursHorsPotentiel,
                                 [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                   return Ligne(
                                       "TVerificateurDomaineCoursDeCours", ACours,
                                       "DomaineCours " + SemainesBaseXiMrv(5, 9).ToString() +
                                           " non conforme au domaine potentiel " +
                                           SemainesBaseXiMrv(5, 6).ToString() +
                                           " pour le cours à la semaine " + std::to_string(ACours));
                                 },
                                 [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                    const TypeCours&) {
                                   // What remains is the part common to both domains: 5 to 9 cut
                                   // by 5 to 6 gives 5 to 6.
                                   EXPECT_EQ(AEcole.Cours(ACours).DomaineCours,
                                             SemainesBaseXiMrv(5, 6));
                                 }},
                             TCasFaute{"DureeNulle",
                                       [](TEcoleVerifieeEssai& AEcole) {
                                         // The course must have no link because its correction
                                         // deletes it: with links, their removal would show in the
                                         // image that has to stay unchanged.
                                         const uint32_t cours = AEcole.CoursSansLien();
                                         AEcole.ChangerCoursBrut(
                                             cours, [](TypeCours& ACours) { ACours.Duree = 0; });
                                         return cours;
                                       },
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return LigneSuppression("TVerificateurDureeNulleDeCours",
                                                                 ACours, "Duree 0");
                                       },
                                       [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                          const TypeCours&) {
                                         // Gone from the table; the common part of the test then
                                         // drops its number from both images before comparing the
                                         // other courses.
                                         EXPECT_FALSE(
                                             AEcole.Table<TXiCours>().ArticleExiste(ACours));
                                       }},
                             TCasFaute{"UnePlaceApresLaFinDuDernierJour",
                                       SurCoursSimple([](TypeCours& ACours) {
                                         // From place 48, a length of 3 would need 48, 49 and 50,
                                         // but the last day ends at 49. The correction keeps the
                                         // place and shortens the course to the two places left.
                                         ACours.Place = 48;
                                         ACours.Duree = 3;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurDepassementGrilleDeCours",
                                                      ACours, "Cours débordant de la grille");
                                       },
                                       Vaut(&TypeCours::Duree, 2u)},
                             TCasFaute{"FilsDebordantSonPere",
                                       SurFils([](TypeCours& ACours) { ACours.Duree = 2; }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         // A child is measured against its father and not against
                                         // the grid. Stretched to 2, it is cut back to the single
                                         // place that fits.
                                         return Ligne("TVerificateurDepassementGrilleDeCours",
                                                      ACours, "Cours fils débordant de son père");
                                       },
                                       Vaut(&TypeCours::Duree, 1u)},
                             TCasFaute{"SubstitutFinissantHorsGrille",
                                       SurCoursSimple([](TypeCours& ACours) {
                                         ACours.StatutCours = EnseignementRemplacement;
                                         // Keeps the substitute's weeks equal to its potential
                                         // ones, so the only fault left is where it ends.
                                         ACours.DomaineCours = ACours.DomainePotentiel;
                                         // Same numbers as for the ordinary course, 48 and 3 cut
                                         // to 2, but another check speaks when the course is a
                                         // substitute.
                                         ACours.Place = 48;
                                         ACours.Duree = 3;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurFinDeCoursHorsGrille", ACours,
                                                      "Fin du cours " + std::to_string(ACours) +
                                                          " hors grille");
                                       },
                                       Vaut(&TypeCours::Duree, 2u)},
                             TCasFaute{"NonPlaceDansLaGrille",
                                       SurCoursSimple([](TypeCours& ACours) {
                                         NonPlace(ACours);
                                         // Comes after NonPlace, which has just written 50. State
                                         // and place now contradict each other; the correction
                                         // believes the state and puts 50 back.
                                         ACours.Place = 12;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurNonPlaceDeCours", ACours,
                                                      "Place <> NONPLACE pour état non placé");
                                       },
                                       Vaut(&TypeCours::Place, 50u)},
                             TCasFaute{"NonPlaceTropLong", SurCoursSimple([](TypeCours& ACours) {
                                         NonPlace(ACours);
                                         // An unplaced course has no starting point to measure an
                                         // overflow from, so its length is compared with a whole
                                         // day: 12 is cut to 10.
                                         ACours.Duree = 12;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurDureeDeCoursTropGrande", ACours,
                                                      "Duree > Places Par Jour");
                                       },
                                       Vaut(&TypeCours::Duree, 10u)},
                             TCasFaute{"VerrouJauneNonPlace", SurCoursSimple([](TypeCours& ACours) {
                                         // The course is first unplaced consistently, which leaves
                                         // the lock as the only field that does not suit an
                                         // unplaced course.
                                         NonPlace(ACours);
                                         ACours.VerrouJaune = true;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurVerrouJauneSurCoursPlace",
                                                      ACours, "Verrou jaune sur cours non placé");
                                       },
                                       Vaut(&TypeCours::VerrouJaune, false)},
                             TCasFaute{"InfosCoursDePere", SurCoursSimple([](TypeCours& ACours) {
                                         // Element 0 is not admitted on a simple or child course.
                                         // The expectation looks at this element alone and says
                                         // nothing of the rest of the set.
                                         ACours.InfosCours.Inclure(0);
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurChampsDeCoursFilsOuSimple",
                                                      ACours,
                                                      "InfosCours (pour cours fils ou simple)");
                                       },
                                       [](TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                          const TypeCours&) {
                                         EXPECT_FALSE(AEcole.Cours(ACours).InfosCours.Contient(0));
                                       }},
                             TCasFaute{"RepartitionSurCoursSimple",
                                       SurCoursSimple([](TypeCours& ACours) {
                                         // A simple course has no children to distribute, so the
                                         // mode goes back to Aucun.
                                         ACours.ModeRepartitionReel = TypeModeRepartition::Simple;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurModeRepartitionReelDeCours",
                                                      ACours, "ModeRepartitionReel");
                                       },
                                       Vaut(&TypeCours::ModeRepartitionReel, TypeModeRepartition::
                                                                                 Aucun)},
                             TCasFaute{"PotentielHorsPeriodes",
                                       SurCoursSimple([](TypeCours& ACours) {
                                         // Weeks 1 to 20 are only half of what the course's
                                         // periods allow. The domain is worked out again from
                                         // them, which gives 1 to 40.
                                         ACours.DomainePotentiel = SemainesBaseXiMrv(1, 20);
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurDomainePotentielDeCours",
                                                      ACours,
                                                      "DomainePotentiel non conforme pour le cours "
                                                      "normal numéro " +
                                                          std::to_string(ACours));
                                       },
                                       Vaut(&TypeCours::DomainePotentiel,
                                            SemainesBaseXiMrv(1, 40))},
                             TCasFaute{"PlaceEnPeriodeQHorsAnnee",
                                       [](TEcoleVerifieeEssai& AEcole) {
                                         // A period past the year, so that the
                                         // potential weeks agree with the periods.
                                         auto& periodes = AEcole.Table<TXiPeriodeCalendrier>();
                                         TypePeriodeCalendrier apres = periodes.NouvelArticle();
                                         apres.Libelle = "Après l'année";
                                         // Weeks 41 to 52 follow directly on the 1 to 40 of the
                                         // school's own period, so the two together cover the 1 to
                                         // 52 given to the course below.
                                         apres.DomainePeriode = SemainesBaseXiMrv(41, 52);
                                         periodes.Creer(apres);
                                         const uint32_t cours = AEcole.CoursSimpleNormal(3);
                                         AEcole.ChangerCoursBrut(cours, [&](TypeCours& ACours) {
                                           ACours.Periode = SemaineQ;
                                           ACours.DomainePotentiel = SemainesBaseXiMrv(1, 52);
                                           // Must come last: SemainesPlacees receives the row with
                                           // the period and the potential weeks that have just
                                           // been set.
                                           ACours.DomaineCours = AEcole.SemainesPlacees(ACours);
                                         });
                                         return cours;
                                       },
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne(
                                             "TVerificateurPeriodeEtDomaineDeCoursPlace", ACours,
                                             "Cours PeriodeQ et placé " + std::to_string(ACours));
                                       },
                                       [](TEcoleVerifieeEssai& AEcole,
                                          uint32_t ACours, const TypeCours&) {
                                         const TypeCours cours = AEcole.Cours(ACours);
                                         // Mended by unplacing: state, place and weeks change
                                         // together, to the values an unplaced course carries.
                                         // Period and potential weeks are not judged here.
                                         EXPECT_EQ(cours.Etat, APoser);
                                         EXPECT_EQ(cours.Place, 50u);
                                         EXPECT_TRUE(cours.DomaineCours.EstVide());
                                       }},
                             TCasFaute{"FilsHistoriqueDEtatDifferent",
                                       SurFils([](TypeCours& ACours) {
                                         ACours.StatutCours = EnseignementHistorique;
                                         // Only the child is changed; its father stays placed. The
                                         // child's state is brought back to Pose, and its status
                                         // is not what the finding is about.
                                         ACours.Etat = APoser;
                                       }),
                                       TypeLancement::Complet,
                                       [](TEcoleVerifieeEssai&, uint32_t ACours) {
                                         return Ligne("TVerificateurEtatDeCoursFils", ACours,
                                                      "Etat de cours fils différent du père");
                                       },
                                       Vaut(&TypeCours::Etat, Pose)},
                             TCasFaute{
                                 "PereSansAssezDeSallesDuGroupe",
                                 [](TEcoleVerifieeEssai& AEcole) {
                                   const uint32_t pere = PremierPere(AEcole);
                                   const uint32_t labos = SalleNommee(AEcole, "Labos");
                                   // The father holds the "Labos" group once and its first child
                                   // twice. Occurrences are counted, so 2 against 1 is a fault
                                   // although the father does have the group; that is why the same
                                   // link is made twice.
                                   AEcole.Lien(pere, Salle, labos);
                                   const uint32_t fils =
                                       AEcole.Table<TXiCours>().NumerosCoursFils(pere).front();
                                   AEcole.Lien(fils, Salle, labos);
                                   AEcole.Lien(fils, Salle, labos);
                                   return pere;
                                 },
                                 TypeLancement::Complet,
                                 [](TEcoleVerifieeEssai&, uint32_t APere) {
                                   // Built by hand instead of with Ligne, as no correction line is
                                   // expected: the lack is reported and left as it is.
                                   return "Le cours père " + std::to_string(APere) +
                                          " ne contient pas suffisament d'occurence du groupe de "
                                          "salle Labos";
                                 },
                                 [](TEcoleVerifieeEssai& AEcole, uint32_t APere, const TypeCours&) {
                                   // The verifier's own predicate still answers yes after the run,
                                   // which confirms that no link was added to the father.
                                   EXPECT_TRUE(
                                       TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(
                                           *AEcole.FBase, APere));
                                 }}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VerificateurCoursCalendrier, ACourseWithoutCalendarTakesTheFirstOneItFitsOnceThereAreSome) {
  TEcoleVerifieeEssai ecole(3, 2);
  const uint32_t cours = ecole.CoursSimpleNormal(0);
  TRef<IErreur> mere;
  // At this point the school offers no calendar the course could be given, so the missing one is
  // not reported. The error is still null afterwards and serves again for the second run.
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  EXPECT_FALSE(mere) << Messages(mere);

  auto& periodes = ecole.Table<TXiPeriodeCalendrier>();
  // Stays 0 if no period covers exactly weeks 1 to 40. It is later used as the period of the
  // yearly calendar, so the school must have one.
  uint32_t semainesDeCours = 0;
  for (uint32_t periode : periodes.ListeNumeros())
    if (periodes.Donnees(periode).DomainePeriode == SemainesBaseXiMrv(1, 40))
      semainesDeCours = periode;
  TypePeriodeCalendrier moitie = periodes.NouvelArticle();
  moitie.Libelle = "Premier semestre";
  moitie.DomainePeriode = SemainesBaseXiMrv(1, 20);
  const uint32_t premierSemestre = periodes.Creer(moitie);
  auto& calendriers = ecole.Table<TXiCalendrier>();
  auto& relations = ecole.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  const uint32_t alternance = ecole.Table<TXiAlternance>().AlternancePredefinie(OCA_Vide);
  // A calendar counts through its periods. Each one created here is linked to the complete year
  // and to the period given, both with the same alternation; ARang is its rank among the
  // calendars.
  auto calendrier = [&](const char* ALibelle, uint32_t ARang, uint32_t APeriode) {
    const uint32_t numero = calendriers.Creer(TypeCalendrier{0, ALibelle, Personnalise, ARang});
    for (uint32_t periode : {periodes.PeriodeAnneeComplete(), APeriode})
      relations.Creer(TypeRelationAlternancePeriodeCalendrierCalendrier{
          0, OCRAPCC_Utilisateur, alternance, periode, numero});
    return numero;
  };
  // This calendar has the lower rank but stops at week 20. If rank alone decided, the course would
  // receive it.
  calendrier("Semestres", 1, premierSemestre);
  const uint32_t annuel = calendrier("Annuel", 2, semainesDeCours);

  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  EXPECT_THAT(Messages(mere),
              HasSubstr(Ligne("TVerificateurNumeroCalendrierDeCours", cours, "NumeroCalendrier")));
  // The second calendar, whose period runs over weeks 1 to 40, is chosen: the order only matters
  // between calendars that the course fits.
  EXPECT_EQ(ecole.Cours(cours).NumeroCalendrier, annuel);
}

// A simple course of one teacher; its teacher link.
uint32_t LienDuSeulProfesseur(TEcoleVerifieeEssai& AEcole, uint32_t& ACours) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  // The loop has no bound of its own, so it relies on the school holding a simple course with
  // exactly one teacher. ACours is overwritten at each turn and ends on the course whose link is
  // returned.
  for (int32_t rang = 0;; ++rang) {
    ACours = AEcole.CoursSimpleNormal(rang);
    const std::vector<uint32_t> professeurs = liens.NumerosDeCoursEtGenre(ACours, Professeur);
    if (professeurs.size() == 1) return professeurs.front();
  }
}

// Changes a copy of the row and hands it to the table's own Modifier, which takes it by reference,
// and not to the TCustomXi overload.
void NommerGroupe(TEcoleVerifieeEssai& AEcole, uint32_t ALien, const std::string& ANom) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.Donnees(ALien);
  lien.NomGroupe = ANom;
  liens.Modifier(ALien, lien);
}

TEST(VerificateurCoursPrecisionDeGroupe, ASingleTeachersGroupNameNotFromTheServicesIsCleared) {
  TEcoleVerifieeEssai ecole(5, 3);
  uint32_t cours = 0;
  const uint32_t lien = LienDuSeulProfesseur(ecole, cours);
  NommerGroupe(ecole, lien, "Latin");
  TRef<IErreur> mere;
  // Called directly, so no other check takes part and the report can be compared in full below.
  TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(*ecole.FBase, mere);
  // An equality and not a search: the heading, the single finding and its end are all fixed. No
  // second line follows the finding.
  EXPECT_EQ(Messages(mere),
            "RÉSUMÉ CORRECTIONS | TVerificateurPrecisionDeGroupeUnSeulProfesseur>"
            "TXiCours>" +
                std::to_string(cours) +
                "> Cours à un seul prof non fils avec une précision de Groupe non "
                "issue des services GEP¤");
  // The name alone is cleared; the link and the course stay.
  EXPECT_EQ(ecole.Table<TXiRelationCoursRessource>().Donnees(lien).NomGroupe, "");
  EXPECT_TRUE(ecole.Table<TXiCours>().ArticleExiste(cours));
}

TEST(VerificateurCoursPrecisionDeGroupe, TwoTeachersKeepTheirGroupName) {
  TEcoleVerifieeEssai ecole(5, 3);
  uint32_t cours = 0;
  const uint32_t lien = LienDuSeulProfesseur(ecole, cours);
  NommerGroupe(ecole, lien, "Latin");
  auto& liens = ecole.Table<TXiRelationCoursRessource>();
  auto& professeurs = ecole.Table<TXiProfesseur>();
  // Adds the first teacher who is not already on the course, then stops: two teachers are enough
  // for the group name to serve a purpose. Taking the same one again would leave the course with a
  // single person.
  for (uint32_t professeur : professeurs.ListeNumeros())
    if (professeur != liens.Donnees(lien).NumeroRessource) {
      ecole.Lien(cours, Professeur, professeur);
      break;
    }
  TRef<IErreur> mere;
  TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(*ecole.FBase, mere);
  // Nothing is reported, and below the name is still there: the check leaves the link alone as
  // soon as a second teacher is present.
  EXPECT_FALSE(mere) << Messages(mere);
  EXPECT_EQ(liens.Donnees(lien).NomGroupe, "Latin");
}

// The last failing substitution is named: the father, after a simple course.
TEST(VerificateurCoursSubstitut, ASubstituteOfACourseThatCannotBeCancelledIsReported) {
  TEcoleVerifieeEssai ecole(5, 3);
  // A course without links, turned into a substitute, brings no class or teacher that might set
  // off other checks.
  const uint32_t substitut = ecole.CoursSansLien();
  ecole.ChangerCoursBrut(substitut, [](TypeCours& ACours) {
    ACours.StatutCours = EnseignementRemplacement;
    // Potential and real weeks are both week 5, the week of the substitutions below, so the
    // substitute is consistent in itself and the fault lies with the courses it replaces.
    ACours.DomainePotentiel = ACours.DomaineCours = SemainesBaseXiMrv(5, 5);
  });
  const uint32_t pere = ecole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  const uint32_t simple = ecole.CoursSimpleNormal(0);
  auto& substitutions = ecole.Table<TXiRelationCoursSubstitut>();
  // The order matters: the relations are created for the simple course and then for the father,
  // and the report is expected to name the later of the two.
  for (uint32_t normal : {simple, pere}) {
    TypeRelationCoursSubstitut relation;
    // The row is written through TCustomXi, so its identifier has to be supplied here.
    relation.Ident = ecole.NouvelIdentBrut();
    relation.NumeroCoursNormal = normal;
    relation.NumeroCoursSubstitut = substitut;
    relation.Domaine = SemainesBaseXiMrv(5, 5);
    substitutions.TCustomXi::Creer(&relation);
  }
  TRef<IErreur> mere;
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  // The text ends on a line break instead of ¤, so a correction line follows, whose wording is not
  // fixed by this test.
  EXPECT_THAT(
      Messages(mere),
      HasSubstr("TVerificateurCoursNormalDeCoursSubstitut>TXiCours>" + std::to_string(substitut) +
                "> Cours normal " + std::to_string(pere) + " de substitut " +
                std::to_string(substitut) + ": pas annulable sur le domaine substitué\r\n"));
}

// A simple normal course of one class and one teacher.
uint32_t CoursDUneClasse(TEcoleVerifieeEssai& AEcole, uint32_t& AClasse) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  // No bound here either: the school must have such a course. AClasse is written only once the
  // course is found.
  for (int32_t rang = 0;; ++rang) {
    const uint32_t cours = AEcole.CoursSimpleNormal(rang);
    const std::vector<uint32_t> classes = liens.NumerosDeCoursEtGenre(cours, Classe);
    // The single teacher matters as much as the class: the co-teaching cases start from this
    // course and add the second teacher themselves.
    if (classes.size() == 1 && liens.NumerosDeCoursEtGenre(cours, Professeur).size() == 1) {
      AClasse = liens.Donnees(classes.front()).NumeroRessource;
      return cours;
    }
  }
}

// The course must already have a teacher, since the first link is read without a check. The result
// can be any other teacher of the school, and an exception says that there is none.
uint32_t AutreProfesseur(TEcoleVerifieeEssai& AEcole, uint32_t ACours) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  const uint32_t premier =
      liens.Donnees(liens.NumerosDeCoursEtGenre(ACours, Professeur).front()).NumeroRessource;
  for (uint32_t professeur : AEcole.Table<TXiProfesseur>().ListeNumeros())
    if (professeur != premier) return professeur;
  throw Exception("Un seul professeur");
}

// The course's modality (the school's "CG") is a co-teaching one.
void ModaliteDeCoEnseignement(TEcoleVerifieeEssai& AEcole) {
  // The link between the two tables is the code: the row created here carries the same "CG" as the
  // course's modality, with CoEns set. A case that skips this call leaves the course with a
  // modality that does not allow co-teaching.
  TypeModaliteGEP gep;
  gep.Code = "CG";
  gep.CoEns = true;
  AEcole.Table<TXiModaliteGEP>().Creer(gep);
}

struct TCasCoEnseignement {
  const char* Nom;
  // Whether ModaliteDeCoEnseignement is called before the run.
  bool ModaliteCoEnseignement;
  // Whether another teacher is linked to the course, which starts with exactly one.
  bool DeuxiemeProfesseur;
  // The second teacher's link teaches a subject of its own, not the course's.
  bool AutreMatiere;
  // Whether the flag must be reported and cleared; otherwise it has to survive the run.
  bool Constat;
};

class VerificateurCoursCoEnseignement : public testing::TestWithParam<TCasCoEnseignement> {};

TEST_P(VerificateurCoursCoEnseignement, IsClearedWhenTheCourseCannotBeCoTaught) {
  const TCasCoEnseignement& cas = GetParam();
  TEcoleVerifieeEssai ecole(5, 3);
  uint32_t classe = 0;
  const uint32_t cours = CoursDUneClasse(ecole, classe);
  if (cas.ModaliteCoEnseignement) ModaliteDeCoEnseignement(ecole);
  auto& liens = ecole.Table<TXiRelationCoursRessource>();
  // The subject is only looked at inside this branch, so AutreMatiere has no effect without a
  // second teacher.
  if (cas.DeuxiemeProfesseur) {
    const uint32_t second = AutreProfesseur(ecole, cours);
    ecole.Lien(cours, Professeur, second);
    if (cas.AutreMatiere) {
      const uint32_t matiereCours = ecole.Cours(cours).NumeroMatiere;
      // Ends on the last subject that is neither the course's own nor the empty one; the empty
      // subject would not make the second teacher a teacher of something else.
      uint32_t autre = 0;
      for (uint32_t matiere : ecole.Table<TXiMatiere>().ListeNumeros())
        if (matiere != matiereCours && matiere != ecole.Table<TXiMatiere>().MatiereVide())
          autre = matiere;
      // Both links receive an explicit subject: the course's for the first teacher, the other one
      // for the second. Only one person is then left teaching the course's subject.
      for (uint32_t lien : liens.NumerosDeCoursEtGenre(cours, Professeur)) {
        TypeRelationCoursRessource relation = liens.Donnees(lien);
        relation.NumeroMatiere = relation.NumeroRessource == second ? autre : matiereCours;
        liens.TCustomXi::Modifier(lien, &relation);
      }
    }
  }
  // Set after the links are ready. It is the claim that the verifier has to accept or withdraw.
  ecole.ChangerCoursBrut(cours, [](TypeCours& ACours) { ACours.CoEnseignement = true; });
  TRef<IErreur> mere;
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  const std::string ligne = Ligne("TVerificateurCoenseignementDeCours", cours, "CoEnseignement");
  if (cas.Constat)
    EXPECT_THAT(Messages(mere), HasSubstr(ligne));
  else
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr("TVerificateurCoenseignementDeCours")));
  // The flag must end as the opposite of the finding: reported means cleared, silent means kept.
  EXPECT_EQ(ecole.Cours(cours).CoEnseignement, !cas.Constat);
}

// The flag survives in one case out of four, when the modality allows it and two teachers share
// the course's subject. Each of the others removes one condition: the second teacher, the
// modality, or the common subject.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurCoursCoEnseignement,
    testing::Values(TCasCoEnseignement{"UnSeulProfesseur", true, false, false, true},
                    TCasCoEnseignement{"ModaliteSansCoEnseignement", false, true, false, true},
                    TCasCoEnseignement{"DeuxProfesseursEtModalite", true, true, false, false},
                    TCasCoEnseignement{"ProfesseurDUneAutreMatiere", true, true, true, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VerificateurCoursCoEnseignement, AFatherCannotBeCoTaught) {
  TEcoleVerifieeEssai ecole(5, 3);
  // The modality allows co-teaching here, so it is not what makes the check object: the course is
  // refused because it is a father.
  ModaliteDeCoEnseignement(ecole);
  const uint32_t pere = PremierPere(ecole);
  ecole.ChangerCoursBrut(pere, [](TypeCours& ACours) { ACours.CoEnseignement = true; });
  TRef<IErreur> mere;
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  EXPECT_THAT(Messages(mere),
              HasSubstr(Ligne("TVerificateurCoenseignementDeCours", pere, "CoEnseignement")));
  EXPECT_FALSE(ecole.Cours(pere).CoEnseignement);
}

// Two children of the first father that has two.
std::pair<uint32_t, uint32_t> DeuxFreres(TEcoleVerifieeEssai& AEcole) {
  auto& cours = AEcole.Table<TXiCours>();
  for (uint32_t pere : cours.NumerosCoursPeresNormaux()) {
    std::vector<uint32_t> fils = cours.NumerosCoursFils(pere);
    // Sorted so that the first of the pair has the lower number. The identifier test depends on
    // it, as it expects that one to lose the identifier.
    std::sort(fils.begin(), fils.end());
    if (fils.size() >= 2) return {fils[0], fils[1]};
  }
  // Reached only when no father has two children; fathers with fewer are skipped by the loop.
  throw Exception("Aucun père de deux fils");
}

TEST(VerificateurCoursIdentifiantFils, ASiblingSharingTheIdentifierLosesIt) {
  TEcoleVerifieeEssai ecole(5, 3);
  // The pair comes in increasing order of number, which tells in advance which of the two will be
  // corrected.
  const auto [premier, second] = DeuxFreres(ecole);
  // Not 0, because 0 is what a course carries once its identifier has been taken away.
  const uint32_t identifiant = 900001;
  for (uint32_t fils : {premier, second})
    ecole.ChangerCoursBrut(fils, [&](TypeCours& ACours) { ACours.IdentifiantCours = identifiant; });
  TRef<IErreur> mere;
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  // The finding is attached to the lower-numbered child and gives its sibling in brackets. What
  // the correction adds after it is left open.
  EXPECT_THAT(Messages(mere),
              HasSubstr("TVerificateurIdentifiantCoursFils>TXiCours>" + std::to_string(premier) +
                        "> Frère de même identifiant (" + std::to_string(second) + ")"));
  // One of the two is enough to end the conflict: the first goes to 0 and the second keeps the
  // value, so whatever refers to it still finds one course.
  EXPECT_EQ(ecole.Cours(premier).IdentifiantCours, 0u);
  EXPECT_EQ(ecole.Cours(second).IdentifiantCours, identifiant);
  // Mended: a second run finds nothing more.
  TRef<IErreur> encore;
  // A fresh error object: with the first one, the old finding would still be in the text and the
  // check below would fail.
  Lancer(TypeLancement::Complet, *ecole.FBase, encore);
  EXPECT_THAT(Messages(encore), testing::Not(HasSubstr("TVerificateurIdentifiantCoursFils")));
}

TEST(VerificateurCoursIdentifiantFils, TheTwoFortnightsOfTheSameTeachersMayShareIt) {
  TEcoleVerifieeEssai ecole(5, 3);
  const auto [premier, second] = DeuxFreres(ecole);
  auto& liens = ecole.Table<TXiRelationCoursRessource>();
  // The same teachers in both: the second's teachers become the first's.
  for (uint32_t lien : liens.NumerosDeCoursEtGenre(second, Professeur))
    liens.TCustomXi::Supprimer(lien);
  // After this loop both children have exactly the same teachers. A leftover teacher on either
  // side would make them two different lessons sharing one identifier.
  for (uint32_t professeur :
       liens.RessourcesDeCoursDeGenre(premier, Professeur, TypeDomaine::Plein()))
    ecole.Lien(second, Professeur, professeur);
  const uint32_t identifiant = 900001;
  ecole.ChangerCoursBrut(premier, [&](TypeCours& ACours) {
    ACours.IdentifiantCours = identifiant;
    // One child in each fortnight is the second half of the exemption; with the same teachers but
    // the same weeks they would be in conflict again.
    ACours.Periode = SemaineA;
  });
  ecole.ChangerCoursBrut(second, [&](TypeCours& ACours) {
    ACours.IdentifiantCours = identifiant;
    ACours.Periode = SemaineB;
  });
  TRef<IErreur> mere;
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  // Limited to this check, because moving the children to A and B may give others a reason to
  // speak.
  EXPECT_THAT(Messages(mere), testing::Not(HasSubstr("TVerificateurIdentifiantCoursFils")));
  // The first child is the one that loses the identifier in the test above, so it is the one to
  // look at here.
  EXPECT_EQ(ecole.Cours(premier).IdentifiantCours, identifiant);
}

TEST(VerificateurCoursRelationClasseMatiere, ASubjectMissingFromTheClassIsReportedOnly) {
  TEcoleVerifieeEssai ecole(5, 3);
  uint32_t classe = 0;
  const uint32_t cours = CoursDUneClasse(ecole, classe);
  const uint32_t matiere = ecole.Cours(cours).NumeroMatiere;
  auto& classesMatieres = ecole.Table<TXiRelationClasseMatiere>();
  // The relation is searched for with the course's own class and subject, so the one removed is
  // the one this course needs. Other courses of the class in the same subject may miss it as well.
  const uint32_t relation = classesMatieres.ChercherRelation(classe, matiere);
  // 0 would mean that the school never had the relation, and the deletion below would then plant
  // nothing.
  ASSERT_NE(relation, 0u);
  classesMatieres.Supprimer(relation);
  // Taken after the deletion, so that the comparison at the end covers the run alone.
  const TImages avant = TImages::De(ecole);
  TRef<IErreur> mere;
  Lancer(TypeLancement::Complet, *ecole.FBase, mere);
  const std::string numero = std::to_string(cours);
  EXPECT_THAT(Messages(mere),
              HasSubstr("TVerificateurRelationClasseMatiereManquante>TXiCours>" + numero +
                        "> ** Manque Relation Classe Matiere Cours " + numero +
                        " **. Manque appel à <TCachePoidsCours>.InvaliderCours. Pour corriger "
                        "ouvrir parametres généraux!!"));
  // Searched for separately from the first part, which leaves the text between the two free. This
  // part proves that the report names the right class and subject.
  EXPECT_THAT(Messages(mere), HasSubstr(" Classe " + std::to_string(classe) + " Matiere " +
                                        std::to_string(matiere) + " !!"));
  // The missing relation is reported without any attempt to mend it through the course, its links
  // or its parentage.
  EXPECT_TRUE(TImages::De(ecole) == avant);
}

}  // namespace
}  // namespace calvane
