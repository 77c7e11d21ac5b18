#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_AnnulationCours.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::SemainesBaseXiMrv;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

uint32_t Annulation(TEcoleVerifieeEssai& AEcole, uint32_t ACours, TypeCauseAnnulationCours ACause,
                    uint32_t ANumeroCause = 0) {
  TypeAnnulationCours annulation{AEcole.NouvelIdentBrut(), ACours, ACause, ANumeroCause,
                                 SemainesBaseXiMrv(5, 5)};
  return AEcole.Table<TXiAnnulationCours>().TCustomXi::Creer(&annulation);
}

uint32_t AbsenceDe(TEcoleVerifieeEssai& AEcole, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeAbsenceRessource absence;
  absence.Ident = AEcole.NouvelIdentBrut();
  absence.GenreRessource = AGenre;
  absence.NumeroRessource = ANumero;
  return AEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
}

// An absence of the course's class over the first two places of week ASemaine.
uint32_t AbsenceDeLaClasseEnSemaine(TEcoleVerifieeEssai& AEcole, uint32_t ACours, int32_t ASemaine);

// A cancellation of ACours on AWeeks, an empty set meaning none.
uint32_t AnnulationSur(TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                       TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                       const TypeDomaine& ASemaines) {
  TypeAnnulationCours annulation{AEcole.NouvelIdentBrut(), ACours, ACause, ANumeroCause, ASemaines};
  return AEcole.Table<TXiAnnulationCours>().TCustomXi::Creer(&annulation);
}

uint32_t RessourceDe(TEcoleVerifieeEssai& AEcole, uint32_t ACours, TypeGenreRessource AGenre) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  return liens.Donnees(liens.NumerosDeCoursEtGenre(ACours, AGenre).front()).NumeroRessource;
}

uint32_t AbsenceDeLaClasseEnSemaine(TEcoleVerifieeEssai& AEcole, uint32_t ACours,
                                    int32_t ASemaine) {
  TypeAbsenceRessource absence;
  absence.Ident = AEcole.NouvelIdentBrut();
  absence.GenreRessource = Classe;
  absence.NumeroRessource = RessourceDe(AEcole, ACours, Classe);
  absence.PlaceDebut = AEcole.Requetes<TRequetesPlaces>().PlaceAnnee(0, ASemaine);
  absence.PlaceFin = absence.PlaceDebut + 1;
  return AEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
}

uint32_t PremierFils(TEcoleVerifieeEssai& AEcole) {
  const uint32_t pere = AEcole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  return AEcole.Table<TXiCours>().NumerosCoursFils(pere).front();
}

// The full verifier, its checks alone testing without correcting (the
// reference correctors would delete a cancellation of a missing course
// first), or the entry point.
enum class TypeLancementAnnulations { Complet, TestSeul, CausesValables };

// A planted cancellation, how the run starts, and the finding expected on it
// (empty: it stays).
struct TCasAnnulation {
  const char* Nom;
  std::function<uint32_t(TEcoleVerifieeEssai&)> Planter;
  TypeLancementAnnulations Lancement;
  const char* Verification;
  const char* Constat;
};

class VerificateurAnnulations : public testing::TestWithParam<TCasAnnulation> {};

