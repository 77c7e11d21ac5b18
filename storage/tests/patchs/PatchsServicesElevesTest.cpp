// The repair patches through the pupil and canteen-absence services: which
// bases get them and which pupils and absences they change.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The pupil, canteen-absence and follow-up services, each call noted; the
// absences of AbsencesRefusees are refused, and so are the e-mail call when
// RefuserEmail and the follow-up call when RefuserSuivis.
class TServicesPatchsElevesEssai : public TObjetInterfacable,
                                   public TServiceEleveNonApplicable,
                                   public TServiceAbsenceRepasNonApplicable,
                                   public TServiceSuiviAbsenceRetardNonApplicable {
  CALVANE_CLASSE(TServicesPatchsElevesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEleve, IServiceAbsenceRepas,
                     IServiceSuiviAbsenceRetard)

 public:
  // The pupils' operations keep their overloads beside the ones this stand-in records.
  using TServiceEleveNonApplicable::Supprimer;
  using TServiceEleveNonApplicable::SupprimerTableau;
  // One object stands for three services, so calls from different patches land in this single list
  // in the order they were made. Comparing the whole list therefore checks the order between
  // patches as well as the arguments of each call.
  std::vector<std::string> Appels;
  // Row numbers of canteen absences; only Supprimer(uint32_t) looks here, so the same number
  // passed to another service is not refused.
  std::set<uint32_t> AbsencesRefusees;
  bool RefuserEmail = false;
  bool RefuserSuivis = false;

  // These edits are noted with a bare word that no expected list contains, so a patch that made
  // one of them would show up as a mismatch in the comparison of Appels.
  void ModifierNumeroFiliere(uint32_t, uint32_t) override { Appels.push_back("Filiere"); }
  void ModifierNom(uint32_t, const std::string&) override { Appels.push_back("Nom"); }
  void ModifierPrenom(uint32_t, const std::string&) override { Appels.push_back("Prenom"); }
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>&, uint32_t,
                                                TypeOptionOperationTableau) override {
    Appels.push_back("Examen");
    return nullptr;
  }
  // Writes the whole argument list into one text, with a space before each pupil. For pupils 1, 3
  // and 4 and a true flag it gives "Email 1 3 4 : 1 " followed by the number of the option.
  // AppelEmail builds the same text, so the two formats must change together.
  TRef<IResultat> ModifierEmailAutoriseTableau(const std::vector<uint32_t>& AEleves,
                                               bool AEmailAutorise,
                                               TypeOptionOperationTableau AOption) override {
    std::string appel = "Email";
    for (const uint32_t eleve : AEleves) appel += " " + std::to_string(eleve);
    Appels.push_back(appel + " : " + std::to_string(AEmailAutorise) + " " +
                     std::to_string(AOption));
    // The throw comes after the call is noted, so a refused call still appears in Appels and the
    // refusal test can compare complete lists.
    if (RefuserEmail) throw std::runtime_error("refus");
    return nullptr;
  }
  // Same text layout as the e-mail call but without a flag: follow-ups 2, 3 and 4 give
  // "SupprimerSuivis 2 3 4 : " and the option. The constructor of the fixture assembles
  // FSuivisOrphelins piece by piece in this exact layout.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ASuivis,
                                   TypeOptionOperationTableau AOption) override {
    std::string appel = "SupprimerSuivis";
    for (const uint32_t suivi : ASuivis) appel += " " + std::to_string(suivi);
    Appels.push_back(appel + " : " + std::to_string(AOption));
    if (RefuserSuivis) throw std::runtime_error("refus");
    return nullptr;
  }
  // Canteen absences are deleted one call at a time, unlike the follow-ups, so a refusal concerns
  // a single row and the next row can still be asked for.
  void Supprimer(uint32_t AAbsence) override {
    Appels.push_back("SupprimerAbsenceRepas " + std::to_string(AAbsence));
    if (AbsencesRefusees.contains(AAbsence)) throw std::runtime_error("refus");
  }
};

