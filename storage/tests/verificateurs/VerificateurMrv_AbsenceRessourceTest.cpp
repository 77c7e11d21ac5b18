#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_AbsenceRessource.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::SemainesBaseXiMrv;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

constexpr uint8_t KTesterEtCorriger = 0x4D;
constexpr uint8_t KTesterSeulement = 0x4C;

void Verifier(TEcoleVerifieeEssai& AEcole, uint8_t AOptions, TRef<IErreur>& AMere) {
  const TRef<IOptionsVerification> options = CreerOptionsVerification(AOptions);
  TVerificateurTableMrv::VerifierTable<TVerificateurAbsenceRessource>(*AEcole.FBase, *options,
                                                                      AMere);
}

uint32_t PlaceDuJour(TEcoleVerifieeEssai& AEcole, TDateTime ADate) {
  return static_cast<uint32_t>(AEcole.Requetes<TRequetesPlaces>().PremierePlaceDeDate(ADate));
}

uint32_t PremierProfesseur(TEcoleVerifieeEssai& AEcole) {
  for (uint32_t numero : AEcole.Table<TXiProfesseur>().ListeNumeros()) return numero;
  throw Exception("Aucun professeur");
}

uint32_t Absence(TEcoleVerifieeEssai& AEcole, uint32_t APlaceDebut, uint32_t APlaceFin) {
  TypeAbsenceRessource absence;
  absence.Ident = AEcole.NouvelIdentBrut();
  absence.GenreRessource = Professeur;
  absence.NumeroRessource = PremierProfesseur(AEcole);
  absence.PlaceDebut = APlaceDebut;
  absence.PlaceFin = APlaceFin;
  auto& motifs = AEcole.Table<TXiMotifAbsenceRessource>();
  absence.NumeroMotif = motifs.MotifDeLibelle("Stage");
  if (absence.NumeroMotif == 0) {
    TypeMotifAbsenceRessource motif;
    motif.Ident = AEcole.NouvelIdentBrut();
    motif.Libelle = "Stage";
    absence.NumeroMotif = motifs.TCustomXi::Creer(&motif);
  }
  return AEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
}

uint32_t AnnulationPour(TEcoleVerifieeEssai& AEcole, uint32_t AAbsence) {
  TypeAnnulationCours annulation{AEcole.NouvelIdentBrut(), AEcole.CoursSimpleNormal(0), cacAbsence,
                                 AAbsence, SemainesBaseXiMrv(5, 5)};
  return AEcole.Table<TXiAnnulationCours>().TCustomXi::Creer(&annulation);
}

std::string NomDuPremierProfesseur(TEcoleVerifieeEssai& AEcole) {
  const TypeProfesseur& professeur =
      AEcole.Table<TXiProfesseur>().Donnees(PremierProfesseur(AEcole));
  return professeur.Prenom.empty() ? professeur.Nom : professeur.Nom + " " + professeur.Prenom;
}

TEST(VerificateurAbsenceRessource, AnAbsenceWithinTheYearAddsNothing) {
  TEcoleVerifieeEssai ecole(5, 3);
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(*ecole.FBase).GetPremiereDate();
  const uint32_t absence =
      Absence(ecole, PlaceDuJour(ecole, premiere + 7), PlaceDuJour(ecole, premiere + 9));
  AnnulationPour(ecole, absence);
  const auto absences = ecole.Image<TXiAbsenceRessource>();
  const auto annulations = ecole.Image<TXiAnnulationCours>();
  TRef<IErreur> mere;
  Verifier(ecole, KTesterEtCorriger, mere);
  EXPECT_EQ(Messages(mere), "");
  TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(*ecole.FBase, mere);
  EXPECT_EQ(Messages(mere), "");
  EXPECT_EQ(ecole.Image<TXiAbsenceRessource>(), absences);
  EXPECT_EQ(ecole.Image<TXiAnnulationCours>(), annulations);
}