TEST_P(VerificateurAnnulations, KeepsValidCancellationsAndDeletesTheOthers) {
  const TCasAnnulation& cas = GetParam();
  TEcoleVerifieeEssai ecole(10, 3);
  const uint32_t annulation = cas.Planter(ecole);
  TRef<IErreur> mere;
  if (cas.Lancement == TypeLancementAnnulations::Complet) {
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurAnnulationCours>(
        *ecole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  } else if (cas.Lancement == TypeLancementAnnulations::TestSeul) {
    TVerificateurAnnulationCours verificateur(*ecole.FBase);
    verificateur.Initialiser();
    const TRef<IOptionsVerification> options = CreerOptionsVerification(kVerifSansAbandon);
    mere = verificateur.VerifierSpecifiques(options.get(), {});
  } else {
    TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(*ecole.FBase, mere);
  }
  const bool corrige = cas.Lancement != TypeLancementAnnulations::TestSeul;
  const std::string ligne =
      std::string(cas.Verification) + ">TXiAnnulationCours>" + std::to_string(annulation) + "> ";
  const bool existe = ecole.Table<TXiAnnulationCours>().ArticleExiste(annulation);
  if (*cas.Constat == '\0') {
    EXPECT_TRUE(existe);
    EXPECT_THAT(Messages(mere),
                testing::Not(HasSubstr(">TXiAnnulationCours>" + std::to_string(annulation) + ">")));
  } else {
    EXPECT_EQ(existe, !corrige);
    std::string constat = cas.Constat;
    if (constat.back() == ' ') constat += std::to_string(annulation);
    EXPECT_THAT(Messages(mere), HasSubstr(ligne + constat +
                                          (corrige ? "\r\nSuppression article effectuée¤" : "¤")));
  }
}

// The load's entry point on a cancellation whose absence is gone: the run
// names it as an exception of the check and leaves the row alone.
TEST(VerificateurAnnulationsCauseAbsente, IsReportedAsATestExceptionAndKept) {
  TEcoleVerifieeEssai ecole(10, 3);
  const uint32_t cours = ecole.CoursSimpleNormal(0);
  const uint32_t absence = AbsenceDe(ecole, Classe, RessourceDe(ecole, cours, Classe));
  const uint32_t annulation = Annulation(ecole, cours, cacAbsence, absence);
  ecole.Table<TXiAbsenceRessource>().TCustomXi::Supprimer(absence);

  TRef<IErreur> mere;
  TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(*ecole.FBase, mere);

  EXPECT_TRUE(ecole.Table<TXiAnnulationCours>().ArticleExiste(annulation));
  EXPECT_THAT(Messages(mere),
              HasSubstr("TVerificateurCauseAnnulationTjsValable>TXiAnnulationCours>" +
                        std::to_string(annulation) + "> EXCEPTION SUR TEST VÉRIFICATEUR : "));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurAnnulations,
    testing::Values(
        TCasAnnulation{"Temporaire",
                       [](TEcoleVerifieeEssai& AEcole) {
                         return Annulation(AEcole, AEcole.CoursSimpleNormal(0), cacTemporaire);
                       },
                       TypeLancementAnnulations::Complet, "TVerificateurGenreTemporaireDAnnulation",
                       "Annulation temporaire restée dans la base"},
        TCasAnnulation{"Manuelle",
                       [](TEcoleVerifieeEssai& AEcole) {
                         return Annulation(AEcole, AEcole.CoursSimpleNormal(0), cacManuelle);
                       },
                       TypeLancementAnnulations::Complet, "", ""},
        TCasAnnulation{
            "CoursInexistant",
            [](TEcoleVerifieeEssai& AEcole) { return Annulation(AEcole, 999999, cacManuelle); },
            TypeLancementAnnulations::TestSeul, "TVerificateurCoursAnnulableDAnnulation",
            "Cours non annulable : cours inexistant"},
        TCasAnnulation{"PerePlace",
                       [](TEcoleVerifieeEssai& AEcole) {
                         return Annulation(
                             AEcole, AEcole.Table<TXiCours>().NumerosCoursPeresNormaux().front(),
                             cacManuelle);
                       },
                       TypeLancementAnnulations::Complet, "TVerificateurCoursAnnulableDAnnulation",
                       "Cours non annulable :  cours père"},
        TCasAnnulation{
            "AbsenceDUneClasseQuiNAssistePas",
            [](TEcoleVerifieeEssai& AEcole) {
              const uint32_t cours = AEcole.CoursSimpleNormal(0);
              const uint32_t autre = RessourceDe(AEcole, AEcole.CoursSimpleNormal(5), Classe);
              return Annulation(AEcole, cours, cacAbsence, AbsenceDe(AEcole, Classe, autre));
            },
            TypeLancementAnnulations::CausesValables, "TVerificateurCauseAnnulationTjsValable",
            "NumeroAnnulation a probleme de validite numéro "},
        TCasAnnulation{"AbsenceDUneClasseDontUnePartieAssiste",
                       [](TEcoleVerifieeEssai& AEcole) {
                         const uint32_t fils = PremierFils(AEcole);
                         const uint32_t partie = RessourceDe(AEcole, fils, PartieDivision);
                         const uint32_t classe =
                             AEcole.Table<TXiPartieDeClasse>().Donnees(partie).NumeroClasse;
                         return Annulation(AEcole, fils, cacAbsence,
                                           AbsenceDe(AEcole, Classe, classe));
                       },
                       TypeLancementAnnulations::CausesValables, "", ""},
        TCasAnnulation{"AbsenceDUnePartieDontLaClasseAssiste",
                       [](TEcoleVerifieeEssai& AEcole) {
                         const uint32_t fils = PremierFils(AEcole);
                         const uint32_t partie = RessourceDe(AEcole, fils, PartieDivision);
                         const uint32_t classe =
                             AEcole.Table<TXiPartieDeClasse>().Donnees(partie).NumeroClasse;
                         auto& cours = AEcole.Table<TXiCours>();
                         auto& liens = AEcole.Table<TXiRelationCoursRessource>();
                         for (uint32_t numero : cours.NumerosCoursNormaux())
                           if (cours.Donnees(numero).Parente == CoursSimple &&
                               !liens.NumerosDeCoursEtRessource(numero, Classe, classe).empty())
                             return Annulation(AEcole, numero, cacAbsence,
                                               AbsenceDe(AEcole, PartieDivision, partie));
                         throw Exception("Aucun cours de la classe");
                       },
                       TypeLancementAnnulations::CausesValables, "", ""},
        TCasAnnulation{"SansSemaine",
                       [](TEcoleVerifieeEssai& AEcole) {
                         return AnnulationSur(AEcole, AEcole.CoursSimpleNormal(0), cacManuelle, 0,
                                              TypeDomaine::Vide());
                       },
                       TypeLancementAnnulations::Complet, "TVerificateurDomaineDAnnulation",
                       "DomaineAnnulation"},
        TCasAnnulation{"AbsenceSurLaSemaineAnnulee",
                       [](TEcoleVerifieeEssai& AEcole) {
                         const uint32_t cours = AEcole.CoursSimpleNormal(0);
                         return AnnulationSur(AEcole, cours, cacAbsence,
                                              AbsenceDeLaClasseEnSemaine(AEcole, cours, 5),
                                              SemainesBaseXiMrv(5, 5));
                       },
                       TypeLancementAnnulations::Complet, "", ""},
        TCasAnnulation{"AbsenceDUneAutreSemaine",
                       [](TEcoleVerifieeEssai& AEcole) {
                         const uint32_t cours = AEcole.CoursSimpleNormal(0);
                         return AnnulationSur(AEcole, cours, cacAbsence,
                                              AbsenceDeLaClasseEnSemaine(AEcole, cours, 7),
                                              SemainesBaseXiMrv(5, 5));
                       },
                       TypeLancementAnnulations::Complet, "TVerificateurDomaineDAnnulation",
                       "DomaineAnnulation"},
        TCasAnnulation{"AbsencePlusCourteQueLesSemainesAnnulees",
                       [](TEcoleVerifieeEssai& AEcole) {
                         // Every week of the course, the absence in its first only.
                         const uint32_t cours = AEcole.CoursSimpleNormal(0);
                         const TypeDomaine semaines =
                             AEcole.Table<TXiCours>().Donnees(cours).DomaineCours;
                         if (semaines.NombreSemaines() < 2)
                           throw Exception("Cours d'une seule semaine");
                         return AnnulationSur(
                             AEcole, cours, cacAbsence,
                             AbsenceDeLaClasseEnSemaine(AEcole, cours, semaines.PremiereSemaine()),
                             semaines);
                       },
                       TypeLancementAnnulations::Complet, "TVerificateurDomaineDAnnulation",
                       "DomaineAnnulation"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
