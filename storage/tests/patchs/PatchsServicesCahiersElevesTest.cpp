// The repair patches that delete the homework-book entries of nothing and
// trim the pupils' names: which bases get them and which rows they pick.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/OptionsLibrairies.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using AppelsPatchsCahiersEleves = std::vector<std::string>;

// The pupil and homework-book services, each call noted; every call is
// refused when Refuser.
class TServicesPatchsCahiersElevesEssai : public TObjetInterfacable,
                                          public TServiceEleveNonApplicable,
                                          public TServiceCahierDeTexteNonApplicable {
  CALVANE_CLASSE(TServicesPatchsCahiersElevesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEleve, IServiceCahierDeTexte)

 public:
  AppelsPatchsCahiersEleves Appels;
  // Read at each call, so a test can set it once the fixture is built.
  bool Refuser = false;

  // The brackets make a leading or trailing blank visible in the noted text.
  void ModifierNom(uint32_t AEleve, const std::string& ANom) override {
    Noter("Nom " + std::to_string(AEleve) + " [" + ANom + "]");
  }
  void ModifierPrenom(uint32_t AEleve, const std::string& APrenom) override {
    Noter("Prenom " + std::to_string(AEleve) + " [" + APrenom + "]");
  }
  // Noted without arguments: no test expects this call or the two after it, so a single one makes
  // the comparison fail.
  void ModifierNumeroFiliere(uint32_t, uint32_t) override { Noter("Filiere"); }
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>&, uint32_t,
                                                TypeOptionOperationTableau) override {
    Noter("Examen");
    return {};
  }
  TRef<IResultat> ModifierEmailAutoriseTableau(const std::vector<uint32_t>&, bool,
                                               TypeOptionOperationTableau) override {
    Noter("Email");
    return {};
  }
  // One entry for the whole batch: the rows in the order received, then the files flag as 0 or 1
  // and the option's number. Splitting the deletion into several calls would therefore change the
  // log.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ACahiers, bool AFichiers,
                                   TypeOptionOperationTableau AOption) override {
    std::string appel = "SupprimerCahiers";
    for (const uint32_t cahier : ACahiers) appel += " " + std::to_string(cahier);
    Noter(appel + " : " + std::to_string(AFichiers) + " " + std::to_string(AOption));
    return {};
  }

 private:
  void Noter(const std::string& AAppel) {
    // Noted before the refusal is raised, so that a refused call still counts as tried.
    Appels.push_back(AAppel);
    if (Refuser) throw std::runtime_error("refus");
  }
};

// A course, a detached lesson and four entries: of the course, of the
// detached lesson, of neither, of a course and a detached lesson that are
// gone; three pupils: " Dupont " Léa, Martin "\tPaul", Durand Jean.
class PatchsServicesCahiersEleves : public testing::Test {
 protected:
  PatchsServicesCahiersEleves() {
    // The same object answers for both services, so a single list shows the order of calls across
    // the two.
    FServices.Ajouter<IServiceEleve>(FFaux);
    FServices.Ajouter<IServiceCahierDeTexte>(FFaux);
    // One counter for all the tables: 71 for the course, 72 for the detached lesson, 73 to 76 for
    // the entries and 77 to 79 for the pupils.
    uint32_t ident = 71;
    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeCours unCours = cours.NouvelArticle();
    unCours.Ident = ident++;
    const uint32_t numeroCours = cours.TCustomXi::Creer(&unCours);
    auto& detachements = TableDeBase<TXiDetachementCDT>(*FBase);
    TypeDetachementCDT detachement = detachements.NouvelArticle();
    detachement.Ident = ident++;
    const uint32_t numeroDetachement = detachements.TCustomXi::Creer(&detachement);
    EXPECT_NE(numeroCours, 0u);
    EXPECT_NE(numeroDetachement, 0u);

    auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
    // Course and detached lesson of each entry. One valid side is enough to keep an entry, so the
    // first two stay; {0, 0} and {999, 888} have none and are the ones to delete. The last shows
    // that a number other than 0 is not enough: its row must exist.
    const std::pair<uint32_t, uint32_t> liens[] = {
        {numeroCours, 0}, {0, numeroDetachement}, {0, 0}, {999, 888}};
    for (const auto& [numero, detache] : liens) {
      TypeCahierDeTexte cahier = cahiers.NouvelArticle();
      cahier.Ident = ident++;
      cahier.NumeroCours = numero;
      cahier.NumeroDetachementCDT = detache;
      FCahiers.push_back(cahiers.TCustomXi::Creer(&cahier));
      EXPECT_NE(FCahiers.back(), 0u);
    }

    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    // Each faulty pupil has blanks in one field only, so a call for the other field would show up
    // as an extra. The tab checks that more than plain spaces is trimmed, and Durand Jean must
    // cause no call.
    const std::pair<const char*, const char*> noms[] = {
        {" Dupont ", "Léa"}, {"Martin", "\tPaul"}, {"Durand", "Jean"}};
    for (const auto& [nom, prenom] : noms) {
      TypeEleve eleve = eleves.NouvelArticle();
      eleve.Ident = ident++;
      eleve.Nom = nom;
      eleve.Prenom = prenom;
      FEleves.push_back(eleves.TCustomXi::Creer(&eleve));
      EXPECT_NE(FEleves.back(), 0u);
    }
  }
  // The switch is shared by the whole process. Resetting it here, even after a failed check, keeps
  // a test that turned it on from changing the next one.
  ~PatchsServicesCahiersEleves() override { OptionsLibrairies().debug = false; }