TEST(VerificateurAbsenceRessource, AnAbsenceEndingBeforeItStartsIsDeleted) {
  TEcoleVerifieeEssai ecole(5, 3);
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(*ecole.FBase).GetPremiereDate();
  const uint32_t absence =
      Absence(ecole, PlaceDuJour(ecole, premiere + 9), PlaceDuJour(ecole, premiere + 7));
  TRef<IErreur> mere;
  Verifier(ecole, KTesterEtCorriger, mere);
  EXPECT_THAT(Messages(mere),
              HasSubstr("TVerificateurDatesDAbsenceRessource>TXiAbsenceRessource>" +
                        std::to_string(absence) +
                        "> Place début > place fin pour absence\r\nSuppression article "
                        "effectuée"));
  EXPECT_FALSE(ecole.Table<TXiAbsenceRessource>().ArticleExiste(absence));
}

struct TCasHorsAnnee {
  const char* Nom;
  uint8_t Options;
  bool Corrige;
};

class VerificateurAbsenceRessourceHorsAnnee : public testing::TestWithParam<TCasHorsAnnee> {};

// A run that only tests leaves the absence and the cancellations it caused.
TEST_P(VerificateurAbsenceRessourceHorsAnnee, IsReportedAndGoesWithItsCancellationsWhenCorrected) {
  const TCasHorsAnnee& cas = GetParam();
  TEcoleVerifieeEssai ecole(5, 3);
  auto& annee = ParametresDeBase<TParametresAnnee>(*ecole.FBase);
  const TDateTime derniere = annee.GetDerniereDate();
  const uint32_t absence =
      Absence(ecole, PlaceDuJour(ecole, derniere - 2), PlaceDuJour(ecole, derniere + 3));
  const uint32_t annulation = AnnulationPour(ecole, absence);
  const uint32_t autre = AnnulationPour(ecole, absence + 1000);
  TRef<IErreur> mere;
  Verifier(ecole, cas.Options, mere);
  EXPECT_THAT(
      Messages(mere),
      HasSubstr("TVerificateurDatesDAbsenceRessource>TXiAbsenceRessource>" +
                std::to_string(absence) + "> L'absence du professeur " +
                NomDuPremierProfesseur(ecole) + " du " + FormaterDate("dd/mm/yyyy", derniere - 2) +
                " au " + FormaterDate("dd/mm/yyyy", derniere + 3) + " est hors année scolaire"));
  EXPECT_EQ(ecole.Table<TXiAbsenceRessource>().ArticleExiste(absence), !cas.Corrige);
  EXPECT_EQ(ecole.Table<TXiAnnulationCours>().ArticleExiste(annulation), !cas.Corrige);
  EXPECT_TRUE(ecole.Table<TXiAnnulationCours>().ArticleExiste(autre));
}

