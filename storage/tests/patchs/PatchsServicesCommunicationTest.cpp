// The repair patches through the assessment, web-space, letter-template and
// motive services: which bases get them and which rows they pick.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceMotifAbsenceEleve.h"
#include "storage/tables/absences/ServiceMotifRetard.h"
#include "storage/tables/courriers/ServiceLettreType.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "storage/tables/internet/ServiceInternetRelationEvenementPublic.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceDevoirEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// Shared by the two fakes below, so that calls to either fall into one ordered list.
struct TJournalPatchsCommunicationEssai {
  std::vector<std::string> Appels;
  // Full texts of the calls to refuse, compared exactly as Noter receives them.
  std::set<std::string> Refuses;

  void Noter(const std::string& AAppel) {
    // The entry goes in before the throw, so a refused call leaves the same trace as an accepted
    // one.
    Appels.push_back(AAppel);
    if (Refuses.contains(AAppel)) throw std::runtime_error("refus");
  }
};

// Puts a space before each number, so the result is appended directly to a word: rows 3 and 5 give
// " 3 5", an empty list gives nothing.
std::string ListeNumerosPatchsCommunication(const std::vector<uint32_t>& ANumeros) {
  std::string texte;
  for (const uint32_t numero : ANumeros) texte += " " + std::to_string(numero);
  return texte;
}

// The assessment, letter and motive services, each call noted; a call of
// the journal's refused ones raises after being noted.
class TServicesPatchsCommunicationEssai
    : public TObjetInterfacable,
      public TServiceDevoirNeutreEssai,
      public TServiceLettreTypeNonApplicable,
      public TServiceMotifAbsenceEleveNonApplicable,
      public TServiceMotifRetardNonApplicable,
      public TServiceInternetRelationActualitePublicNonApplicable {
  CALVANE_CLASSE(TServicesPatchsCommunicationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceDevoir, IServiceLettreType,
                     IServiceMotifAbsenceEleve, IServiceMotifRetard,
                     IServiceInternetRelationActualitePublic)

 public:
  // Keeps a reference to the journal, which must outlive this object.
  explicit TServicesPatchsCommunicationEssai(TJournalPatchsCommunicationEssai& AJournal)
      : FJournal(AJournal) {}

  // The weight is noted as its raw number, the form the expected texts use.
  void ModifierCoefficient(uint32_t ADevoir, TypeNote ACoefficient) override {
    FJournal.Noter("Devoir " + std::to_string(ADevoir) + " " + std::to_string(ACoefficient));
  }
  TRef<IResultat> RestaurerLettreOriginale(uint32_t ALettre) override {
    FJournal.Noter("Lettre " + std::to_string(ALettre));
    return {};
  }
  // Row, label, code, colour in decimal, then five flags as digits without separators: health,
  // admissible, away from school, exempting, offered to parents. Thus 00100 means away from school
  // and nothing else. The order must match MotifAbsenceRestaure.
  void ForcerModifier(uint32_t AMotif, TypeMotifAbsenceEleve& AArticle) override {
    FJournal.Noter("MotifAbsence " + std::to_string(AMotif) + " " + AArticle.Libelle + " " +
                   AArticle.Code + " " + std::to_string(AArticle.Couleur) + " " +
                   std::to_string(AArticle.Sante) + std::to_string(AArticle.Recevable) +
                   std::to_string(AArticle.HorsEtablissement) + std::to_string(AArticle.Dispense) +
                   std::to_string(AArticle.ADispositionParents));
  }
  // Same layout as for absences but with two flags, exempting then offered to parents; 00 means
  // neither.
  void ForcerModifier(uint32_t AMotif, TypeMotifRetard& AArticle) override {
    FJournal.Noter("MotifRetard " + std::to_string(AMotif) + " " + AArticle.Libelle + " " +
                   AArticle.Code + " " + std::to_string(AArticle.Couleur) + " " +
                   std::to_string(AArticle.Dispense) +
                   std::to_string(AArticle.ADispositionParents));
  }
  // The word "Actualites" marks a deletion of news links. The tests expect no such entry, even
  // where ghost links disappear.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ALiens,
                                   TypeOptionOperationTableau) override {
    FJournal.Noter("Actualites" + ListeNumerosPatchsCommunication(ALiens));
    return {};
  }

 private:
  TJournalPatchsCommunicationEssai& FJournal;
};

