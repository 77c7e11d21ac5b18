/*
 * Checks which rows the homework-book tables accept, which they refuse, and what holds a row
 * against deletion. The fixture constructor fills the base and keeps row numbers in its fields;
 * small helpers then build one row from given keys and hand it to its table's Creer. Creation
 * answers a row number or throws: EExceptionCreationImpossible for a duplicate,
 * EExceptionReferencementInvalide for a key that names no live row. Deleting a row that another
 * still names throws EExceptionReferencementArticleSurSuppression, so referring rows have to go
 * first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// What the homework-book tables refuse of themselves, whoever writes to them: one course of
// weeks 1 to 30, an entry of its week 5 holding one content and one homework, a pupil and a
// teacher's document.
class TablesCahierDeTexte : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The order follows the references: the entry needs the course's number and the document needs
  // the teacher's. GoogleTest builds a new fixture object for each test, so a test may delete or
  // link these rows without disturbing the next one.
  TablesCahierDeTexte() {
    FCours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30));
    FCahier = Cahier(FCours, 5);
    // A blank content is enough, since the tests only use its number.
    FContenu = Table<TXiContenuDeCours>().Creer(Table<TXiContenuDeCours>().NouvelArticle());
    TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
    travail.Date = LundiBaseXiMrv(6);
    travail.GenreTAF = G2_AFaire;
    FTravail = Table<TXiTravailAFaire>().Creer(travail);
    FEleve = NouvelEleve("MARTIN");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 701;
    professeur.Nom = "DUPONT";
    // The qualified call picks TCustomXi's own Creer, which takes the address of a row whose Ident
    // is already chosen, here 701.
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeDocumentJoint document;
    document.NumeroProfesseur = FProfesseur;
    document.LienExterne.LibellePublie = "Sujet";
    FDocument = Table<TXiDocumentJoint>().Creer(document);
  }

  // Creates an entry placed in a single week. Zero for the course or for the detached lesson means
  // none and is accepted; any other number must name a live row, or creation throws.
  uint32_t Cahier(uint32_t ACours, int32_t ASemaine, uint32_t ADetachement = 0) {
    TypeCahierDeTexte cahier = Table<TXiCahierDeTexte>().NouvelArticle();
    cahier.NumeroCours = ACours;
    cahier.Domaine.AjouterSemaine(ASemaine);
    cahier.NumeroDetachementCDT = ADetachement;
    return Table<TXiCahierDeTexte>().Creer(cahier);
  }
  // Links an element to whichever entry FCahier holds at the time of the call, so a test aims at
  // another entry by reassigning that field. An AProgression of 0 means the link was not taken
  // from a progression.
  uint32_t LienCahier(TypeGenreElementCDT AGenre, uint32_t AElement, uint32_t AProgression = 0) {
    TypeRelationCahierDeTexteElement lien =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    lien.NumeroCahierDeTexte = FCahier;
    lien.GenreElementCDT = AGenre;
    lien.NumeroElementCDT = AElement;
    lien.NumeroRelationDossierProgressionElement = AProgression;
    return Table<TXiRelationCahierDeTexteElement>().Creer(lien);
  }
  // Adds one pupil to a homework's list and returns the number of the relation, not the pupil's.
  uint32_t EleveDeTravail(uint32_t ATravail, uint32_t AEleve) {
    TypeRelationTravailAFaireEleve relation =
        Table<TXiRelationTravailAFaireEleve>().NouvelArticle();
    relation.NumeroTravailAFaire = ATravail;
    relation.NumeroEleve = AEleve;
    return Table<TXiRelationTravailAFaireEleve>().Creer(relation);
  }
  // Attaches the fixture's one document to an element. The kind says in which table AElement is
  // looked up, so the two have to agree.
  uint32_t Piece(TypeGenreElementCDT AGenre, uint32_t AElement) {
    TypeRelationDocumentJointTAF piece = Table<TXiRelationDocumentJointTAF>().NouvelArticle();
    piece.NumeroDocumentJoint = FDocument;
    piece.GenreElementCDT = AGenre;
    piece.NumeroElementCDT = AElement;
    return Table<TXiRelationDocumentJointTAF>().Creer(piece);
  }

  // Row numbers in their respective tables. Zero is the "no row" value, the same one the lookups
  // answer when they find nothing.
  uint32_t FCours = 0;
  uint32_t FCahier = 0;
  uint32_t FContenu = 0;
  uint32_t FTravail = 0;
  uint32_t FEleve = 0;
  uint32_t FProfesseur = 0;
  uint32_t FDocument = 0;
};

TEST_F(TablesCahierDeTexte, AnEntryHoldsEachOfItsElementsOnce) {
  EXPECT_NE(LienCahier(tGECDT_ContenuDeCours, FContenu), 0u);
  EXPECT_NE(LienCahier(tGECDT_TravailAFaire, FTravail), 0u);
  // Same entry, kind and element as above, so both links are duplicates.
  EXPECT_THROW(LienCahier(tGECDT_ContenuDeCours, FContenu), EExceptionCreationImpossible);
  EXPECT_THROW(LienCahier(tGECDT_TravailAFaire, FTravail), EExceptionCreationImpossible);
  // The same element in another entry is another link.
  FCahier = Cahier(FCours, 6);
  EXPECT_NE(LienCahier(tGECDT_TravailAFaire, FTravail), 0u);
  // Counts across entries: one link from the week 5 entry and one from week 6 give 2. A third
  // would mean that a refused duplicate had been kept.
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>()
                .RelationsDElement(tGECDT_TravailAFaire, FTravail)
                .size(),
            2u);
}

// Each row names, by its kind, an element that must exist.
struct CasElementManquant {
  // Becomes the end of the generated test's name, so it must be unique in the list and made of
  // letters and digits.
  const char* FNom;
  TypeGenreElementCDT FGenre;
  uint32_t FElement;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one the fixture already has.
class ElementsManquants : public TablesCahierDeTexte,
                          public ::testing::WithParamInterface<CasElementManquant> {};

// A link and an attachment check their element in the same way. Both tables are empty at the
// start, so the zero counts show that a refused creation leaves no row behind.
TEST_P(ElementsManquants, AnEntrysLinkAndADocumentsAttachmentAreRefused) {
  EXPECT_THROW(LienCahier(GetParam().FGenre, GetParam().FElement), EExceptionReferencementInvalide);
  EXPECT_THROW(Piece(GetParam().FGenre, GetParam().FElement), EExceptionReferencementInvalide);
  EXPECT_EQ(Table<TXiRelationCahierDeTexteElement>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRelationDocumentJointTAF>().NombreArticles(), 0u);
}

// Both kinds are tried with 0 and with an unknown number, because an element number of 0 is not
// read as "none" here, unlike the course of an entry.
INSTANTIATE_TEST_SUITE_P(
    TablesCahierDeTexte, ElementsManquants,
    ::testing::Values(CasElementManquant{"Zero", tGECDT_TravailAFaire, 0},
                      CasElementManquant{"ContenuZero", tGECDT_ContenuDeCours, 0},
                      CasElementManquant{"ContenuInconnu", tGECDT_ContenuDeCours, 999},
                      CasElementManquant{"TravailInconnu", tGECDT_TravailAFaire, 999}),
    [](const auto& AInfo) { return std::string(AInfo.param.FNom); });

TEST_F(TablesCahierDeTexte, AContentOrHomeworkInAnEntryIsDeletedOnlyAfterItsLink) {
  const uint32_t lien = LienCahier(tGECDT_TravailAFaire, FTravail);
  // The homework is held by an entry's link and the content by an attachment alone, so the two
  // refusals below cover both sorts of reference.
  Piece(tGECDT_ContenuDeCours, FContenu);
  EXPECT_THROW(Table<TXiTravailAFaire>().Supprimer(FTravail),
               EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Table<TXiContenuDeCours>().Supprimer(FContenu),
               EExceptionReferencementArticleSurSuppression);
  // Once its only link is gone, nothing names the homework any more and the same deletion
  // succeeds.
  Table<TXiRelationCahierDeTexteElement>().Supprimer(lien);
  EXPECT_TRUE(Table<TXiTravailAFaire>().Supprimer(FTravail));
}

TEST_F(TablesCahierDeTexte, ALinkTakenFromAProgressionNamesALiveProgressionElement) {
  // The content is live, so the refusal can only come from progression element 77. The next call
  // repeats the link with 0 and passes, which also shows that the failed attempt did not count as
  // a first link.
  EXPECT_THROW(LienCahier(tGECDT_ContenuDeCours, FContenu, 77), EExceptionReferencementInvalide);
  EXPECT_NE(LienCahier(tGECDT_ContenuDeCours, FContenu, 0), 0u);
}

TEST_F(TablesCahierDeTexte, AnEntryNamesALiveCourseAndALiveDetachedLessonOrNone) {
  EXPECT_THROW(Cahier(999, 7), EExceptionReferencementInvalide);
  // Course 0 is accepted by itself, as shown further down, so it is the lesson number 999 that is
  // refused.
  EXPECT_THROW(Cahier(0, 7, 999), EExceptionReferencementInvalide);
  TypeDetachementCDT lecon = Table<TXiDetachementCDT>().NouvelArticle();
  lecon.NumeroMatiere = NouvelleMatiere("MATHS");
  const uint32_t detachement = Table<TXiDetachementCDT>().Creer(lecon);
  const uint32_t detache = Cahier(0, 7, detachement);
  EXPECT_TRUE(Table<TXiCahierDeTexte>().EstDetache(detache));
  // An entry with neither course nor detached lesson is allowed.
  EXPECT_NE(Cahier(0, 8), 0u);
  // A course is deleted once its entries are detached.
  EXPECT_THROW(Table<TXiCours>().Supprimer(FCours), EExceptionReferencementArticleSurSuppression);
  // The entry created for week 7 names this lesson, just as the fixture's entry names the course.
  EXPECT_THROW(Table<TXiDetachementCDT>().Supprimer(detachement),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(TablesCahierDeTexte, TheEntriesOfACourseThatIsNotLiveAreNeverFound) {
  // An entry that a stored base left naming a course it no longer has.
  TypeCahierDeTexte orphelin = Table<TXiCahierDeTexte>().NouvelArticle();
  orphelin.Ident = 900;
  orphelin.NumeroCours = 999;
  orphelin.Domaine.AjouterSemaine(5);
  // Going through TCustomXi::Creer stores the row although course 999 does not exist; the table's
  // own Creer refuses that reference, as the previous test shows.
  Table<TXiCahierDeTexte>().TCustomXi::Creer(&orphelin);
  TypeDomaine semaines;
  semaines.AjouterSemaine(5);
  // A row does match course 999 and week 5, so 0 and the empty list come from the course not being
  // live. The same two queries on FCours then find its entry, which rules out a wrong week.
  EXPECT_EQ(Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(999, 5), 0u);
  EXPECT_TRUE(Table<TXiCahierDeTexte>().CahiersDeCoursDansDomaine(999, semaines).empty());
  EXPECT_EQ(Table<TXiCahierDeTexte>().CahierDeCoursEtSemaine(FCours, 5), FCahier);
  EXPECT_EQ(Table<TXiCahierDeTexte>().CahiersDeCoursDansDomaine(FCours, semaines),
            std::vector<uint32_t>{FCahier});
}

TEST_F(TablesCahierDeTexte, AHomeworkListsAPupilOnce) {
  // A homework without any pupil relation is for everyone. The first relation turns it into a
  // list, so the same question answers false below.
  EXPECT_TRUE(Table<TXiRelationTravailAFaireEleve>().EstPourTousLesEleves(FTravail));
  const uint32_t martin = EleveDeTravail(FTravail, FEleve);
  EXPECT_THROW(EleveDeTravail(FTravail, FEleve), EExceptionCreationImpossible);
  const uint32_t durand = NouvelEleve("DURAND");
  EleveDeTravail(FTravail, durand);
  EXPECT_FALSE(Table<TXiRelationTravailAFaireEleve>().EstPourTousLesEleves(FTravail));
  // Two pupils and not three: the refused second relation for FEleve left nothing.
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().ElevesDeTravailAFaire(FTravail),
            (std::vector<uint32_t>{FEleve, durand}));
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().RelationDeTravailAFaireEtEleve(FTravail, FEleve),
            martin);
}

// A resource of a detached lesson names the lesson, a subject and a live resource of its kind.
TEST_F(TablesCahierDeTexte, ADetachedLessonsResourceNamesItsLessonSubjectAndResource) {
  const uint32_t maths = NouvelleMatiere("MATHS");
  TypeDetachementCDT lecon = Table<TXiDetachementCDT>().NouvelArticle();
  lecon.NumeroMatiere = maths;
  const uint32_t detachement = Table<TXiDetachementCDT>().Creer(lecon);
  auto& ressources = Table<TXiRelationDetachementCDTRessource>();
  // Creates one resource row from its four keys. The week is the same in each call, so acceptance
  // depends on the keys alone.
  const auto lien = [&](uint32_t ADetachement, uint32_t AMatiere, TypeGenreRessource AGenre,
                        uint32_t ARessource) {
    TypeRelationDetachementCDTRessource ligne = ressources.NouvelArticle();
    ligne.NumeroDetachementCDT = ADetachement;
    ligne.NumeroMatiere = AMatiere;
    ligne.GenreRessource = AGenre;
    ligne.NumeroRessource = ARessource;
    ligne.DomaineRelation.AjouterSemaine(10);
    return ressources.Creer(ligne);
  };
  // Each row differs from the accepted call further down by a single key, so each refusal has one
  // possible cause. The last row keeps a live teacher's number but changes the kind to Salle: the
  // number must be live in the table of its kind.
  const struct {
    const char* Nom;
    uint32_t Detachement;
    uint32_t Matiere;
    TypeGenreRessource Genre;
    uint32_t Ressource;
  } refuses[] = {
      {"no lesson", 0, maths, Professeur, FProfesseur},
      {"a missing lesson", 999, maths, Professeur, FProfesseur},
      {"no subject", detachement, 0, Professeur, FProfesseur},
      {"no resource", detachement, maths, Professeur, 0},
      {"a missing teacher", detachement, maths, Professeur, 999},
      {"the teacher's number read as a room", detachement, maths, Salle, FProfesseur},
  };
  for (const auto& cas : refuses)
    EXPECT_THROW(lien(cas.Detachement, cas.Matiere, cas.Genre, cas.Ressource),
                 EExceptionReferencementInvalide)
        << cas.Nom;
  EXPECT_EQ(ressources.NombreArticles(), 0u);
  // The same values with no key spoiled are accepted, which shows that the refusals above were due
  // to the keys.
  const uint32_t professeur = lien(detachement, maths, Professeur, FProfesseur);
  EXPECT_TRUE(ressources.DetachementsDeRessource(Professeur, FProfesseur, true, {})
                  .IsEqual(std::vector<uint32_t>{detachement}));
  // The lesson goes after its resources.
  EXPECT_THROW(Table<TXiDetachementCDT>().Supprimer(detachement),
               EExceptionReferencementArticleSurSuppression);
  // With its only resource row removed, the lesson can be deleted.
  ressources.Supprimer(professeur);
  EXPECT_TRUE(Table<TXiDetachementCDT>().Supprimer(detachement));
}

}  // namespace
}  // namespace calvane
