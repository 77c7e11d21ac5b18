// Exemptions and school-life convocations over the school-life base built in code: a subject 0
// is refused, the purge keeps to a year and a day by the injected clock, a convocation goes with
// its links and its own file elements but never with the events, one that cannot go keeps all
// its links, and a deleted exemption takes its file elements and the documents kept for it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaire.h"
#include "services/viescolaire/ImplServiceMrv_ConvocationVieScolaireEvenement.h"
#include "services/viescolaire/ImplServiceMrv_Dispense.h"
#include "services/viescolaire/ImplServiceMrv_DocJointEleve.h"
#include "services/viescolaire/ImplServiceMrv_ElementDossier.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/services/SerialisateurArticle.h"

namespace calvane {
namespace {

// Runs the exemption, convocation and link services over one school base built in memory, then
// reads the tables directly to see what each call left. The constructor creates the three services
// on the same list, image and base, so what one service writes the others and the table checks see
// at once. Dispense, Convocation and Lier write through the services, while ElementDossier writes
// rows straight into the tables. The file element and document services are not created here: a
// test that needs one creates it first, and the test of a blocked deletion relies on its absence.
// Each test gets a new fixture, so rows do not carry over.
class ServicesDispenseConvocation : public ::testing::Test {
 protected:
  ServicesDispenseConvocation() {
    auto& liste = FEcole.FListe;
    auto& ruz = *FEcole.FImage.Ruz;
    FDispenses = TServiceInvocable::CreerService<TServiceDispense>(liste, ruz, FEcole.Base());
    FConvocations =
        TServiceInvocable::CreerService<TServiceConvocationVieScolaire>(liste, ruz, FEcole.Base());
    FLiens = TServiceInvocable::CreerService<TServiceConvocationVieScolaireEvenement>(
        liste, ruz, FEcole.Base());
    FLea = FEcole.Eleve("Léa");
    FSport = FEcole.FEssai.NouvelleMatiere("EPS");
  }
  TXiDispense& Dispenses() { return FEcole.FEssai.Table<TXiDispense>(); }
  // The service hands back the new number through cree. Nothing is caught here, so a refusal
  // reaches the calling test as an exception rather than as a number 0.
  uint32_t Dispense(TDateTime ADebut, TDateTime AFin) {
    uint32_t cree = 0;
    FDispenses->Creer(FLea, FSport, ADebut, AFin, "Certificat", cree);
    return cree;
  }
  uint32_t Convocation() {
    TypeConvocationVieScolaire convocation =
        FEcole.FEssai.Table<TXiConvocationVieScolaire>().NouvelArticle();
    // Convocations made here share the same pupil and day, so a test can tell two of them apart
    // only by their numbers.
    convocation.NumeroEleve = FLea;
    convocation.DTConvocation = EncoderDate(2025, 10, 6);
    uint32_t cree = 0;
    FConvocations->CreerVSSurModele(convocation, cree);
    return cree;
  }
  // The kind and the number go together: an absence and a lateness live in different tables, so
  // the number alone would not say which event is linked.
  uint32_t Lier(uint32_t AConvocation, TypeGenreConvocationVieScolaire AGenre,
                uint32_t AEvenement) {
    TypeConvocationVieScolaireEvenement lien;
    lien.NumeroConvocationVS = AConvocation;
    lien.GenreConvocationVS = AGenre;
    lien.NumeroGenreVS = AEvenement;
    uint32_t cree = 0;
    FLiens->CreerEvenementVSSurModele(lien, cree);
    return cree;
  }
  // A file element of the given kind pointing to AEvenement, in a file of Léa.
  uint32_t ElementDossier(TypeGenreElementDossier AGenre, uint32_t AEvenement) {
    auto& objets = FEcole.FEssai.Table<TXiObjetDossier>();
    TypeObjetDossier objet = objets.NouvelArticle();
    // The label counts the subjects already stored: with two in the table the new one is "Suivi
    // 3", so successive calls within a test do not repeat a label.
    objet.Libelle = "Suivi " + std::to_string(objets.NombreArticles() + 1);
    auto& dossiers = FEcole.FEssai.Table<TXiDossier>();
    TypeDossier dossier = dossiers.NouvelArticle();
    dossier.NumeroEleve = FLea;
    // Rows are made from the outside in, subject, then file, then element, because each one stores
    // the number that the previous Creer returned.
    dossier.NumeroObjetDossier = objets.Creer(objet);
    auto& elements = FEcole.FEssai.Table<TXiElementDossier>();
    TypeElementDossier element = elements.NouvelArticle();
    element.NumeroDossier = dossiers.Creer(dossier);
    element.GenreElement = AGenre;
    element.NumeroElement = AEvenement;
    // The element goes in through the table and not through a service, so a test can have one even
    // when no file element service exists in its base.
    return elements.Creer(element);
  }