// Kept apart from the other fake because both link services declare SupprimerTableau with the same
// parameters: in one class a single body would override both, and the journal could not tell news
// links from event links.
class TServiceEvenementsPublicsPatchsEssai
    : public TObjetInterfacable,
      public TServiceInternetRelationEvenementPublicNonApplicable {
  CALVANE_CLASSE(TServiceEvenementsPublicsPatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceInternetRelationEvenementPublic)

 public:
  explicit TServiceEvenementsPublicsPatchsEssai(TJournalPatchsCommunicationEssai& AJournal)
      : FJournal(AJournal) {}

  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ALiens,
                                   TypeOptionOperationTableau) override {
    FJournal.Noter("Evenements" + ListeNumerosPatchsCommunication(ALiens));
    return {};
  }

 private:
  TJournalPatchsCommunicationEssai& FJournal;
};

// Four assessments weighted "not given", 1, "nothing to compute" and 2; a
// class, a pupil, a news item and an event, with links to them, to a
// missing item or event, to a missing public and to a whole kind (public
// 0); three letter templates, the second without its file; the
// not-yet-known absence motive relabelled and recoded by a user, the
// lateness one as built in.
class PatchsServicesCommunication : public testing::Test {
 protected:
  // Stands for a row that is not there; Absent + 1, that is 1000, serves as a second one for the
  // missing class.
  static constexpr uint32_t Absent = 999;
  // Given to both motives as a user's choice that a repair must keep; it appears in the journal as
  // 1193046.
  static constexpr TColor CouleurUtilisateur = 0x123456;

  PatchsServicesCommunication() {
    // One object is registered under five interfaces and the event fake under the sixth, all
    // writing to the same journal.
    FServices.Ajouter<IServiceDevoir>(FFaux);
    FServices.Ajouter<IServiceLettreType>(FFaux);
    FServices.Ajouter<IServiceMotifAbsenceEleve>(FFaux);
    FServices.Ajouter<IServiceMotifRetard>(FFaux);
    FServices.Ajouter<IServiceInternetRelationActualitePublic>(FFaux);
    FServices.Ajouter<IServiceInternetRelationEvenementPublic>(FEvenements);

    for (const TypeNote coefficient :
         {KNoteNonRenseignee, KNoteUn, KNoteSansValeur, ComposerNote(2, 0)}) {
      const uint32_t devoir =
          Ligne<TXiDevoir>([&](TypeDevoir& ADevoir) { ADevoir.Coefficient = coefficient; });
      // The two weights without a usable number are expected to be rewritten as 256; the
      // assessments weighted 1 and 2 must cause no call. The expected texts are built in creation
      // order, which is also the order required of the patch.
      if (coefficient == KNoteNonRenseignee || coefficient == KNoteSansValeur)
        FDevoirs.push_back("Devoir " + std::to_string(devoir) + " 256");
    }

    const uint32_t classe = Ligne<TXiClasse>([](TypeClasse& AClasse) { AClasse.Nom = "6A"; });
    const uint32_t eleve = Ligne<TXiEleve>([](TypeEleve& AEleve) { AEleve.Nom = "PETIT"; });
    const uint32_t actualite = Ligne<TXiInternetInfosDiverses>([](TypeInternetInfosDiverses&) {});
    const uint32_t evenement = Ligne<TXiInternetEvenement>([](TypeInternetEvenement&) {});
    // An event's audience of pupils is never a ghost.
    const struct {
      // The news item's number; for the event link made from the same line it is translated
      // further down.
      uint32_t Contenu;
      TypeGenreInternetPublic Genre;
      uint32_t Public;
      // Whether the news link must go. Of the six lines, the first and fifth are kept and four are
      // ghosts.
      bool Fantome;
      // Same question for the event link. It differs on the fourth line only, a missing pupil, so
      // three event links are ghosts and three are kept.
      bool EvenementFantome;
    } liens[] = {{actualite, InternetPublic_Classe, classe, false, false},
                 {Absent, InternetPublic_Classe, classe, true, true},
                 {0, InternetPublic_Eleve, eleve, true, true},
                 {actualite, InternetPublic_Eleve, Absent, true, false},
                 {actualite, InternetPublic_Eleve, 0, false, false},
                 {actualite, InternetPublic_Classe, Absent + 1, true, true}};
    // Each line gives two rows, one news link and one event link, each filed by its own flag as a
    // ghost or as kept.
    for (const auto& lien : liens) {
      const uint32_t numeroActualite =
          Ligne<TXiInternetRelationActualitePublic>([&](TypeInternetRelationActualitePublic& A) {
            A.NumeroInternetActualite = lien.Contenu;
            A.GenrePublic = lien.Genre;
            A.NumeroPublic = lien.Public;
          });
      const uint32_t numeroEvenement =
          Ligne<TXiInternetRelationEvenementPublic>([&](TypeInternetRelationEvenementPublic& A) {
            // The real news item is replaced by the real event; Absent and 0 pass unchanged, so
            // they are missing on both sides.
            A.NumeroInternetEvenement = lien.Contenu == actualite ? evenement : lien.Contenu;
            A.GenrePublic = lien.Genre;
            A.NumeroPublic = lien.Public;
          });
      (lien.Fantome ? FActualitesFantomes : FActualitesGardees).push_back(numeroActualite);
      (lien.EvenementFantome ? FEvenementsFantomes : FEvenementsGardes).push_back(numeroEvenement);
    }

    for (const bool present : {true, false, true}) {
      const uint32_t lettre = Ligne<TXiLettreType>([&](TypeLettreTypeCP& ALettre) {
        // Ligne has already advanced FIdent when this runs, so the label is one past the row's
        // Ident: the template with Ident 421 is called "Lettre 422". The labels still differ from
        // one another.
        ALettre.Libelle = "Lettre " + std::to_string(FIdent);
        ALettre.FichierPresent = present;
      });
      // Only the template without its file is expected to be restored; the two around it must
      // cause no call.
      if (!present) FLettres.push_back("Lettre " + std::to_string(lettre));
    }

    // Differs from the built-in motive by its label, code, admissible flag and away-from-school
    // flag. All four are expected back, the colour is not.
    FMotifAbsence = Ligne<TXiMotifAbsenceEleve>([](TypeMotifAbsenceEleve& AMotif) {
      AMotif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
      AMotif.Libelle = "A PRECISER";
      AMotif.Code = "AP";
      AMotif.Couleur = CouleurUtilisateur;
      AMotif.Recevable = true;
      AMotif.HorsEtablissement = false;
    });
    // Only the colour is the user's here, and that alone must not count as an alteration: no call
    // is expected for this motive unless a test changes it.
    FMotifRetard = Ligne<TXiMotifRetard>([](TypeMotifRetard& AMotif) {
      AMotif.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
      AMotif.Libelle = "Motif non encore connu";
      AMotif.Code = "MNC";
      AMotif.Couleur = CouleurUtilisateur;
    });
  }

