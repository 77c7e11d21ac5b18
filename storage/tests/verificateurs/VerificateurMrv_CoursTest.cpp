#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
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
enum class TypeLancement { Complet, ChoixSemaineNonVide, DomainesCoursHorsPotentiel };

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
  }
}

// The generated school of the issue: 50 classes of 30 pupils.
TEcoleVerifieeEssai& Ecole() {
  static TEcoleVerifieeEssai* ecole = nullptr;
  if (!ecole) ecole = new TEcoleVerifieeEssai(50, 30);
  return *ecole;
}

using TImage = std::map<uint32_t, std::string>;

struct TImages {
  TImage Cours;
  TImage Ressources;
  TImage Parentes;
  static TImages De(TEcoleVerifieeEssai& AEcole) {
    return {AEcole.Image<TXiCours>(), AEcole.Image<TXiRelationCoursRessource>(),
            AEcole.Image<TXiRelationCours>()};
  }
  bool operator==(const TImages&) const = default;
};

TEST(VerificateurCoursSansFaute, AddsNothingAndChangesNothing) {
  for (TypeLancement lancement : {TypeLancement::Complet, TypeLancement::ChoixSemaineNonVide,
                                  TypeLancement::DomainesCoursHorsPotentiel}) {
    const TImages avant = TImages::De(Ecole());
    TRef<IErreur> mere;
    Lancer(lancement, *Ecole().FBase, mere);
    EXPECT_EQ(Messages(mere), "") << static_cast<int>(lancement);
    EXPECT_TRUE(TImages::De(Ecole()) == avant) << static_cast<int>(lancement);
  }
}

// One planted fault: what it plants (the course concerned), how the run
// starts, the finding expected (empty: none) and the state of the course
// after the run.
struct TCasFaute {
  const char* Nom;
  std::function<uint32_t(TEcoleVerifieeEssai&)> Planter;
  TypeLancement Lancement;
  std::function<std::string(TEcoleVerifieeEssai&, uint32_t)> Constat;
  std::function<void(TEcoleVerifieeEssai&, uint32_t, const TypeCours&)> Etat;
  // Without a finding: a text that the report must not hold (null: no report).
  const char* Absent = nullptr;
};

std::string Ligne(const char* AVerification, uint32_t ACours, const std::string& ATexte) {
  return std::string(AVerification) + ">TXiCours>" + std::to_string(ACours) + "> " + ATexte +
         "\r\nModification article effectuée¤";
}

class VerificateurCoursFaute : public testing::TestWithParam<TCasFaute> {};

TEST_P(VerificateurCoursFaute, IsFoundAndMended) {
  const TCasFaute& cas = GetParam();
  TEcoleVerifieeEssai ecole(50, 30);
  const TImages sain = TImages::De(ecole);
  const uint32_t cours = cas.Planter(ecole);
  const TypeCours plante = ecole.Cours(cours);
  const TImages avant = TImages::De(ecole);
  TRef<IErreur> mere;
  Lancer(cas.Lancement, *ecole.FBase, mere);
  const std::string constat = cas.Constat ? cas.Constat(ecole, cours) : std::string();
  if (cas.Absent) {
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr(cas.Absent)));
  } else if (constat.empty()) {
    EXPECT_FALSE(mere) << Messages(mere);
  } else {
    ASSERT_TRUE(mere);
    EXPECT_THAT(Messages(mere), HasSubstr(constat));
  }
  cas.Etat(ecole, cours, plante);
  // Nothing else changed: the other courses are as the school had them, the
  // links as they were once the fault was planted.
  TImages apres = TImages::De(ecole);
  EXPECT_EQ(apres.Ressources, avant.Ressources);
  EXPECT_EQ(apres.Parentes, avant.Parentes);
  TImage autres = sain.Cours;
  autres.erase(cours);
  apres.Cours.erase(cours);
  EXPECT_EQ(apres.Cours, autres);
}

uint32_t PremierPere(TEcoleVerifieeEssai& AEcole) {
  for (uint32_t numero : AEcole.Table<TXiCours>().NumerosCoursPeresNormaux()) return numero;
  throw Exception("Aucun cours père");
}

uint32_t SalleNommee(TEcoleVerifieeEssai& AEcole, const std::string& ANom) {
  auto& salles = AEcole.Table<TXiSalle>();
  for (uint32_t salle : salles.ListeNumeros())
    if (salles.Donnees(salle).Nom == ANom) return salle;
  throw Exception("Salle absente " + ANom);
}