  // Declared before the service references on purpose of lifetime: members are destroyed in
  // reverse order, so the references go before the list, image and base they were created with.
  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceDispense> FDispenses;
  TRef<TServiceConvocationVieScolaire> FConvocations;
  TRef<TServiceConvocationVieScolaireEvenement> FLiens;
  uint32_t FLea = 0, FSport = 0;
};

TEST_F(ServicesDispenseConvocation, AnExemptionNeedsAPupilAndASubject) {
  uint32_t cree = 0;
  // The pupil is real and only the subject is 0, so the refusal can come only from the subject.
  // The next call turns this round with a pupil 0 and a real subject.
  EXPECT_THROW(
      FDispenses->Creer(FLea, 0, EncoderDate(2025, 10, 1), EncoderDate(2025, 10, 31), "", cree),
      EExceptionArticleInexistant);
  EXPECT_THROW(
      FDispenses->Creer(0, FSport, EncoderDate(2025, 10, 1), EncoderDate(2025, 10, 31), "", cree),
      EExceptionArticleInexistant);
  EXPECT_EQ(Dispenses().NombreArticles(), 0u);
  // The same period with a real pupil and a real subject is accepted, which shows that the dates
  // were not what got the two calls above refused.
  const uint32_t dispense = Dispense(EncoderDate(2025, 10, 1), EncoderDate(2025, 10, 31));
  EXPECT_EQ(Dispenses().Donnees(dispense).Commentaire, "Certificat");
}

TEST_F(ServicesDispenseConvocation, ThePurgeTakesExemptionsBegunOverAYearAndADayAgo) {
  // A year and a day before 5 October 2026 is 4 October 2025.
  FDispenses->SetMaintenant([] { return EncoderDate(2026, 10, 5) + 0.5; });
  // The first exemption begins on the limit day but runs on to the end of 2026, while the second
  // begins one day later and ends at once. Both end after 4 October 2025, so a purge that looked
  // at the end dates would keep both; only the start date separates them.
  const uint32_t ancienne = Dispense(EncoderDate(2025, 10, 4), EncoderDate(2026, 12, 31));
  const uint32_t recente = Dispense(EncoderDate(2025, 10, 5), EncoderDate(2025, 10, 6));
  FDispenses->SupprimerToutesLesDispensesDePlusDUnAn();
  EXPECT_FALSE(Dispenses().ArticleExiste(ancienne));
  EXPECT_TRUE(Dispenses().ArticleExiste(recente));
  // Run again, nothing more goes.
  FDispenses->SupprimerToutesLesDispensesDePlusDUnAn();
  EXPECT_TRUE(Dispenses().ArticleExiste(recente));
}

TEST_F(ServicesDispenseConvocation, AnExemptionInAFileGoesWithItsElementAndLeavesTheFile) {
  // Deleting a row that a file element points to relies on this service being present in the base.
  // The test does not call it itself, so the returned reference is not kept.
  TServiceInvocable::CreerService<TServiceElementDossier>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                          FEcole.Base());
  const uint32_t dispense = Dispense(EncoderDate(2025, 10, 1), EncoderDate(2025, 10, 31));
  const uint32_t autre = Dispense(EncoderDate(2025, 11, 1), EncoderDate(2025, 11, 30));
  auto& objets = FEcole.FEssai.Table<TXiObjetDossier>();
  TypeObjetDossier objet = objets.NouvelArticle();
  objet.Libelle = "Dispense longue";
  auto& dossiers = FEcole.FEssai.Table<TXiDossier>();
  TypeDossier ligne = dossiers.NouvelArticle();
  ligne.NumeroEleve = FLea;
  ligne.NumeroObjetDossier = objets.Creer(objet);
  const uint32_t dossier = dossiers.Creer(ligne);
  auto& elements = FEcole.FEssai.Table<TXiElementDossier>();
  TypeElementDossier element = elements.NouvelArticle();
  element.NumeroDossier = dossier;
  element.GenreElement = GE_Dispense;
  element.NumeroElement = dispense;
  elements.Creer(element);
  // Only the event number changes before the row is created a second time, so the same file now
  // holds two elements of the same kind, one for each exemption.
  element.NumeroElement = autre;
  const uint32_t reste = elements.Creer(element);
  FDispenses->Supprimer(dispense);
  EXPECT_FALSE(Dispenses().ArticleExiste(dispense));
  // Of the two elements one is left, the one of the other exemption. The file still has content
  // and stays.
  EXPECT_EQ(elements.NombreArticles(), 1u);
  EXPECT_TRUE(elements.ArticleExiste(reste));
  EXPECT_TRUE(dossiers.ArticleExiste(dossier));
}

TEST_F(ServicesDispenseConvocation, AConvocationGoesWithItsLinksAndLeavesTheEvents) {
  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 1),
                                          FEcole.Place(6, essai::Lundi, 2), FEcole.FMaladie);
  const uint32_t convocation = Convocation();
  const uint32_t autre = Convocation();
  // Both convocations are linked to the same absence. A deletion that looked for links by event
  // instead of by convocation would also take lienAutre and fail the count of 1 below.
  Lier(convocation, CVS_Absence, absence);
  const uint32_t lienAutre = Lier(autre, CVS_Absence, absence);
  FConvocations->SupprimerVS(convocation);
  auto& liens = FEcole.FEssai.Table<TXiConvocationVieScolaireEvenement>();
  EXPECT_FALSE(FEcole.FEssai.Table<TXiConvocationVieScolaire>().ArticleExiste(convocation));
  EXPECT_EQ(liens.NombreArticles(), 1u);
  EXPECT_TRUE(liens.ArticleExiste(lienAutre));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
  // A second deletion of the same number is an error, not a silent success.
  EXPECT_THROW(FConvocations->SupprimerVS(convocation), EExceptionArticleInexistant);
}