  // A new row of table X filled by ARemplir.
  template <class X, class F>
  uint32_t Ligne(F ARemplir) {
    auto& table = TableDeBase<X>(*FBase);
    // The article starts from the table's own defaults, so a caller sets only the fields that
    // matter to it. Ident is assigned before ARemplir, which could still replace it.
    auto article = table.NouvelArticle();
    article.Ident = FIdent++;
    ARemplir(article);
    const uint32_t numero = table.TCustomXi::Creer(&article);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The failure
    // names the table's class, and 0 is still returned to the caller.
    EXPECT_NE(numero, 0u) << X::ClasseStatique().Nom;
    return numero;
  }

  // Runs the patches of one product and version on the fixture's base. The report is null if
  // nothing was reported; here it is also read for its messages, which come from the deleted web
  // links.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // The absence motive's label, code, colour kept, and flags (health,
  // admissible, away from school, exempting, offered to parents) built in.
  std::string MotifAbsenceRestaure() const {
    // The text ForcerModifier must note once the row is repaired: the built-in label and code, the
    // user's colour 1193046, and 00100 for the flags, where the fixture had admissible set and
    // away from school cleared.
    return "MotifAbsence " + std::to_string(FMotifAbsence) + " Motif non encore connu MNC " +
           std::to_string(CouleurUtilisateur) + " 00100";
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  // Both fakes hold a reference to it, so it must stay declared before them.
  TJournalPatchsCommunicationEssai FJournal;
  TRef<TServicesPatchsCommunicationEssai> FFaux =
      Creer<TServicesPatchsCommunicationEssai>(FJournal);
  TRef<TServiceEvenementsPublicsPatchsEssai> FEvenements =
      Creer<TServiceEvenementsPublicsPatchsEssai>(FJournal);
  // Shared by every table through Ligne: the assessments take 401 to 404, the class 405, the pupil
  // 406, the news item 407, the event 408, and the links start at 409.
  uint32_t FIdent = 401;
  uint32_t FMotifAbsence = 0;
  uint32_t FMotifRetard = 0;
  // The calls expected of each patch, in row order.
  std::vector<std::string> FDevoirs;
  // Row numbers, not call texts: the links are checked in the tables themselves, not through the
  // journal.
  std::vector<uint32_t> FActualitesFantomes;
  std::vector<uint32_t> FActualitesGardees;
  std::vector<uint32_t> FEvenementsFantomes;
  std::vector<uint32_t> FEvenementsGardes;

  // The web links left: the ghosts are gone when AFantomesSupprimes.
  void VerifierLiens(bool AFantomesSupprimes) {
    // Read after the patches have run, from the same base they changed.
    auto& actualites = TableDeBase<TXiInternetRelationActualitePublic>(*FBase);
    auto& evenements = TableDeBase<TXiInternetRelationEvenementPublic>(*FBase);
    // The links to keep must be there in every case, whether or not the patch ran, so a deletion
    // that takes too much is caught as well.
    for (uint32_t lien : FActualitesGardees) EXPECT_TRUE(actualites.ArticleExiste(lien)) << lien;
    for (uint32_t lien : FEvenementsGardes) EXPECT_TRUE(evenements.ArticleExiste(lien)) << lien;
    // Works both ways: with AFantomesSupprimes the ghosts must be gone, without it each must still
    // exist, which shows that the patch did not run.
    for (uint32_t lien : FActualitesFantomes)
      EXPECT_EQ(actualites.ArticleExiste(lien), !AFantomesSupprimes) << lien;
    for (uint32_t lien : FEvenementsFantomes)
      EXPECT_EQ(evenements.ArticleExiste(lien), !AFantomesSupprimes) << lien;
  }
  std::vector<std::string> FLettres;
};

// A base to patch, then one flag for each of the four repairs expected on it. Liens is checked
// through the report and the tables, the other three through the journal.
struct TCasPatchsServicesCommunication {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Devoirs;
  bool Liens;
  bool Lettres;
  bool Motifs;
};

class PatchsServicesCommunicationSelonLaBase
    : public PatchsServicesCommunication,
      public testing::WithParamInterface<TCasPatchsServicesCommunication> {};

TEST_P(PatchsServicesCommunicationSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesCommunication& cas = GetParam();
  // Only the ghost web links are reported, as the verifiers' deletions.
  const TRef<IErreur> rapport = Appliquer(cas.Produit, cas.Version, cas.Conversion);
  // A report must exist exactly when ghost links are deleted; the weights, letters and motives
  // leave none.
  EXPECT_EQ(static_cast<bool>(rapport), cas.Liens);
  std::vector<std::string> attendus;
  // The order of the blocks is part of the check: weights, then letters, then the absence motive.
  if (cas.Devoirs) attendus = FDevoirs;
  if (cas.Lettres) attendus.insert(attendus.end(), FLettres.begin(), FLettres.end());
  if (cas.Motifs) attendus.push_back(MotifAbsenceRestaure());
  // No "Actualites" or "Evenements" entry is ever added to the expected list, so the ghost links
  // must go without a call to the two link services.
  EXPECT_EQ(FJournal.Appels, attendus);
  VerifierLiens(cas.Liens);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesCommunicationSelonLaBase,
    testing::Values(
        // Weights and web links: converted bases of the first and third
        // products; letters: the three products before 24.0.5.4; motives:
        // before 24.0.5.8.
        TCasPatchsServicesCommunication{
            "Calvane24_0_5_3", PQS_CALVANE, {24, 0, 5, 3}, false, false, false, true, true},
        TCasPatchsServicesCommunication{
            "Calvane24_0_5_4", PQS_CALVANE, {24, 0, 5, 4}, false, false, false, false, true},
        TCasPatchsServicesCommunication{
            "Calvane24_0_5_8", PQS_CALVANE, {24, 0, 5, 8}, false, false, false, false, false},
        TCasPatchsServicesCommunication{
            "Calvane24_0_6_0Converti", PQS_CALVANE, {24, 0, 6, 0}, true, true, true, false, false},
        TCasPatchsServicesCommunication{
            "Morvex24_0_5_7Converti", PQS_MORVEX, {24, 0, 5, 7}, true, true, true, false, true},
        TCasPatchsServicesCommunication{
            "Zav24_0_5_3Converti", PQS_ZAV, {24, 0, 5, 3}, true, false, false, true, true},
        // A first-product base of 22.0 is patched as the second product's.
        TCasPatchsServicesCommunication{
            "Morvex22_0_3_1Converti", PQS_MORVEX, {22, 0, 3, 1}, true, false, false, true, true},
        TCasPatchsServicesCommunication{
            "Produit16", 16, {20, 0, 0, 0}, true, false, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesCommunication>& AInfo) {
      // The test's suffix, hence underscores in place of the dots of a version.
      return AInfo.param.Nom;
    });

// A refused assessment and a refused letter stay, silently; the next rows
// are still changed.
TEST_F(PatchsServicesCommunication, ARefusedRowStopsNothingAndIsNotReported) {
  // ASSERT stops the test here if a list is short: front() on an empty vector is undefined, and
  // two assessments are needed to see that the second follows a refused first.
  ASSERT_EQ(FDevoirs.size(), 2u);
  ASSERT_EQ(FLettres.size(), 1u);
  // The text of the expected call is itself the key of the refusal, so the first assessment and
  // the only letter are refused.
  FJournal.Refuses = {FDevoirs.front(), FLettres.front()};
  EXPECT_THAT(essai::Messages(Appliquer(PQS_MORVEX, {24, 0, 5, 3}, true)),
              testing::AllOf(testing::HasSubstr("NumeroInternetActualite incorrect"),
                             testing::HasSubstr("NumeroInternetEvenement incorrect"),
                             testing::HasSubstr("NumeroPublic incorrect"),
                             testing::Not(testing::HasSubstr("impossible"))));
  // The complete list, refused calls included: after the first assessment comes the second, and
  // after the refused letter the motive.
  std::vector<std::string> attendus = FDevoirs;
  attendus.insert(attendus.end(), FLettres.begin(), FLettres.end());
  attendus.push_back(MotifAbsenceRestaure());
  EXPECT_EQ(FJournal.Appels, attendus);
  VerifierLiens(true);
}

// A lateness reason that lost its built-in code and exempts is restored, its
// colour kept; motives already as built in are not written.
TEST_F(PatchsServicesCommunication, OnlyAnAlteredNotYetKnownMotiveIsWritten) {
  auto& retards = TableDeBase<TXiMotifRetard>(*FBase);
  // Donnees is copied into a local article, changed there and written back through TCustomXi, so
  // the journal is still empty when the patches start.
  TypeMotifRetard retard = retards.Donnees(FMotifRetard);
  retard.Code = "??";
  retard.Dispense = true;
  retards.TCustomXi::Modifier(FMotifRetard, &retard);
  auto& absences = TableDeBase<TXiMotifAbsenceEleve>(*FBase);
  TypeMotifAbsenceEleve absence = absences.Donnees(FMotifAbsence);
  // Puts back by hand the four fields the fixture had altered, which gives the 00100 state of
  // MotifAbsenceRestaure. The colour stays the user's, so this also checks that a custom colour
  // alone causes no write.
  absence.Libelle = "Motif non encore connu";
  absence.Code = "MNC";
  absence.Recevable = false;
  absence.HorsEtablissement = true;
  absences.TCustomXi::Modifier(FMotifAbsence, &absence);

  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 5, 4}, false));
  EXPECT_EQ(FJournal.Appels,
            std::vector<std::string>{"MotifRetard " + std::to_string(FMotifRetard) +
                                     " Motif non encore connu MNC " +
                                     std::to_string(CouleurUtilisateur) + " 00"});
}

// Without web links that lost a side, the web services are not called.
TEST_F(PatchsServicesCommunication, WholeWebLinksAreLeftAlone) {
  // Removes every link, kept ones and ghosts alike, directly in the tables and so without a
  // journal entry.
  for (uint32_t lien : TableDeBase<TXiInternetRelationActualitePublic>(*FBase).ListeNumeros())
    TableDeBase<TXiInternetRelationActualitePublic>(*FBase).TCustomXi::Supprimer(lien);
  for (uint32_t lien : TableDeBase<TXiInternetRelationEvenementPublic>(*FBase).ListeNumeros())
    TableDeBase<TXiInternetRelationEvenementPublic>(*FBase).TCustomXi::Supprimer(lien);
  // The version is past the letters and motives limits, and with no link left the report must be
  // null, unlike the case Calvane24_0_6_0Converti on the same kind of base.
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true));
  // The weights are still repaired, which shows that the patches did run.
  EXPECT_EQ(FJournal.Appels, FDevoirs);
}

}  // namespace
}  // namespace calvane