template <class F>
std::function<uint32_t(TEcoleVerifieeEssai&)> SurCoursSimple(F AChangement) {
  return [AChangement](TEcoleVerifieeEssai& AEcole) {
    const uint32_t cours = AEcole.CoursSimpleNormal(3);
    AEcole.ChangerCoursBrut(cours, AChangement);
    return cours;
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurCoursFaute,
    testing::Values(
        TCasFaute{"ConseilSansMatierePasse", SurCoursSimple([](TypeCours& ACours) {
                    ACours.StatutCours = ConseilDeClasse;
                    ACours.NumeroMatiere = 0;
                  }),
                  TypeLancement::Complet, nullptr,
                  [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
                    EXPECT_EQ(AEcole.Cours(ACours).NumeroMatiere, 0u);
                  },
                  "TVerificateurReferencementCorrigeableDeCours>"},
        TCasFaute{"QuatreReferencesNulles", SurCoursSimple([](TypeCours& ACours) {
                    ACours.NumeroMatiere = 0;
                    ACours.NumeroPonderation = 0;
                    ACours.NumeroAlternance = 0;
                    ACours.NumeroModalite = 0;
                  }),
                  TypeLancement::Complet,
                  [](TEcoleVerifieeEssai&, uint32_t ACours) {
                    return Ligne("TVerificateurReferencementCorrigeableDeCours", ACours,
                                 "NumeroMatiere NumeroPonderation NumeroAlternance "
                                 "NumeroModalite  : référencement incorrrect pour le cours "
                                 "numero = " +
                                     std::to_string(ACours));
                  },
                  [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
                    const TypeCours cours = AEcole.Cours(ACours);
                    EXPECT_EQ(cours.NumeroMatiere, AEcole.Table<TXiMatiere>().MatiereVide());
                    EXPECT_EQ(cours.NumeroPonderation,
                              AEcole.Table<TXiPonderation>().PonderationParDefaut());
                    EXPECT_EQ(cours.NumeroAlternance,
                              AEcole.Table<TXiAlternance>().AlternancePredefinie(OCA_Vide));
                    EXPECT_EQ(cours.NumeroModalite, AEcole.Table<TXiModalite>().ModaliteCG());
                  }},
        TCasFaute{"ParenteSansLiens",
                  SurCoursSimple([](TypeCours& ACours) { ACours.Parente = CoursPere; }),
                  TypeLancement::Complet,
                  [](TEcoleVerifieeEssai&, uint32_t ACours) {
                    return Ligne("TVerificateurParenteEtCoursPereDeCours", ACours,
                                 "Désynchronisation entre Parente / NumeroCoursPere et les "
                                 "relations cours ");
                  },
                  [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
                    EXPECT_EQ(AEcole.Cours(ACours).Parente, CoursSimple);
                    EXPECT_EQ(AEcole.Cours(ACours).NumeroCoursPere, ACours);
                  }},
        TCasFaute{
            "ChoixSemaineVide", SurCoursSimple([](TypeCours& ACours) { ACours.ChoixSemaine = {}; }),
            TypeLancement::ChoixSemaineNonVide,
            [](TEcoleVerifieeEssai&, uint32_t ACours) {
              return Ligne("TVerificateurChoixSemaineNonVideDeCours", ACours, "Choix semaine vide");
            },
            [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
              EXPECT_TRUE(AEcole.Cours(ACours).ChoixSemaine == (TypeChoixSemaine{S1, S2}));
            }},
        TCasFaute{"NonPlaceAvecSemaines",
                  SurCoursSimple([](TypeCours& ACours) { ACours.Etat = EnEchec; }),
                  TypeLancement::DomainesCoursHorsPotentiel,
                  [](TEcoleVerifieeEssai&, uint32_t ACours) {
                    return Ligne("TVerificateurDomaineCoursDeCours", ACours,
                                 "DomaineCours non vide");
                  },
                  [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
                    EXPECT_TRUE(AEcole.Cours(ACours).DomaineCours.EstVide());
                  }},
        TCasFaute{"PlaceHorsPeriodes", SurCoursSimple([](TypeCours& ACours) {
                    ACours.DomaineCours = SemainesBaseXiMrv(1, 3);
                  }),
                  TypeLancement::DomainesCoursHorsPotentiel,
                  [](TEcoleVerifieeEssai&, uint32_t ACours) {
                    const std::string numero = std::to_string(ACours);
                    return Ligne("TVerificateurDomaineCoursDeCours", ACours,
                                 "DomaineCours " + SemainesBaseXiMrv(1, 3).ToString() +
                                     " non conforme aux périodes (cours " + numero + " père " +
                                     numero + ")");
                  },
                  [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours& APlante) {
                    EXPECT_EQ(AEcole.Cours(ACours).DomaineCours, AEcole.SemainesPlacees(APlante));
                  }},
        TCasFaute{"SubstitutHorsPotentiel", SurCoursSimple([](TypeCours& ACours) {
                    ACours.StatutCours = EnseignementRemplacement;
                    ACours.DomainePotentiel = SemainesBaseXiMrv(5, 6);
                    ACours.DomaineCours = SemainesBaseXiMrv(5, 9);
                  }),
                  TypeLancement::DomainesCoursHorsPotentiel,
                  [](TEcoleVerifieeEssai&, uint32_t ACours) {
                    return Ligne("TVerificateurDomaineCoursDeCours", ACours,
                                 "DomaineCours " + SemainesBaseXiMrv(5, 9).ToString() +
                                     " non conforme au domaine potentiel " +
                                     SemainesBaseXiMrv(5, 6).ToString() +
                                     " pour le cours à la semaine " + std::to_string(ACours));
                  },
                  [](TEcoleVerifieeEssai& AEcole, uint32_t ACours, const TypeCours&) {
                    EXPECT_EQ(AEcole.Cours(ACours).DomaineCours, SemainesBaseXiMrv(5, 6));
                  }},
        TCasFaute{"PereSansAssezDeSallesDuGroupe",
                  [](TEcoleVerifieeEssai& AEcole) {
                    const uint32_t pere = PremierPere(AEcole);
                    const uint32_t labos = SalleNommee(AEcole, "Labos");
                    AEcole.Lien(pere, Salle, labos);
                    const uint32_t fils = AEcole.Table<TXiCours>().NumerosCoursFils(pere).front();
                    AEcole.Lien(fils, Salle, labos);
                    AEcole.Lien(fils, Salle, labos);
                    return pere;
                  },
                  TypeLancement::Complet,
                  [](TEcoleVerifieeEssai&, uint32_t APere) {
                    return "Le cours père " + std::to_string(APere) +
                           " ne contient pas suffisament d'occurence du groupe de salle Labos";
                  },
                  [](TEcoleVerifieeEssai& AEcole, uint32_t APere, const TypeCours&) {
                    EXPECT_TRUE(TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(
                        *AEcole.FBase, APere));
                  }}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
