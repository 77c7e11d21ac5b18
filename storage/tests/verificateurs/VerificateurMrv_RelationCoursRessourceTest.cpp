/*
 * Plants faults in the links between courses and their resources, then checks that the verifiers
 * report them, mend them and leave the other links as they were. A table of cases supplies the
 * planting, the kind of run, the expected finding and the final state, and one parameterised test
 * compares images of the link table taken before and after the run. Further tests cover a school
 * with no fault, the full wording of one finding, week labels, and a father course split through a
 * recording service. Helpers write their rows through TCustomXi, and the planted link's number
 * ties the steps together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_RelationCoursEtiquette.h"
#include "storage/verificateurs/VerificateurMrv_RelationCoursRessource.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::SemainesBaseXiMrv;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;
using TImageLiens = std::map<uint32_t, std::string>;

// The first value runs the whole correction of the course links; the others each call one check
// directly, so that its finding can be tested apart from the rest.
enum class TypeLancementLiens {
  Complet,
  PeriodeDomaine,
  ComposantesGroupe,
  HorsPotentiel,
  Etiquettes
};

void LancerLiens(TypeLancementLiens ALancement, TBaseXiMrv& ABase, TRef<IErreur>& AMere) {
  using V = TVerificateurRelationCoursRessource;
  switch (ALancement) {
    case TypeLancementLiens::Complet:
      // The empty list does not narrow the run: cases that start this way expect findings from
      // several different checks.
      TVerificateurTableMrv::CorrigerUnitaire<V>(
          ABase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, AMere);
      break;
    case TypeLancementLiens::PeriodeDomaine:
      V::VerifierPeriodeDomaineDeRelationCoursRessource(ABase, AMere);
      break;
    case TypeLancementLiens::ComposantesGroupe:
      V::VerifierComposantesGroupeDeRelation(ABase, AMere);
      break;
    case TypeLancementLiens::HorsPotentiel:
      V::VerifierDomaineRelationHorsPotentiel(ABase, AMere);
      break;
    case TypeLancementLiens::Etiquettes:
      // This one belongs to the verifier of label links, not of resource links, though it is
      // started in the same way.
      TVerificateurRelationCoursEtiquette::VerifierSemaineDeRelationCoursEtiquette(ABase, AMere);
      break;
  }
}

TEST(VerificateurRelationsSansFaute, AddsNothingAndChangesNothing) {
  TEcoleVerifieeEssai ecole(50, 30);
  for (TypeLancementLiens lancement :
       {TypeLancementLiens::Complet, TypeLancementLiens::PeriodeDomaine,
        TypeLancementLiens::ComposantesGroupe, TypeLancementLiens::HorsPotentiel,
        TypeLancementLiens::Etiquettes}) {
    // The image is taken again at each turn, so a change is charged to the run that made it.
    // Comparing it also catches a write that leaves no message.
    const TImageLiens avant = ecole.Image<TXiRelationCoursRessource>();
    TRef<IErreur> mere;
    LancerLiens(lancement, *ecole.FBase, mere);
    // A scoped enumeration has no stream output of its own, hence the cast that shows which run
    // failed.
    EXPECT_EQ(Messages(mere), "") << static_cast<int>(lancement);
    EXPECT_EQ(ecole.Image<TXiRelationCoursRessource>(), avant) << static_cast<int>(lancement);
  }
}

// A simple course of the school, its class and its link to that class.
struct TCoursDeClasse {
  uint32_t Cours = 0;
  uint32_t Classe = 0;
  uint32_t LienClasse = 0;
};

// ARang picks among the simple courses, so another rank may lead to another class. The course must
// have a class link, since front on an empty vector is undefined.
TCoursDeClasse CoursDeClasse(TEcoleVerifieeEssai& AEcole, int32_t ARang = 0) {
  TCoursDeClasse trouve;
  trouve.Cours = AEcole.CoursSimpleNormal(ARang);
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  trouve.LienClasse = liens.NumerosDeCoursEtGenre(trouve.Cours, Classe).front();
  trouve.Classe = liens.Donnees(trouve.LienClasse).NumeroRessource;
  return trouve;
}

// No search is made for an existing link to the same resource, which lets the duplicate cases add
// one twice. The number returned is the one the cases follow through the run.
uint32_t LienBrut(TEcoleVerifieeEssai& AEcole, uint32_t ACours, TypeGenreRessource AGenre,
                  uint32_t ARessource) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.NouvelArticle();
  lien.NumeroCours = ACours;
  lien.GenreRessource = AGenre;
  lien.NumeroRessource = ARessource;
  // Weeks 1 to 40 are the span that the period and potential cases expect after their correction,
  // so a link made here adds no fault of weeks.
  lien.DomaineRelation = SemainesBaseXiMrv(1, 40);
  lien.Ident = AEcole.NouvelIdentBrut();
  return liens.TCustomXi::Creer(&lien);
}

// It works on a copy and writes it through TCustomXi, so a test can store weeks or a weighting
// that the verifier must reject.
template <class F>
void ChangerLien(TEcoleVerifieeEssai& AEcole, uint32_t ALien, F AChangement) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.Donnees(ALien);
  AChangement(lien);
  liens.TCustomXi::Modifier(ALien, &lien);
}

// This count decides whether a repeated teacher is a fault: with 1 the second link is removed,
// with 2 it stays.
void FixerOccurences(TEcoleVerifieeEssai& AEcole, uint32_t AProfesseur, int32_t AOccurences) {
  auto& professeurs = AEcole.Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.Donnees(AProfesseur);
  professeur.NombreDOccurences = AOccurences;
  professeurs.TCustomXi::Modifier(AProfesseur, &professeur);
}

// A simple course that has a teacher, and that teacher.
uint32_t CoursAvecProfesseur(TEcoleVerifieeEssai& AEcole, uint32_t& AProfesseur) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  // The loop ends only at a course with a teacher, so the school must have at least one.
  // AProfesseur is written just before the return.
  for (int32_t rang = 0;; ++rang) {
    const uint32_t cours = AEcole.CoursSimpleNormal(rang);
    const std::vector<uint32_t> professeurs = liens.NumerosDeCoursEtGenre(cours, Professeur);
    if (professeurs.empty()) continue;
    AProfesseur = liens.Donnees(professeurs.front()).NumeroRessource;
    return cours;
  }
}

// Both lists must be non-empty, as front is called on each. The father comes back through APere,
// and a final check can call this again to find the same father after the run.
uint32_t PremierFils(TEcoleVerifieeEssai& AEcole, uint32_t& APere) {
  APere = AEcole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  return AEcole.Table<TXiCours>().NumerosCoursFils(APere).front();
}

// The first child of the first father with two, made one of a fortnight pair
// sharing an identifier (its twin on the other fortnight when AJumeauEnQuinzaine,
// else weekly), its potential weeks past a period beyond the lessons: every
// link but the one returned covers them, that one only the lessons' weeks.
uint32_t LienPartielDeFils(TEcoleVerifieeEssai& AEcole, bool AJumeauEnQuinzaine) {
  auto& periodes = AEcole.Table<TXiPeriodeCalendrier>();
  TypePeriodeCalendrier apres = periodes.NouvelArticle();
  apres.Libelle = "Après l'année";
  // The new period starts right after week 40, so that weeks 1 to 52 are made up of whole periods.
  // Without it the longer links would end inside no known period and raise a different question.
  apres.DomainePeriode = SemainesBaseXiMrv(41, 52);
  periodes.Creer(apres);
  auto& cours = AEcole.Table<TXiCours>();
  for (uint32_t pere : cours.NumerosCoursPeresNormaux()) {
    std::vector<uint32_t> fils = cours.NumerosCoursFils(pere);
    // A father with one child cannot supply the twin, so it is passed over.
    if (fils.size() < 2) continue;
    // Sorting makes the choice of the child and its twin depend on their numbers, not on the order
    // in which the table lists them.
    std::sort(fils.begin(), fils.end());
    AEcole.ChangerCoursBrut(fils[0], [](TypeCours& ACours) {
      // The number only has to be the same on both children, since the shared identifier is what
      // pairs them.
      ACours.IdentifiantCours = 900003;
      ACours.Periode = SemaineA;
      ACours.DomainePotentiel = SemainesBaseXiMrv(1, 52);
    });
    AEcole.ChangerCoursBrut(fils[1], [&](TypeCours& ACours) {
      ACours.IdentifiantCours = 900003;
      // With SemaineB the two children form the fortnight pair of the expected fault. With
      // SemaineQ they still share the identifier, but the link must be left alone.
      ACours.Periode = AJumeauEnQuinzaine ? SemaineB : SemaineQ;
    });
    auto& liens = AEcole.Table<TXiRelationCoursRessource>();
    const std::vector<uint32_t> siens = liens.NumerosDeCours(fils[0]);
    // The count starts at 1 because the link of rank 0 is the one made partial below.
    for (size_t rang = 1; rang < siens.size(); ++rang)
      ChangerLien(AEcole, siens[rang], [](TypeRelationCoursRessource& ALien) {
        ALien.DomaineRelation = SemainesBaseXiMrv(1, 52);
      });
    // The course may run in weeks 1 to 52 but this link stops at 40, so it lacks the twelve weeks
    // from 41 to 52.
    ChangerLien(AEcole, siens.front(), [](TypeRelationCoursRessource& ALien) {
      ALien.DomaineRelation = SemainesBaseXiMrv(1, 40);
    });
    return siens.front();
  }
  throw Exception("Aucun père de deux fils");
}

// Two groups linked to a course of a class: the first made of that class, the
// second of the same class when APartage, else of another class that the course
// also holds. The first group's link is returned.
uint32_t DeuxGroupesDuCours(TEcoleVerifieeEssai& AEcole, bool APartage) {
  const TCoursDeClasse cours = CoursDeClasse(AEcole);
  const uint32_t autre = CoursDeClasse(AEcole, 40).Classe;
  // Both variants need a second class to be meaningful, so a school that yields the same class
  // twice stops the set-up here.
  if (autre == cours.Classe) throw Exception("Une seule classe");
  // The second group will be made of this other class. Without its link the course would hold a
  // group lacking a component, which is a separate fault.
  if (!APartage) LienBrut(AEcole, cours.Cours, Classe, autre);
  uint32_t premierLien = 0;
  for (int32_t rang = 0; rang < 2; ++rang) {
    auto& groupes = AEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = rang == 0 ? "Latin" : "Grec";
    groupe.NomZAV = groupe.NomCALVANE;
    groupe.Ident = AEcole.NouvelIdentBrut();
    const uint32_t numero = groupes.TCustomXi::Creer(&groupe);
    // A number of 0 is taken as a refusal; going on would attach the component and the link to no
    // group.
    if (numero == 0) throw Exception("Groupe refusé");
    // The first group always gets the course's class. The second gets it too when APartage is
    // true, so their pupils overlap; when it is false it gets the other class.
    TypeRelationGroupeComposante composante{AEcole.NouvelIdentBrut(), numero,
                                            rang == 1 && !APartage ? autre : cours.Classe, Classe};
    AEcole.Table<TXiRelationGroupeComposante>().TCustomXi::Creer(&composante);
    const uint32_t lien = LienBrut(AEcole, cours.Cours, Groupe, numero);
    // Only the first link is returned. In the shared case that one must be deleted, and the
    // comparison of images requires the second to remain.
    if (rang == 0) premierLien = lien;
  }
  return premierLien;
}

// One planted fault: what it plants (the link concerned), how the run starts,
// the finding expected in the report, and the state of the links after it.
struct TCasLien {
  const char* Nom;
  std::function<uint32_t(TEcoleVerifieeEssai&)> Planter;
  TypeLancementLiens Lancement;
  // It takes the number of the planted link, known only once the school is built. Cases that set
  // Absent leave it null.
  std::function<std::string(uint32_t)> Constat;
  std::function<void(TEcoleVerifieeEssai&, uint32_t)> Etat;
  // Without a finding: a text the report must not hold.
  const char* Absent = nullptr;
};

class VerificateurRelationsFaute : public testing::TestWithParam<TCasLien> {};

TEST_P(VerificateurRelationsFaute, IsFoundAndMended) {
  const TCasLien& cas = GetParam();
  TEcoleVerifieeEssai ecole(essai::kClassesEcoleFaute, essai::kElevesEcoleFaute);
  const uint32_t lien = cas.Planter(ecole);
  // The image is taken after the planting, so that the rows added to build the fault do not count
  // as changes.
  TImageLiens avant = ecole.Image<TXiRelationCoursRessource>();
  TRef<IErreur> mere;
  LancerLiens(cas.Lancement, *ecole.FBase, mere);
  // Absent must be looked at first: the cases that set it have an empty Constat, and calling that
  // would throw.
  if (cas.Absent) {
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr(cas.Absent)));
  } else {
    EXPECT_THAT(Messages(mere), HasSubstr(cas.Constat(lien)));
  }
  cas.Etat(ecole, lien);
  // The other links are as they were once the fault was planted.
  TImageLiens apres = ecole.Image<TXiRelationCoursRessource>();
  // Erasing a key that is not in the map does nothing, so this works both when the link was
  // deleted and when it was modified.
  apres.erase(lien);
  avant.erase(lien);
  EXPECT_EQ(apres, avant);
}

// For link 12 this gives the check's name, then ">TXiRelationCoursRessource>12> ", the text, a
// line break, the correction and the closing "¤". The closing mark ties the correction to the end
// of that finding.
std::string LigneLien(const char* AVerification, uint32_t ALien, const std::string& ATexte,
                      const char* ACorrection) {
  return std::string(AVerification) + ">TXiRelationCoursRessource>" + std::to_string(ALien) + "> " +
         ATexte + "\r\n" + ACorrection + "¤";
}

auto Supprime() {
  return [](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
    EXPECT_FALSE(AEcole.Table<TXiRelationCoursRessource>().ArticleExiste(ALien));
  };
}
// The weeks are captured by value because the lambda is kept in the case table long after this
// call has returned.
auto Domaine(TypeDomaine ADomaine) {
  return [ADomaine](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
    EXPECT_EQ(AEcole.Table<TXiRelationCoursRessource>().Donnees(ALien).DomaineRelation, ADomaine);
  };
}

constexpr const char* kSupprime = "Suppression article effectuée";
constexpr const char* kModifie = "Modification article effectuée";

INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurRelationsFaute,
    testing::Values(
        TCasLien{"GroupeSansToutesSesComposantes",
                 [](TEcoleVerifieeEssai& AEcole) {
                   const TCoursDeClasse cours = CoursDeClasse(AEcole);
                   // The second class must come from another course and be missing from the first,
                   // or the group would have all its components there.
                   const TCoursDeClasse autre = CoursDeClasse(AEcole, 40);
                   auto& groupes = AEcole.Table<TXiGroupe>();
                   TypeGroupe groupe = groupes.NouvelArticle();
                   groupe.NomCALVANE = "Option latin";
                   groupe.Ident = AEcole.NouvelIdentBrut();
                   const uint32_t numero = groupes.TCustomXi::Creer(&groupe);
                   auto& composantes = AEcole.Table<TXiRelationGroupeComposante>();
                   // The group is made of both classes while the course is linked to the first one
                   // only, which is the missing component the check reports.
                   for (uint32_t classe : {cours.Classe, autre.Classe}) {
                     TypeRelationGroupeComposante composante{AEcole.NouvelIdentBrut(), numero,
                                                             classe, Classe};
                     composantes.TCustomXi::Creer(&composante);
                   }
                   return LienBrut(AEcole, cours.Cours, Groupe, numero);
                 },
                 TypeLancementLiens::ComposantesGroupe,
                 [](uint32_t ALien) {
                   return LigneLien("TVerificateurComposantesGroupeDeRelation", ALien,
                                    "Le cours contient un groupe mais pas toutes ses composantes",
                                    kSupprime);
                 },
                 Supprime()},
        TCasLien{"DeuxGroupesPartageantUnEleve",
                 [](TEcoleVerifieeEssai& AEcole) { return DeuxGroupesDuCours(AEcole, true); },
                 TypeLancementLiens::Complet,
                 [](uint32_t ALien) {
                   return LigneLien(
                       "TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation", ALien,
                       "Le cours contient un groupe ayant un élève en commun avec un autre "
                       "groupe du cours",
                       kSupprime);
                 },
                 Supprime()},
        TCasLien{"DeuxGroupesSansEleveCommun",
                 [](TEcoleVerifieeEssai& AEcole) { return DeuxGroupesDuCours(AEcole, false); },
                 TypeLancementLiens::Complet, nullptr,
                 [](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
                   // The groups are made of different classes, so sharing a course is allowed and
                   // the link must survive.
                   EXPECT_TRUE(AEcole.Table<TXiRelationCoursRessource>().ArticleExiste(ALien));
                 },
                 "élève en commun"},
        TCasLien{"PartieEtSaClasse",
                 [](TEcoleVerifieeEssai& AEcole) {
                   const TCoursDeClasse cours = CoursDeClasse(AEcole);
                   auto& parties = AEcole.Table<TXiPartieDeClasse>();
                   // The part must belong to the class already linked to the course, so that the
                   // class and a piece of it meet there. The correction removes the part's link
                   // and keeps that of the class.
                   for (uint32_t partie : parties.ListeNumeros())
                     if (parties.Donnees(partie).NumeroClasse == cours.Classe)
                       return LienBrut(AEcole, cours.Cours, PartieDivision, partie);
                   throw Exception("Aucune partie");
                 },
                 TypeLancementLiens::Complet,
                 [](uint32_t ALien) {
                   return LigneLien(
                       "TVerificateurClasseDePartieDeRelation", ALien,
                       "Le cours contient en même temps une partie de classe et sa classe",
                       kSupprime);
                 },
                 Supprime()},
        TCasLien{"LienDeFilsPondere",
                 [](TEcoleVerifieeEssai& AEcole) {
                   uint32_t pere = 0;
                   const uint32_t fils = PremierFils(AEcole, pere);
                   const uint32_t lien =
                       AEcole.Table<TXiRelationCoursRessource>().NumerosDeCours(fils).front();
                   const uint32_t ponderation =
                       AEcole.Table<TXiPonderation>().PonderationParDefaut();
                   // A weighting is put on the link of a child course, which may not carry one.
                   // The correction clears the field and keeps the link, so the final check
                   // expects 0 rather than a deletion.
                   ChangerLien(AEcole, lien, [ponderation](TypeRelationCoursRessource& ALien) {
                     ALien.NumeroPonderation = ponderation;
                   });
                   return lien;
                 },
                 TypeLancementLiens::Complet,
                 [](uint32_t ALien) {
                   return LigneLien("TVerificateurCoursFilsDeRelation", ALien,
                                    "Une relation cours d'un cours fils ne peut pas porter des "
                                    "précisions d'alternance et de pondérations",
                                    kModifie);
                 },
                 [](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
                   EXPECT_EQ(
                       AEcole.Table<TXiRelationCoursRessource>().Donnees(ALien).NumeroPonderation,
                       0u);
                 }},
        TCasLien{"LienSurUnePartieDePeriode",
                 [](TEcoleVerifieeEssai& AEcole) {
                   const uint32_t lien = CoursDeClasse(AEcole).LienClasse;
                   ChangerLien(AEcole, lien, [](TypeRelationCoursRessource& ALien) {
                     // Weeks 1 to 3 cover a piece of a period, and the correction widens them to 1
                     // to 40 instead of dropping them.
                     ALien.DomaineRelation = SemainesBaseXiMrv(1, 3);
                   });
                   return lien;
                 },
                 TypeLancementLiens::PeriodeDomaine,
                 [](uint32_t ALien) {
                   return LigneLien("TVerificateurPeriodeDomaineDeRelation", ALien,
                                    "DomaineRelation pas sur une période complète", kModifie);
                 },
                 Domaine(SemainesBaseXiMrv(1, 40))},
        TCasLien{"LienDepassantLePotentiel",
                 [](TEcoleVerifieeEssai& AEcole) {
                   const uint32_t lien = CoursDeClasse(AEcole).LienClasse;
                   ChangerLien(AEcole, lien, [](TypeRelationCoursRessource& ALien) {
                     // The course's potential ends at week 40, so weeks 41 to 45 overshoot it.
                     // Only these are cut, and 30 to 40 remain.
                     ALien.DomaineRelation = SemainesBaseXiMrv(30, 45);
                   });
                   return lien;
                 },
                 TypeLancementLiens::HorsPotentiel,
                 [](uint32_t ALien) {
                   return LigneLien("TVerificateurDebordementDomaineDeRelation", ALien,
                                    "DomaineRelation dépasse le domaine potentiel", kModifie);
                 },
                 Domaine(SemainesBaseXiMrv(30, 40))},
        TCasLien{"ProfesseurUniqueEnDouble",
                 [](TEcoleVerifieeEssai& AEcole) {
                   uint32_t professeur = 0;
                   const uint32_t cours = CoursAvecProfesseur(AEcole, professeur);
                   // With a single occurrence the teacher cannot be on the course twice. The link
                   // just added has to go, since the comparison of images requires the earlier one
                   // to stay.
                   FixerOccurences(AEcole, professeur, 1);
                   return LienBrut(AEcole, cours, Professeur, professeur);
                 },
                 TypeLancementLiens::Complet,
                 [](uint32_t) {
                   // The summary of duplicates is matched without a link number, so the parameter
                   // is left unnamed.
                   return std::string(
                       "RÉSUMÉ CORRECTIONS | Doublons\r\nSuppression article effectuée");
                 },
                 Supprime()},
        TCasLien{"ProfesseurMultipleEnDouble",
                 [](TEcoleVerifieeEssai& AEcole) {
                   uint32_t professeur = 0;
                   const uint32_t cours = CoursAvecProfesseur(AEcole, professeur);
                   // The same planting as in the previous case becomes legal with two occurrences,
                   // so no duplicate may be reported.
                   FixerOccurences(AEcole, professeur, 2);
                   return LienBrut(AEcole, cours, Professeur, professeur);
                 },
                 TypeLancementLiens::Complet, nullptr,
                 [](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
                   EXPECT_TRUE(AEcole.Table<TXiRelationCoursRessource>().ArticleExiste(ALien));
                 },
                 "Doublons"},
        TCasLien{
            "SalleDeFilsEnDoubleVaAuPere",
            [](TEcoleVerifieeEssai& AEcole) {
              uint32_t pere = 0;
              const uint32_t fils = PremierFils(AEcole, pere);
              const uint32_t salle = AEcole.NouvelleSalle("Atelier");
              // The room is linked twice to the child and not to its father. The correction keeps
              // the first link where it is and moves the second, returned one, to the father.
              LienBrut(AEcole, fils, Salle, salle);
              return LienBrut(AEcole, fils, Salle, salle);
            },
            TypeLancementLiens::Complet,
            [](uint32_t) {
              return std::string("RÉSUMÉ CORRECTIONS | Doublons\r\nModification article effectuée");
            },
            [](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
              uint32_t pere = 0;
              // The father is looked up again because the final check receives only the link's
              // number; the child returned is not needed.
              PremierFils(AEcole, pere);
              EXPECT_EQ(AEcole.Table<TXiRelationCoursRessource>().Donnees(ALien).NumeroCours, pere);
            }},
        TCasLien{"SalleDeFilsEnDoubleQueLePereADeja",
                 [](TEcoleVerifieeEssai& AEcole) {
                   uint32_t pere = 0;
                   const uint32_t fils = PremierFils(AEcole, pere);
                   const uint32_t salle = AEcole.NouvelleSalle("Atelier");
                   // The father holds the room beforehand, so moving the second link up would make
                   // a new duplicate there. It is deleted instead.
                   LienBrut(AEcole, pere, Salle, salle);
                   LienBrut(AEcole, fils, Salle, salle);
                   return LienBrut(AEcole, fils, Salle, salle);
                 },
                 TypeLancementLiens::Complet,
                 [](uint32_t) {
                   return std::string(
                       "RÉSUMÉ CORRECTIONS | Doublons\r\nSuppression article effectuée");
                 },
                 Supprime()},
        TCasLien{"LienPartielDeFilsEnQuinzaine",
                 [](TEcoleVerifieeEssai& AEcole) { return LienPartielDeFils(AEcole, true); },
                 TypeLancementLiens::Complet,
                 [](uint32_t ALien) {
                   // Only the start of the text is matched here; the numbers and week sets that
                   // follow are checked in a test of their own.
                   return std::string(
                              "TVerificateurCoursFilsPartielCause11241>"
                              "TXiRelationCoursRessource>") +
                          std::to_string(ALien) + "> Cours fils ";
                 },
                 Supprime()},
        TCasLien{"LienPartielDeFilsSansJumeau",
                 [](TEcoleVerifieeEssai& AEcole) { return LienPartielDeFils(AEcole, false); },
                 TypeLancementLiens::Complet, nullptr,
                 [](TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
                   // The twin is weekly, so the same partial link is not taken for this fault and
                   // stays in place.
                   EXPECT_TRUE(AEcole.Table<TXiRelationCoursRessource>().ArticleExiste(ALien));
                 },
                 "TVerificateurCoursFilsPartielCause11241"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VerificateurRelationsLienPartiel, NamesTheChildItsFatherAndBothWeekSets) {
  TEcoleVerifieeEssai ecole(5, 3);
  const uint32_t lien = LienPartielDeFils(ecole, true);
  // The child and its father are read before the run, because the run deletes the link that leads
  // to them.
  const uint32_t fils = ecole.Table<TXiRelationCoursRessource>().Donnees(lien).NumeroCours;
  const uint32_t pere = ecole.Cours(fils).NumeroCoursPere;
  TRef<IErreur> mere;
  LancerLiens(TypeLancementLiens::Complet, *ecole.FBase, mere);
  // The full text is pinned down: the child, its father, the link's weeks 1 to 40 and the course's
  // weeks 1 to 52, in that order.
  EXPECT_THAT(Messages(mere),
              HasSubstr(LigneLien("TVerificateurCoursFilsPartielCause11241", lien,
                                  "Cours fils " + std::to_string(fils) + " (père " +
                                      std::to_string(pere) + ") avec ressource partielle (" +
                                      SemainesBaseXiMrv(1, 40).ToString() + " pour cours " +
                                      SemainesBaseXiMrv(1, 52).ToString() + ") dûe à bug 11241",
                                  kSupprime)));
  EXPECT_FALSE(ecole.Table<TXiRelationCoursRessource>().ArticleExiste(lien));
}

class VerificateurEtiquettes : public testing::Test {
 protected:
  // The label row is made at the first call and reused later, 0 in FEtiquette meaning that there
  // is none yet. Each call adds a link from the course to that label for one week, and returns the
  // number of the link, not of the label.
  uint32_t Etiquette(uint32_t ASemaine) {
    auto& etiquettes = FEcole.Table<TXiEtiquetteCours>();
    if (FEtiquette == 0) {
      TypeEtiquetteCours etiquette = etiquettes.NouvelArticle();
      etiquette.Raison = "Sortie";
      etiquette.Code = "SO";
      etiquette.Ident = FEcole.NouvelIdentBrut();
      FEtiquette = etiquettes.TCustomXi::Creer(&etiquette);
    }
    TypeRelationCoursEtiquette lien{FEcole.NouvelIdentBrut(), FCours, FEtiquette, ASemaine};
    return FEcole.Table<TXiRelationCoursEtiquette>().TCustomXi::Creer(&lien);
  }

  TEcoleVerifieeEssai FEcole{3, 2};
  // Its initialiser calls FEcole, so it has to be declared after it.
  uint32_t FCours = FEcole.CoursSimpleNormal(0);
  uint32_t FEtiquette = 0;
};

TEST_F(VerificateurEtiquettes, ALabelStaysOnACancelledWeekAndGoesFromAHeldOne) {
  // The cancellation spans week 5 alone, so of the two labels below only the one on week 5 has a
  // cancelled lesson under it.
  TypeAnnulationCours annulation{FEcole.NouvelIdentBrut(), FCours, cacManuelle, 0,
                                 SemainesBaseXiMrv(5, 5)};
  FEcole.Table<TXiAnnulationCours>().TCustomXi::Creer(&annulation);
  const uint32_t annulee = Etiquette(5);
  const uint32_t tenue = Etiquette(6);
  TRef<IErreur> mere;
  TVerificateurRelationCoursEtiquette::VerifierSemaineDeRelationCoursEtiquette(*FEcole.FBase, mere);
  auto& liens = FEcole.Table<TXiRelationCoursEtiquette>();
  EXPECT_TRUE(liens.ArticleExiste(annulee));
  EXPECT_FALSE(liens.ArticleExiste(tenue));
  // The whole report is compared, not a part of it, so the label kept on week 5 must not be
  // mentioned at all.
  EXPECT_EQ(Messages(mere),
            "RÉSUMÉ CORRECTIONS | TVerificateurSemaineDeRelationCoursEtiquette>"
            "TXiRelationCoursEtiquette>" +
                std::to_string(tenue) +
                "> Etiquette sur cours normal non annulé pour RelationCoursEtiquette numéro " +
                std::to_string(tenue) + "\r\nSuppression article effectuée¤");
}

// A split that cures the father's partial link, or one that is refused: the cured link is
// tested again and passes; the uncured one is not split again at its second correction, the
// run stops instead of asking the service for ever.
class TFractionnementEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TFractionnementEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  // The school is held by reference and must outlive the service. ALien is the one link that a
  // successful split mends.
  TFractionnementEssai(TEcoleVerifieeEssai& AEcole, uint32_t ALien, bool AGuerir)
      : FEcole(AEcole), FLien(ALien), FGuerir(AGuerir) {}
  std::vector<std::pair<uint32_t, TypeDomaine>> Appels;

  TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine, TypeModeAuto AMode,
                        uint32_t& ANumeroCree) override {
    EXPECT_EQ(AMode, cModeManuel);
    Appels.emplace_back(ACours, ADomaine);
    // A run that asks without end fails here instead of hanging.
    if (Appels.size() > 20) throw Exception("Fractionner demandé sans fin");
    // No course is ever created here, so the number handed back is 0 on refusal and on success
    // alike.
    ANumeroCree = 0;
    // The refusal leaves the link partial, so the verifier meets the same fault when it tests the
    // link again.
    if (!FGuerir) return {CODE_REFUS_FRACTIONNEMENT};
    // The link is given all the potential weeks of the course, going from 1 to 40 up to 1 to 52 in
    // the test below. It is then no longer partial and passes when tested again.
    ChangerLien(FEcole, FLien, [&](TypeRelationCoursRessource& ALien) {
      ALien.DomaineRelation = FEcole.Cours(ACours).DomainePotentiel;
    });
    return {};
  }

 private:
  TEcoleVerifieeEssai& FEcole;
  uint32_t FLien;
  bool FGuerir;
};

TEST(VerificateurRelationsLienPartielDePere, IsSplitAlongAPeriodOnceAndNotForEver) {
  // Each outcome gets a new school, so the mended link of the first turn cannot influence the
  // second.
  for (const bool guerir : {true, false}) {
    SCOPED_TRACE(guerir);
    TEcoleVerifieeEssai ecole(5, 3);
    auto& cours = ecole.Table<TXiCours>();
    // ASSERT leaves the test at once, before front is called on an empty vector.
    ASSERT_FALSE(cours.NumerosCoursPeresNormaux().empty());
    const uint32_t pere = cours.NumerosCoursPeresNormaux().front();
    auto& liens = ecole.Table<TXiRelationCoursRessource>();
    ASSERT_FALSE(liens.NumerosDeCours(pere).empty());
    const uint32_t lien = liens.NumerosDeCours(pere).front();
    ecole.ChangerCoursBrut(
        pere, [](TypeCours& ACours) { ACours.DomainePotentiel = SemainesBaseXiMrv(1, 52); });
    // This loop widens the chosen link along with the others, so the narrowing to weeks 1 to 40
    // has to come after it; in the other order the fault would be wiped out.
    for (uint32_t autre : liens.NumerosDeCours(pere))
      ChangerLien(ecole, autre, [](TypeRelationCoursRessource& ALien) {
        ALien.DomaineRelation = SemainesBaseXiMrv(1, 52);
      });
    ChangerLien(ecole, lien, [](TypeRelationCoursRessource& ALien) {
      ALien.DomaineRelation = SemainesBaseXiMrv(1, 40);
    });
    // The weeks after the school's periods are a period too, so that both week sets are
    // whole periods.
    auto& periodes = ecole.Table<TXiPeriodeCalendrier>();
    TypePeriodeCalendrier apres = periodes.NouvelArticle();
    apres.Libelle = "Après l'année";
    apres.DomainePeriode = SemainesBaseXiMrv(41, 52);
    periodes.Creer(apres);
    const TRef<TFractionnementEssai> service = Creer<TFractionnementEssai>(ecole, lien, guerir);
    // It is declared after the school and inside the loop, so it is destroyed first and each turn
    // registers its own service.
    essai::TServicesBaseEssai services(*ecole.FBase);
    services.Ajouter<IServiceCours>(service);

    TRef<IErreur> mere;
    LancerLiens(TypeLancementLiens::Complet, *ecole.FBase, mere);

    EXPECT_THAT(Messages(mere), HasSubstr("TVerificateurDomainePartielDeRelationCoursRessource>"
                                          "TXiRelationCoursRessource>" +
                                          std::to_string(lien) +
                                          "> Cours père ou fils avec ressources partielles"));
    ASSERT_FALSE(service->Appels.empty());
    // The first request must concern the father itself; later ones may name other courses.
    EXPECT_EQ(service->Appels.front().first, pere);
    for (const auto& [numero, semaines] : service->Appels)
      EXPECT_NE(semaines, SemainesBaseXiMrv(1, 52)) << "a whole-year period splits nothing";
    // Refused, the first period's split ends the splitting, and the link is split only once.
    if (!guerir)
      EXPECT_EQ(std::count_if(service->Appels.begin(), service->Appels.end(),
                              [&](const auto& AAppel) { return AAppel.first == pere; }),
                1);
    // The father's link is kept whether the split was accepted or refused, unlike the child's
    // partial link, which is deleted.
    EXPECT_TRUE(liens.ArticleExiste(lien));
  }
}

}  // namespace
}  // namespace calvane