// Four pupils: without a contact row, allowed e-mail, refused e-mail, and
// with a contact row that is gone. Canteen absences on Monday 2 September
// 2024 (a working day), Sunday 8 September (not one), Monday again and
// Sunday again. Follow-ups of the first canteen absence, of a canteen
// absence that is gone, of no lateness, and of an absence bearing the first
// canteen absence's number.
class PatchsServicesEleves : public testing::Test {
 protected:
  // Dates count in days: 45543 is 45537 + 6, the Sunday of the same week, and adding 7 to either
  // one gives the same weekday a week later.
  static constexpr TDateTime Lundi = 45537;
  static constexpr TDateTime Dimanche = 45543;

  // Fills the base and, in the same loops, the texts of the calls expected from the patches. The
  // order matters: pupils need the contact numbers, absences need the first pupil, and follow-ups
  // need the first absence.
  PatchsServicesEleves() {
    FServices.Ajouter<IServiceEleve>(FFaux);
    FServices.Ajouter<IServiceAbsenceRepas>(FFaux);
    FServices.Ajouter<IServiceSuiviAbsenceRetard>(FFaux);

    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    auto nouveauContact = [&](bool AEmailAutorise) {
      TypeCoordonnees contact = coordonnees.NouvelArticle();
      // One counter serves all tables, so no two rows share an Ident: contacts take 401 and 402,
      // pupils 403 to 406, absences 407 to 410 and follow-ups 411 to 414.
      contact.Ident = FIdent++;
      contact.EmailAutorise = AEmailAutorise;
      // The qualified name calls the Creer of TCustomXi itself, not one that the table class may
      // declare or override.
      const uint32_t numero = coordonnees.TCustomXi::Creer(&contact);
      // A row number of 0 fails the test. EXPECT is used because the ASSERT macros return without
      // a value, which neither this lambda nor a constructor allows.
      EXPECT_NE(numero, 0u);
      return numero;
    };
    const uint32_t autorise = nouveauContact(true);
    const uint32_t refuse = nouveauContact(false);
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    // Each pair holds a contact number and whether that contact already allows e-mail. The u
    // suffixes keep all four pairs of one type, which the braced list needs. No contact row is
    // created for 777, so it plays the dangling reference.
    for (const auto& [contact, email] : {std::pair{0u, false}, std::pair{autorise, true},
                                         std::pair{refuse, false}, std::pair{777u, false}}) {
      TypeEleve eleve = eleves.NouvelArticle();
      eleve.Ident = FIdent++;
      eleve.Nom = "ELEVE" + std::to_string(eleve.Ident);
      eleve.NumeroCoordonnees = contact;
      const uint32_t numero = eleves.TCustomXi::Creer(&eleve);
      EXPECT_NE(numero, 0u);
      // The first, third and fourth pupils are added, so rows 1 to 4 would give " 1 3 4". A pupil
      // whose contact is 0 or dangling counts as not allowed, just like one whose contact says no.
      if (!email) FElevesSansEmail += " " + std::to_string(numero);
      // 0 means not yet set, so only the first pupil created is kept; all the canteen absences
      // belong to that pupil.
      if (FPremierEleve == 0) FPremierEleve = numero;
    }

    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    // Only the weekday of Lundi is switched on. The two checks below confirm the premise of the
    // canteen cases, that the grid sees Monday as worked and Sunday as not.
    grille.SetJoursOuvres(grille.IndiceJourDeDate(Lundi), true);
    EXPECT_TRUE(grille.EstJourOuvreDeDate(Lundi));
    EXPECT_FALSE(grille.EstJourOuvreDeDate(Dimanche));
    auto& absences = TableDeBase<TXiAbsenceRepas>(*FBase);
    // The dates are 45537, 45543, 45544 and 45550. Alternating worked and unworked days over two
    // weeks shows that the patch selects by weekday and handles more than one row.
    for (const TDateTime date : {Lundi, Dimanche, Lundi + 7, Dimanche + 7}) {
      TypeAbsenceRepas absence = absences.NouvelArticle();
      absence.Ident = FIdent++;
      absence.NumeroEleve = FPremierEleve;
      absence.DateRepas = date;
      const uint32_t numero = absences.TCustomXi::Creer(&absence);
      EXPECT_NE(numero, 0u);
      // Keeps the second and fourth rows, in creation order, which is the order in which their
      // deletions are expected.
      if (date == Dimanche || date == Dimanche + 7) FAbsencesDimanche.push_back(numero);
      if (FPremiereAbsence == 0) FPremiereAbsence = numero;
    }

    auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(*FBase);
    FSuivisOrphelins = "SupprimerSuivis";
    // Each tuple gives the kind, the number of the element and whether the follow-up must go. The
    // last one reuses a number that exists among the canteen absences but under another kind, so a
    // patch that looked up the number without the kind would wrongly keep it. With rows 1 to 4,
    // the expected rows are 2, 3 and 4.
    for (const auto& [genre, element, orphelin] :
         {std::tuple{GAR_AbsenceRepas, FPremiereAbsence, false},
          std::tuple{GAR_AbsenceRepas, 999u, true}, std::tuple{GAR_Retard, 0u, true},
          std::tuple{GAR_Absence, FPremiereAbsence, true}}) {
      TypeSuiviAbsenceRetard suivi = suivis.NouvelArticle();
      suivi.Ident = FIdent++;
      suivi.GenreAbsenceRetard = genre;
      suivi.NumeroElement = element;
      const uint32_t numero = suivis.TCustomXi::Creer(&suivi);
      EXPECT_NE(numero, 0u);
      if (orphelin) FSuivisOrphelins += " " + std::to_string(numero);
    }
    // The option is part of the comparison: the deletion must be asked for with the setting that
    // continues after an error.
    FSuivisOrphelins += " : " + std::to_string(OOT_ContinuerSiErreur);
  }