TEST_F(ServicesDispenseConvocation,
       DeletingAnAbsenceTakesItsConvocationLinkAndKeepsTheConvocation) {
  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 1),
                                          FEcole.Place(6, essai::Lundi, 2), FEcole.FMaladie);
  const uint32_t convocation = Convocation();
  Lier(convocation, CVS_Absence, absence);
  // The deletion starts from the other side here, through the school's own absence service. The
  // link must go because it would otherwise name an absence that no longer exists, while the
  // convocation is a row in its own right.
  FEcole.FAbsences->Supprimer(absence);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
  EXPECT_EQ(FEcole.FEssai.Table<TXiConvocationVieScolaireEvenement>().NombreArticles(), 0u);
  EXPECT_TRUE(FEcole.FEssai.Table<TXiConvocationVieScolaire>().ArticleExiste(convocation));
}

TEST_F(ServicesDispenseConvocation, SettlingAnArrayWithAMissingConvocationChangesNoneWhenAsked) {
  const uint32_t premiere = Convocation();
  const uint32_t seconde = Convocation();
  auto& convocations = FEcole.FEssai.Table<TXiConvocationVieScolaire>();
  // Whether the call throws is left open; the test looks only at the rows it leaves.
  try {
    // The number 99 belongs to no row and sits between two real ones. Under the cancel option the
    // first, handled before the error, must be put back; under the continue option the last, which
    // comes after the error, must still be reached.
    FConvocations->ModifierTableauReglerVS({premiere, 99, seconde}, true, OOT_AnnulerSiErreur);
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(convocations.Donnees(premiere).EstReglee);
  EXPECT_FALSE(convocations.Donnees(seconde).EstReglee);
  // The rows are still unsettled from the cancelled call, so this one starts from the same state.
  // It stands outside any try block: an exception under the continue option would fail the test.
  FConvocations->ModifierTableauReglerVS({premiere, 99, seconde}, true, OOT_ContinuerSiErreur);
  EXPECT_TRUE(convocations.Donnees(premiere).EstReglee);
  EXPECT_TRUE(convocations.Donnees(seconde).EstReglee);
}

TEST_F(ServicesDispenseConvocation, AConvocationTakesItsOwnFileElementsOnly) {
  TServiceInvocable::CreerService<TServiceElementDossier>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                          FEcole.Base());
  const uint32_t convocation = Convocation();
  const uint32_t autre = Convocation();
  const uint32_t sien = ElementDossier(GE_ConvocationVS, convocation);
  // Same number, other kind of event: an exemption's element is not the convocation's.
  ASSERT_EQ(Dispense(EncoderDate(2025, 10, 1), EncoderDate(2025, 10, 31)), convocation);
  const uint32_t dispense = ElementDossier(GE_Dispense, convocation);
  const uint32_t delAutre = ElementDossier(GE_ConvocationVS, autre);
  // Three elements are in play: sien matches the convocation by kind and number, dispense by
  // number only, delAutre by kind only. Only the one that matches on both may go.
  FConvocations->SupprimerVS(convocation);
  auto& elements = FEcole.FEssai.Table<TXiElementDossier>();
  EXPECT_FALSE(elements.ArticleExiste(sien));
  EXPECT_TRUE(elements.ArticleExiste(dispense));
  EXPECT_TRUE(elements.ArticleExiste(delAutre));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiConvocationVieScolaire>().ArticleExiste(autre));
}