INSTANTIATE_TEST_SUITE_P(Cas, VerificateurAbsenceRessourceHorsAnnee,
                         testing::Values(TCasHorsAnnee{"EnCorrigeant", KTesterEtCorriger, true},
                                         TCasHorsAnnee{"EnTestantSeulement", KTesterSeulement,
                                                       false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Dates are compared by day: the last place of the last day is still within.
TEST(VerificateurAbsenceRessource, TheWholeYearFromItsFirstToItsLastPlaceIsWithinIt) {
  TEcoleVerifieeEssai ecole(5, 3);
  auto& annee = ParametresDeBase<TParametresAnnee>(*ecole.FBase);
  const uint32_t absence = Absence(ecole, PlaceDuJour(ecole, annee.GetPremiereDate()),
                                   PlaceDuJour(ecole, annee.GetDerniereDate() + 1) - 1);
  TRef<IErreur> mere;
  Verifier(ecole, KTesterSeulement, mere);
  EXPECT_EQ(Messages(mere), "");
  // One place further is the next day.
  TypeAbsenceRessource ligne = ecole.Table<TXiAbsenceRessource>().Donnees(absence);
  ++ligne.PlaceFin;
  ecole.Table<TXiAbsenceRessource>().TCustomXi::Modifier(absence, &ligne);
  Verifier(ecole, KTesterSeulement, mere);
  EXPECT_THAT(Messages(mere), HasSubstr(std::to_string(absence) + "> L'absence du professeur"));
}

// The absence service's correction of overlaps as a test sees it: each
// resource listed overlaps with its reasons; a correction answers as told.
class TCorrectionAbsencesEssai final : public TObjetInterfacable,
                                       public virtual IServiceCorrectionAbsenceRessource {
  CALVANE_CLASSE(TCorrectionAbsencesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCorrectionAbsenceRessource)

 public:
  struct TypeSuperposition {
    TypeGenreRessource Genre;
    uint32_t Numero;
    bool MemeMotif;
    bool MotifsDifferents;
  };
  std::vector<TypeSuperposition> FSuperpositions;
  bool FLever = false;
  std::vector<std::pair<uint32_t, bool>> FCorrections;

  bool TesterSuperpositions(TypeGenreRessource AGenre, uint32_t ANumero, bool& ADifferents,
                            bool& AMemes, TRef<IErreur>& AErreur) override {
    ADifferents = AMemes = false;
    for (const auto& superposition : FSuperpositions)
      if (superposition.Genre == AGenre && superposition.Numero == ANumero) {
        ADifferents = superposition.MotifsDifferents;
        AMemes = superposition.MemeMotif;
        if (!AErreur) AErreur = Creer<TErreur>("Superpositions");
        Creer<TErreur>("ressource " + std::to_string(ANumero))->AttacherA(AErreur, "");
      }
    return ADifferents || AMemes;
  }
  void CorrigerSuperpositions(TypeGenreRessource, uint32_t ANumero, bool& ACorrection,
                              bool AMemeMotif) override {
    FCorrections.emplace_back(ANumero, AMemeMotif);
    if (FLever) throw Exception("refus");
    ACorrection = true;
  }
};

TEST(VerificateurAbsenceRessourceSuperposition, EachResourceIsCorrectedForEachKindOfOverlap) {
  TEcoleVerifieeEssai ecole(5, 3);
  essai::TServicesBaseEssai services(*ecole.FBase);
  const TRef<TCorrectionAbsencesEssai> correction = Creer<TCorrectionAbsencesEssai>();
  const uint32_t professeur = PremierProfesseur(ecole);
  correction->FSuperpositions = {{Professeur, professeur, true, true}};
  services.Ajouter<IServiceCorrectionAbsenceRessource>(correction);
  TRef<IErreur> mere;
  TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(*ecole.FBase, mere);
  const std::string nom = NomDuPremierProfesseur(ecole);
  EXPECT_THAT(Messages(mere), HasSubstr("ressource " + std::to_string(professeur)));
  EXPECT_THAT(Messages(mere),
              HasSubstr("**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE\r\nCorrection de "
                        "superpositions d'absences de même motif du professeur " +
                        nom +
                        ".\r\nCorrection de superpositions d'absences de motifs différents "
                        "du professeur " +
                        nom + "."));
  // Same reasons first; the table check is not run again.
  EXPECT_EQ(correction->FCorrections,
            (std::vector<std::pair<uint32_t, bool>>{{professeur, true}, {professeur, false}}));
}

TEST(VerificateurAbsenceRessourceSuperposition, ARefusedCorrectionIsReportedAndTheNextGoesOn) {
  TEcoleVerifieeEssai ecole(5, 3);
  essai::TServicesBaseEssai services(*ecole.FBase);
  const TRef<TCorrectionAbsencesEssai> correction = Creer<TCorrectionAbsencesEssai>();
  const uint32_t professeur = PremierProfesseur(ecole);
  correction->FSuperpositions = {{Professeur, professeur, true, false}};
  correction->FLever = true;
  services.Ajouter<IServiceCorrectionAbsenceRessource>(correction);
  TRef<IErreur> mere;
  TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(*ecole.FBase, mere);
  EXPECT_THAT(Messages(mere), HasSubstr("Correction impossible des superpositions d'absences de "
                                        "même motif du professeur " +
                                        NomDuPremierProfesseur(ecole) + "."));
  EXPECT_EQ(correction->FCorrections.size(), 1u);
}

}  // namespace
}  // namespace calvane