  // The report is null unless a patch filled it in. The debug switch must be set before this call,
  // since it decides whether the names are trimmed.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // A single deletion of the entries at indexes 2 and 3, in row order, with the files flag at 0
  // and the option to continue on errors.
  AppelsPatchsCahiersEleves AppelsCahiers() const {
    return {"SupprimerCahiers " + std::to_string(FCahiers[2]) + " " + std::to_string(FCahiers[3]) +
            " : 0 " + std::to_string(OOT_ContinuerSiErreur)};
  }
  // One call for each field that changes: " Dupont " becomes "Dupont" and "\tPaul" becomes "Paul",
  // while "Léa" and "Martin" are not written again.
  AppelsPatchsCahiersEleves AppelsNoms() const {
    return {"Nom " + std::to_string(FEleves[0]) + " [Dupont]",
            "Prenom " + std::to_string(FEleves[1]) + " [Paul]"};
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // Takes *FBase, so it must stay declared after it.
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicesPatchsCahiersElevesEssai> FFaux = Creer<TServicesPatchsCahiersElevesEssai>();
  std::vector<uint32_t> FCahiers;
  std::vector<uint32_t> FEleves;
};

// The base and the state of the debug switch, then the calls expected; the two kinds are told
// apart because the switch affects only one of them.
struct TCasPatchsServicesCahiersEleves {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Debug;
  // Both patches: the first and third products, on converted bases; the
  // names only with the library's debug switch on.
  bool Cahiers;
  bool Noms;
};

class PatchsServicesCahiersElevesSelonLaBase
    : public PatchsServicesCahiersEleves,
      public testing::WithParamInterface<TCasPatchsServicesCahiersEleves> {};

TEST_P(PatchsServicesCahiersElevesSelonLaBase, RunOnTheirProductsVersionsAndSwitch) {
  const TCasPatchsServicesCahiersEleves& cas = GetParam();
  // Set in each case, on or off, before the patch list is even built.
  OptionsLibrairies().debug = cas.Debug;
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  AppelsPatchsCahiersEleves attendus;
  if (cas.Cahiers) attendus = AppelsCahiers();
  // The deletion is expected first and the names after it, since the comparison below is sensitive
  // to order.
  if (cas.Noms)
    for (const std::string& appel : AppelsNoms()) attendus.push_back(appel);
  EXPECT_EQ(FFaux->Appels, attendus);
}

// Calvane24ConvertiDebug meets every condition, and the others change one thing from it. Without
// debug the names drop out; without conversion both patches do, even with debug on; as a Zav base
// nothing runs; as a Morvex base the result is the same.
INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesCahiersElevesSelonLaBase,
    testing::Values(
        TCasPatchsServicesCahiersEleves{
            "Calvane24Converti", PQS_CALVANE, {24, 0, 6, 0}, true, false, true, false},
        TCasPatchsServicesCahiersEleves{
            "Calvane24ConvertiDebug", PQS_CALVANE, {24, 0, 6, 0}, true, true, true, true},
        TCasPatchsServicesCahiersEleves{
            "Calvane24Debug", PQS_CALVANE, {24, 0, 6, 0}, false, true, false, false},
        TCasPatchsServicesCahiersEleves{
            "Morvex24ConvertiDebug", PQS_MORVEX, {24, 0, 6, 0}, true, true, true, true},
        TCasPatchsServicesCahiersEleves{
            "Zav24ConvertiDebug", PQS_ZAV, {24, 0, 6, 0}, true, true, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesCahiersEleves>& AInfo) {
      // Used as the test's suffix: unique, and made of letters, digits and underscores.
      return AInfo.param.Nom;
    });

// Refusals are silent and stop nothing: each name is still tried.
TEST_F(PatchsServicesCahiersEleves, RefusalsStopNothingAndAreNotReported) {
  // Debug and conversion together bring out all three calls, so each one meets a refusal.
  OptionsLibrairies().debug = true;
  FFaux->Refuser = true;
  const TRef<IErreur> rapport = Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true);
  EXPECT_FALSE(rapport) << essai::Messages(rapport);
  // The list is the same as without refusals: the refused deletion does not hold back the names,
  // nor the first refused name the second.
  AppelsPatchsCahiersEleves attendus = AppelsCahiers();
  for (const std::string& appel : AppelsNoms()) attendus.push_back(appel);
  EXPECT_EQ(FFaux->Appels, attendus);
}

}  // namespace
}  // namespace calvane