// The second convocation cannot go (its file element's service is absent from this base) after
// its links are already deleted: under each option, what stays keeps all its links.
TEST_F(ServicesDispenseConvocation, AConvocationThatCannotGoKeepsItsLinks) {
  struct Cas {
    TypeOptionOperationTableau FOption;
    // Tells whether the first convocation, which nothing blocks, is still there after the call:
    // true when the whole operation is undone, false when the error on the second leaves the first
    // deletion standing.
    bool FPremiereReste;
  };
  int32_t semaine = 6;
  for (const Cas& cas : {Cas{OOT_AnnulerSiErreur, true}, Cas{OOT_ContinuerSiErreur, false}}) {
    SCOPED_TRACE(static_cast<int>(cas.FOption));
    // Raised before use, so the two passes work in weeks 7 and 8. Both share one base and the
    // events of the first pass stay in it, so the second pass needs a week of its own.
    ++semaine;
    const uint32_t absence =
        FEcole.Absence(FLea, FEcole.Place(semaine, essai::Lundi, 1),
                       FEcole.Place(semaine, essai::Lundi, 2), FEcole.FMaladie);
    const uint32_t premiere = Convocation();
    const uint32_t bloquee = Convocation();
    const uint32_t lienPremiere = Lier(premiere, CVS_Absence, absence);
    const uint32_t retard = FEcole.Retard(FLea, FEcole.Place(semaine, essai::Mardi, 1));
    const uint32_t lienRetard = Lier(bloquee, CVS_Retard, retard);
    // The blocked convocation gets two links of different kinds, so putting back a single link, or
    // the links of one kind, would not be enough.
    const uint32_t lienAbsence = Lier(bloquee, CVS_Absence, absence);
    const uint32_t element = ElementDossier(GE_ConvocationVS, bloquee);
    // The option decides how the error is reported, and the test does not judge that; the checks
    // below are on the tables alone.
    try {
      FConvocations->SupprimerTableauVS({premiere, bloquee}, cas.FOption);
    } catch (const std::exception&) {
    }
    auto& convocations = FEcole.FEssai.Table<TXiConvocationVieScolaire>();
    auto& liens = FEcole.FEssai.Table<TXiConvocationVieScolaireEvenement>();
    // The first convocation and its link are held to the same expected value, so they either both
    // stay or both go; a link without its convocation would fail.
    EXPECT_EQ(convocations.ArticleExiste(premiere), cas.FPremiereReste);
    EXPECT_EQ(liens.ArticleExiste(lienPremiere), cas.FPremiereReste);
    EXPECT_TRUE(convocations.ArticleExiste(bloquee));
    EXPECT_TRUE(liens.ArticleExiste(lienRetard));
    EXPECT_TRUE(liens.ArticleExiste(lienAbsence));
    EXPECT_TRUE(FEcole.FEssai.Table<TXiElementDossier>().ArticleExiste(element));
    EXPECT_TRUE(FEcole.FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
  }
}

// A document kept only for the exemption goes with it; one also kept for another event loses
// only its link to the exemption.
TEST_F(ServicesDispenseConvocation, AnExemptionGoneUpdatesThePupilsDocuments) {
  // The exemption's deletion reaches the pupil's documents through this service, which the fixture
  // does not create.
  TServiceInvocable::CreerService<TServiceDocJointEleve>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                         FEcole.Base());
  auto& documents = FEcole.FEssai.Table<TXiDocJointEleve>();
  auto& relations = FEcole.FEssai.Table<TXiRelationDocJointEleveEvenementVS>();
  // Writes the relation straight into its table. Like a file element, it names its event by kind
  // and number together.
  auto relier = [&](uint32_t ADocument, TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
    TypeRelationDocJointEleveEvenementVS relation;
    relation.NumeroDocJointEleve = ADocument;
    relation.GenreEvenementVS = AGenre;
    relation.NumeroEvenementVS = AEvenement;
    return relations.Creer(relation);
  };
  auto document = [&](const std::string& ALibelle) {
    TypeDocJointEleve ligne;
    ligne.NumeroEleve = FLea;
    ligne.LienExterne.LibellePublie = ALibelle;
    return documents.Creer(ligne);
  };
  const uint32_t dispense = Dispense(EncoderDate(2025, 10, 1), EncoderDate(2025, 10, 31));
  const uint32_t autre = Dispense(EncoderDate(2025, 11, 1), EncoderDate(2025, 11, 30));
  const uint32_t seul = document("Certificat");
  relier(seul, GEVS_Dispense, dispense);
  const uint32_t partage = document("Ordonnance");
  const uint32_t versDispense = relier(partage, GEVS_Dispense, dispense);
  // There are now three relations: one from the certificate and two from the prescription. The
  // deletion takes the certificate's with its document and the prescription's link to the deleted
  // exemption, which leaves this one and explains the final count of 1.
  const uint32_t versAutre = relier(partage, GEVS_Dispense, autre);
  FDispenses->Supprimer(dispense);
  EXPECT_FALSE(Dispenses().ArticleExiste(dispense));
  EXPECT_FALSE(documents.ArticleExiste(seul));
  EXPECT_TRUE(documents.ArticleExiste(partage));
  EXPECT_FALSE(relations.ArticleExiste(versDispense));
  EXPECT_TRUE(relations.ArticleExiste(versAutre));
  EXPECT_EQ(relations.NombreArticles(), 1u);
}