  // Builds the patch list for a given product and version and runs it on the fixture's base. The
  // report starts null and is passed by reference, so a null result means that nothing was
  // reported; the tests check this with EXPECT_FALSE.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // The 1 is the flag written as a number: the patch is expected to turn e-mail on for the listed
  // pupils, all in one call.
  std::string AppelEmail() const {
    return "Email" + FElevesSansEmail + " : 1 " + std::to_string(OOT_ContinuerSiErreur);
  }
  // One text per Sunday absence, since each deletion is a separate call; with rows 2 and 4 it
  // gives two entries in that order.
  std::vector<std::string> AppelsAbsences() const {
    std::vector<std::string> appels;
    for (const uint32_t absence : FAbsencesDimanche)
      appels.push_back("SupprimerAbsenceRepas " + std::to_string(absence));
    return appels;
  }

  // Members are built in declaration order. FServices receives *FBase, so FBase must stay declared
  // before it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicesPatchsElevesEssai> FFaux = Creer<TServicesPatchsElevesEssai>();
  uint32_t FIdent = 401;
  uint32_t FPremierEleve = 0;
  // " <pupil>" for each pupil whose e-mail is not allowed, in row order.
  std::string FElevesSansEmail;
  std::vector<uint32_t> FAbsencesDimanche;
  uint32_t FPremiereAbsence = 0;
  // The call that deletes the follow-ups whose element is gone.
  std::string FSuivisOrphelins;
};

// Suivis, Email and AbsencesRepas state which calls are expected, not which settings are applied;
// only Produit, Version and Conversion reach the patch list.
struct TCasPatchsServicesEleves {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Suivis;
  bool Email;
  bool AbsencesRepas;
};

class PatchsServicesElevesSelonLaBase
    : public PatchsServicesEleves,
      public testing::WithParamInterface<TCasPatchsServicesEleves> {};

