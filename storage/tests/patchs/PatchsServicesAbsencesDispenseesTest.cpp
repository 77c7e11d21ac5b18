// The repair patch that counts the absences of an exempting motive again:
// which bases get it and which absences it changes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using ModeDJ = TypeModeCalculDJBulletin;

// The pupil-absence service, each count written noted; the absences of
// Refusees are refused.
class TServiceAbsencesDispenseesEssai : public TObjetInterfacable,
                                        public TServiceAbsenceEleveNonApplicable {
  CALVANE_CLASSE(TServiceAbsencesDispenseesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  // Every method of the service adds a line here, so a call the patch should not make breaks the
  // comparison with the expected list.
  std::vector<std::string> Appels;
  // Absence numbers, as returned by the table when the absence was created, and not positions in
  // FAbsences.
  std::set<uint32_t> Refusees;

  void Creer(TypeAbsenceEleve&, bool, uint32_t&) override { Appels.push_back("Creer"); }
  void ModifierPlaceFin(uint32_t, uint32_t) override { Appels.push_back("PlaceFin"); }
  void ModifierDJBulletin(uint32_t AAbsence, uint32_t ADJBulletin, ModeDJ AMode) override {
    // The line reads "DJ", absence number, half-day count, mode number. Appel builds the same text
    // for the expected side, so the two must change together.
    Appels.push_back("DJ " + std::to_string(AAbsence) + " " + std::to_string(ADJBulletin) + " " +
                     std::to_string(static_cast<int>(AMode)));
    // The call is noted before the refusal, so a refused absence still appears in Appels.
    if (Refusees.contains(AAbsence)) throw std::runtime_error("refus");
  }
  void ConvertirSuivantJoursOuvresEtFeries(bool) override { Appels.push_back("Convertir"); }
};

// An exempting motive and an ordinary one; absences of the exempting one
// counted 2 half-days (calculated), nothing (calculated), nothing (raw) and
// 1.5 by hand, and one of the ordinary motive counted 2.
class PatchsServicesAbsencesDispensees : public testing::Test {
 protected:
  // The default member initialisers have already run here, so the base, the services and the fake
  // exist before the body uses them.
  PatchsServicesAbsencesDispensees() {
    FServices.Ajouter<IServiceAbsenceEleve>(FFaux);
    const uint32_t dispense = Motif(true);
    const uint32_t ordinaire = Motif(false);
    const struct {
      uint32_t Motif;
      // Counts are in hundredths of a half-day: 200 is 2 and 150 is 1.5.
      int32_t DJ;
      ModeDJ Mode;
    } absences[] = {{dispense, 200, ModeDJ::DJCalculee},
                    {dispense, 0, ModeDJ::DJCalculee},
                    {dispense, 0, ModeDJ::DJBrute},
                    {dispense, 150, ModeDJ::Personnalise},
                    {ordinaire, 200, ModeDJ::DJCalculee}};
    auto& table = TableDeBase<TXiAbsenceEleve>(*FBase);
    // Each absence takes places of its own, 10 to 13, then 20 to 23, up to 50 to 53, so none
    // overlap.
    uint32_t place = 10;
    for (const auto& cas : absences) {
      TypeAbsenceEleve absence = table.NouvelArticle();
      // Motives and absences draw on one counter: the two motives take 1001 and 1002, the absences
      // 1003 to 1007.
      absence.Ident = FIdent++;
      absence.PlaceDebut = place;
      absence.PlaceFin = place + 3;
      place += 10;
      absence.NumeroMotif = cas.Motif;
      absence.DemiJourneesBulletin = cas.DJ;
      absence.ModeCalculDJBulletin = cas.Mode;
      // The qualified name calls the Creer of TCustomXi directly, whatever the derived table
      // declares under that name. The returned number is kept, since the service is called with
      // it.
      FAbsences.push_back(table.TCustomXi::Creer(&absence));
      EXPECT_NE(FAbsences.back(), 0u);
    }
  }

  // Adds a motive and returns its number, which absences then refer to. The label is built from
  // the identifier, as in "M1001", so no two motives share one.
  uint32_t Motif(bool ADispense) {
    auto& motifs = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Ident = FIdent++;
    motif.Libelle = "M" + std::to_string(motif.Ident);
    motif.Dispense = ADispense;
    const uint32_t numero = motifs.TCustomXi::Creer(&motif);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // AAbsence is a position in FAbsences, in the order of the constructor's table. The count is
  // fixed at 0 because the patch is expected to write nothing else.
  std::string Appel(size_t AAbsence, ModeDJ AMode) const {
    return "DJ " + std::to_string(FAbsences[AAbsence]) + " 0 " +
           std::to_string(static_cast<int>(AMode));
  }

  // Runs the real list of patches, not one with given patches, so selection by product, version
  // and conversion is tested along with the repair.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Must stay above FServices, which is built from it and has to be destroyed before it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceAbsencesDispenseesEssai> FFaux = Creer<TServiceAbsencesDispenseesEssai>();
  uint32_t FIdent = 1001;
  std::vector<uint32_t> FAbsences;
};

struct TCasPatchsServicesAbsencesDispensees {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Applique;
};

class PatchsServicesAbsencesDispenseesSelonLaBase
    : public PatchsServicesAbsencesDispensees,
      public testing::WithParamInterface<TCasPatchsServicesAbsencesDispensees> {};

// With calculated half-days: the counted, the raw and the typed absences of
// the exempting motive go to nothing, calculated.
TEST_P(PatchsServicesAbsencesDispenseesSelonLaBase, RunOnConvertedBasesOfTheirProducts) {
  // This parameter chooses the mode the patch writes: false gives DJCalculee, true gives DJBrute.
  ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetDemiJourneeBruteBulletin(false);
  const TCasPatchsServicesAbsencesDispensees& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  // Position 1 is missing because it already holds 0 in calculated mode, and position 4 because
  // its motive does not exempt. Position 2 holds 0 too, but in raw mode, so it is written for the
  // mode alone.
  const std::vector<std::string> attendus{
      Appel(0, ModeDJ::DJCalculee), Appel(2, ModeDJ::DJCalculee), Appel(3, ModeDJ::DJCalculee)};
  EXPECT_EQ(FFaux->Appels, cas.Applique ? attendus : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesAbsencesDispenseesSelonLaBase,
    testing::Values(
        TCasPatchsServicesAbsencesDispensees{
            "Calvane24_0_6_0Converti", PQS_CALVANE, {24, 0, 6, 0}, true, true},
        TCasPatchsServicesAbsencesDispensees{
            "Calvane24_0_6_0", PQS_CALVANE, {24, 0, 6, 0}, false, false},
        TCasPatchsServicesAbsencesDispensees{
            "Morvex24_0_6_0Converti", PQS_MORVEX, {24, 0, 6, 0}, true, true},
        TCasPatchsServicesAbsencesDispensees{
            "Zav24_0_6_0Converti", PQS_ZAV, {24, 0, 6, 0}, true, false},
        TCasPatchsServicesAbsencesDispensees{"Produit16", 16, {24, 0, 6, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesAbsencesDispensees>& AInfo) {
      return AInfo.param.Nom;
    });

// With raw half-days the mode follows; a refused absence stops nothing and
// is not reported.
TEST_F(PatchsServicesAbsencesDispensees, RawHalfDaysAndARefusalStopNothing) {
  ParametresDeBase<TParametresAbsenceEleve>(*FBase).SetDemiJourneeBruteBulletin(true);
  FFaux->Refusees = {FAbsences[0]};
  // The report stays null although the service threw for the first absence, so the patch has to
  // catch the refusal for each absence by itself.
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true));
  // Position 0 is listed because the fake notes a call before refusing it, and position 3 shows
  // that the run went on. Now position 2 is the one left out, being already 0 and raw, while
  // position 1 changes mode.
  EXPECT_EQ(FFaux->Appels,
            (std::vector<std::string>{Appel(0, ModeDJ::DJBrute), Appel(1, ModeDJ::DJBrute),
                                      Appel(3, ModeDJ::DJBrute)}));
}

}  // namespace
}  // namespace calvane