// Every setter reads its row first: a missing one is said so, and nothing is written.
TEST_F(ServicesDispenseConvocation, ASetterOnAMissingRowSaysItIsMissing) {
  // The only real row among those the setters work on. The link model below names it, so the
  // missing number 77 is the one thing wrong in the link calls.
  const uint32_t convocation = Convocation();
  TypeDispense dispense;
  // The models carry a real pupil and a real subject, because a subject 0 raises the same
  // exception type and would hide whether the row 77 was looked up.
  dispense.NumeroEleve = FLea;
  dispense.NumeroMatiere = FSport;
  TypeConvocationVieScolaire ligne;
  ligne.NumeroEleve = FLea;
  TypeConvocationVieScolaireEvenement lien;
  lien.NumeroConvocationVS = convocation;
  const struct {
    const char* Nom;
    // The operations capture the models and services by reference, so they must run while this
    // test's locals are alive, as the loop below does.
    std::function<void()> Operation;
  } cas[] = {
      {"Modifier", [&] { FDispenses->Modifier(77, dispense); }},
      {"ModifierVSSurModele", [&] { FConvocations->ModifierVSSurModele(77, ligne); }},
      {"ModifierReglerVS", [&] { FConvocations->ModifierReglerVS(77, true); }},
      {"ModifierEvenementVSSurModele", [&] { FLiens->ModifierEvenementVSSurModele(77, lien); }},
      {"SupprimerEvenementVS", [&] { FLiens->SupprimerEvenementVS(77); }},
      {"Supprimer", [&] { FDispenses->Supprimer(77); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(c.Operation(), EExceptionArticleInexistant);
  }
  // The counts are those from before the loop: no exemption, the one convocation, no link. A
  // setter that created the missing row 77 would show here.
  EXPECT_EQ(Dispenses().NombreArticles(), 0u);
  EXPECT_EQ(FEcole.FEssai.Table<TXiConvocationVieScolaire>().NombreArticles(), 1u);
  EXPECT_EQ(FEcole.FEssai.Table<TXiConvocationVieScolaireEvenement>().NombreArticles(), 0u);
}

// A record names pupils, subjects and convocations: it must travel as a row of its table so that
// these references reach a copy of the base that numbers the rows otherwise.
TEST_F(ServicesDispenseConvocation, RecordsTravelAsRowsOfTheirTables) {
  // Follows the description of a service from its interface to a method, then to a named
  // parameter, and returns the table whose rows that parameter's serialiser carries. The names
  // must be those of the service description, spelled exactly.
  const auto table = [&](const TGUID& AInterface, const char* AMethode,
                         const char* AParametre) -> TXiClientServeur_* {
    auto* proxy =
        dynamic_cast<TProxyGeneriqueServiceInvocable*>(FEcole.FListe.GetProxy(AInterface).get());
    // A null result is used instead of an ASSERT, which cannot stand in a function that returns a
    // value. Null differs from each expected table, so the comparison in the loop reports the
    // failure under its method's name.
    if (!proxy) return nullptr;
    auto* ligne = dynamic_cast<TSerialisateurArticle*>(proxy->GetInfoServiceInvocable()
                                                           ->GetInfoMethodeDeNom(AMethode)
                                                           ->GetSerialisateurParametre(AParametre)
                                                           .get());
    return ligne ? ligne->Table() : nullptr;
  };
  const struct {
    TGUID Interface;
    const char* Methode;
    const char* Parametre;
    // The expected table is given by address: it must be the very table of this base, not just one
    // of the same type.
    TXiClientServeur_* Table;
  } cas[] = {
      {IServiceDispense::IID, "Modifier", "ADispense", &Dispenses()},
      {IServiceConvocationVieScolaire::IID, "CreerVSSurModele", "AConvocationVS",
       &FEcole.FEssai.Table<TXiConvocationVieScolaire>()},
      {IServiceConvocationVieScolaire::IID, "ModifierVSSurModele", "AConvocationVS",
       &FEcole.FEssai.Table<TXiConvocationVieScolaire>()},
      {IServiceConvocationVieScolaireEvenement::IID, "CreerEvenementVSSurModele",
       "AEvenementConvocationVS", &FEcole.FEssai.Table<TXiConvocationVieScolaireEvenement>()},
      {IServiceConvocationVieScolaireEvenement::IID, "ModifierEvenementVSSurModele",
       "AEvenementConvocationVS", &FEcole.FEssai.Table<TXiConvocationVieScolaireEvenement>()},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + " " + c.Parametre);
    EXPECT_EQ(table(c.Interface, c.Methode, c.Parametre), c.Table);
  }
}

}  // namespace
}  // namespace calvane