// Builds the expected calls from the flags in the order the patches run: follow-ups, then e-mail,
// then canteen absences. The vectors are compared element by element, so swapping two patches
// fails even when each call is right.
TEST_P(PatchsServicesElevesSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesEleves& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  if (cas.Suivis) attendus.push_back(FSuivisOrphelins);
  if (cas.Email) attendus.push_back(AppelEmail());
  if (cas.AbsencesRepas) {
    const std::vector<std::string> absences = AppelsAbsences();
    attendus.insert(attendus.end(), absences.begin(), absences.end());
  }
  EXPECT_EQ(FFaux->Appels, attendus);
}

// The first two cases stand on either side of the e-mail limit and differ only in the last version
// number. The converted PQS_ZAV case shows that conversion alone does not bring the follow-up
// deletion. The lambda turns Nom into the test's name, so each Nom must be unique and hold no dots
// or spaces.
INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesElevesSelonLaBase,
    testing::Values(
        // Follow-ups: converted bases of the first and third products;
        // e-mail: the third product before 21.0.0.2; canteen absences: the
        // third product before 23.0.0.0.
        TCasPatchsServicesEleves{
            "Calvane21_0_0_1", PQS_CALVANE, {21, 0, 0, 1}, false, false, true, true},
        TCasPatchsServicesEleves{
            "Calvane21_0_0_2", PQS_CALVANE, {21, 0, 0, 2}, false, false, false, true},
        TCasPatchsServicesEleves{
            "Calvane23_0_0_0Converti", PQS_CALVANE, {23, 0, 0, 0}, true, true, false, false},
        TCasPatchsServicesEleves{
            "Morvex21_0_0_1", PQS_MORVEX, {21, 0, 0, 1}, false, false, false, false},
        TCasPatchsServicesEleves{
            "Morvex24_0_0_0Converti", PQS_MORVEX, {24, 0, 0, 0}, true, true, false, false},
        TCasPatchsServicesEleves{
            "Zav21_0_0_1Converti", PQS_ZAV, {21, 0, 0, 1}, true, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesEleves>& AInfo) { return AInfo.param.Nom; });

// A refused follow-up call, a refused e-mail call and a refused absence
// stop nothing and report nothing.
TEST_F(PatchsServicesEleves, RefusalsStopNothingAndAreNotReported) {
  // Guards the index below and makes sure a second absence is left to show that work goes on after
  // the first is refused.
  ASSERT_EQ(FAbsencesDimanche.size(), 2u);
  FFaux->RefuserSuivis = true;
  FFaux->RefuserEmail = true;
  FFaux->AbsencesRefusees = {FAbsencesDimanche[0]};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {21, 0, 0, 1}, true));
  std::vector<std::string> attendus{FSuivisOrphelins, AppelEmail()};
  const std::vector<std::string> absences = AppelsAbsences();
  attendus.insert(attendus.end(), absences.begin(), absences.end());
  EXPECT_EQ(FFaux->Appels, attendus);
}

// When every pupil may already get e-mail, the service is not called.
TEST_F(PatchsServicesEleves, PupilsAllowedAlreadyAreLeftAlone) {
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
  uint32_t autorise = 0;
  // The fixture creates a single contact with e-mail allowed, so the loop finds that one; the
  // check after it stops the test if none was found.
  for (const uint32_t contact : coordonnees.ListeNumeros())
    if (coordonnees.Donnees(contact).EmailAutorise) autorise = contact;
  ASSERT_NE(autorise, 0u);
  for (const uint32_t numero : eleves.ListeNumeros()) {
    // Works on a copy of the row and writes it back through Modifier; changing the copy alone
    // would leave the table as it was.
    TypeEleve eleve = eleves.Donnees(numero);
    eleve.NumeroCoordonnees = autorise;
    EXPECT_TRUE(eleves.TCustomXi::Modifier(numero, &eleve));
  }
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {21, 0, 0, 2}, false));
  EXPECT_EQ(FFaux->Appels, AppelsAbsences());
}

}  // namespace
}  // namespace calvane
