/*
 * Exercises the context in which a course is evaluated: silenced diagnostics, options as text, the
 * places and days left to evaluate, starts blocked by other courses, and a resource's constraints.
 * The tests write rows into a test base and set the context's fields directly. Blocked starts
 * follow a fixed order: set the evaluated course and resource, open the cache, search or defer an
 * entry, make it current, read it through Genants, close. Constraint readings have an open and
 * close pair of their own. Places run on across days of eight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"

namespace calvane {
namespace {

TEST(ContexteContraintes, LOccupationEtLaFinDeGrilleNeSeCoupentPas) {
  TContexteContraintes contexte(essai::GrilleHuitPlaces());
  // Of the five diagnostics asked for, the setter keeps only DiagVoeuCours: the three occupation
  // ones and the off-grid one are dropped, so a caller cannot silence them.
  contexte.SetDiagnosticsInactifs({DiagOccupe, DiagOccupeCoursPrioritaire, DiagOccupeVerrouilleDure,
                                   DiagHorsGrille, DiagVoeuCours});
  EXPECT_EQ(contexte.DiagnosticsInactifs(), TypeDiagnostics({DiagVoeuCours}));
}

TEST(ContexteContraintes, EcritSesOptions) {
  TContexteContraintes contexte(essai::GrilleHuitPlaces());
  contexte.OptionsEvaluation = {oeAvecDiagnostic, oeAvecPlaceUnique, oeAvecRessourceARemplacer,
                                oeAvecPermutations};
  contexte.CoursAEvaluer.PlaceUnique = 17;
  contexte.RessourceARemplacer = {Salle, 4};
  // The single place and the resource to replace are printed with values taken from CoursAEvaluer
  // and RessourceARemplacer; oeAvecPermutations adds nothing to the text.
  EXPECT_EQ(contexte.StrOptionsEvaluation(), "[ avDiag PU=17 RR=Salle/4 ]");
}

class ContexteCours : public ::testing::Test {
 protected:
  ContexteCours() : FContexte(*FEssai.Base, false) {
    FContexte.InfoBase = essai::GrilleHuitPlaces();
  }
  uint32_t NouveauProfesseur(const std::string& ANom) {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = FEssai.NouvelIdent();
    return FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Starts from the test base's default course and overwrites its length, place and domains. The
  // edits are made on a local copy and reach the table only through Modifier.
  uint32_t Cours(uint32_t ADuree, uint32_t APlace) {
    const uint32_t numero = FEssai.Cours();
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = ADuree;
    ligne.Place = APlace;
    ligne.DomaineCours = TypeDomaine::Plein();
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(numero, ligne);
    return numero;
  }

  // Must stay declared before FContexte: members are built in declaration order, and the context's
  // constructor is handed *FEssai.Base.
  essai::TBaseCalculEssai FEssai;
  TContexteContraintesCours FContexte;
};

TEST_F(ContexteCours, SurPlaceUniqueSeulsLaPlaceEtSonJourSontEvalues) {
  FContexte.CoursAEvaluer.PlaceUnique = 17;
  FContexte.CoursAEvaluerPlus.JourUnique = 2;
  // PlaceUnique is already 17, yet place 16 is still to be evaluated: the value has no effect
  // until oeAvecPlaceUnique is included.
  EXPECT_TRUE(FContexte.PlaceEstAEvaluer(16));
  FContexte.OptionsEvaluation.Inclure(oeAvecPlaceUnique);
  EXPECT_TRUE(FContexte.PlaceEstAEvaluer(17));
  EXPECT_TRUE(FContexte.JourEstAEvaluer(2));
  // Place 23 is accepted through its day (23 / 8 = 2), although it is not the single place. Place
  // 16, on that same day, is refused when asked about as a place.
  EXPECT_TRUE(FContexte.JourDeLaPlaceEstAEvaluer(23));
  EXPECT_FALSE(FContexte.PlaceEstAEvaluer(16));
  EXPECT_FALSE(FContexte.JourEstAEvaluer(1));
}

TEST_F(ContexteCours, UnCousinDeDeuxPlacesEnCinqBloqueLesDebutsTroisASix) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t evalue = Cours(3, 0);
  // Place 13 is position 5 of day 1, so the cousin holds positions 5 and 6. A three-place course
  // starting at s covers s to s + 2: starts 3 (3, 4, 5) to 6 meet the cousin, while 2 ends at 4
  // and 7 begins after it.
  const uint32_t cousin = Cours(2, 8 + 5);
  const uint32_t relation = FEssai.Lien(cousin, Professeur, prof);
  FContexte.CoursAEvaluer.Numero = evalue;
  FContexte.CoursAEvaluer.Duree = 3;
  FContexte.CoursAEvaluerPlus.NumeroPere = evalue;
  FContexte.RessourceAEvaluer = {Professeur, prof};
  FContexte.OuvrirPlacesOuCousinGenant();
  // Opening the cache is not enough: access fails until a search has made an entry for this
  // relation and cousin.
  EXPECT_FALSE(
      FContexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, cousin));
  FContexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      FEssai.Table<TXiRelationCoursRessource>().Donnees(relation), cousin, false);
  FContexte.FermerPlacesOuCousinGenant();
  FContexte.OuvrirPlacesOuCousinGenant();
  FContexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      FEssai.Table<TXiRelationCoursRessource>().Donnees(relation), cousin, false);
  ASSERT_TRUE(
      FContexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, cousin));
  const TTableauDomaine* genants = FContexte.Genants();
  ASSERT_NE(genants, nullptr);
  for (uint32_t position = 0; position < 8; ++position)
    EXPECT_EQ(genants->GetDomaine(position).EstVide(), position < 3 || position > 6) << position;
  FContexte.FermerPlacesOuCousinGenant();
  EXPECT_EQ(FContexte.Genants(), nullptr);
}

// The children of a parent foreign to the evaluated course stand in its way
// together: one entry, under the parent, found from either child's relation.
TEST_F(ContexteCours, DeuxFilsDUnPereEtrangerPartagentUneEntreeAuNomDuPere) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t evalue = Cours(1, 0);
  const uint32_t pere = FEssai.Cours(0, CoursPere);
  auto& cours = FEssai.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(pere);
  ligne.Duree = 5;
  ligne.Place = 8;
  ligne.Etat = Pose;
  ligne.DomaineCours = TypeDomaine::Plein();
  cours.Modifier(pere, ligne);
  // A child's Place counts from its parent's: 1 and 4 under a parent at place 8 are places 9 and
  // 12, hence positions 1 and 4 of day 1.
  auto fils = [&](uint32_t APlaceRelative) {
    const uint32_t numero = FEssai.Cours(0, CoursFils, pere);
    TypeCours enfant = cours.Donnees(numero);
    enfant.Duree = 1;
    enfant.Place = APlaceRelative;
    enfant.Etat = Pose;
    enfant.DomaineCours = TypeDomaine::Plein();
    cours.Modifier(numero, enfant);
    return numero;
  };
  const uint32_t premier = fils(1);
  const uint32_t second = fils(4);
  const uint32_t relationPremier = FEssai.Lien(premier, Professeur, prof);
  const uint32_t relationSecond = FEssai.Lien(second, Professeur, prof);
  FContexte.CoursAEvaluer.Numero = evalue;
  FContexte.CoursAEvaluer.Duree = 1;
  FContexte.CoursAEvaluerPlus.NumeroPere = evalue;
  FContexte.RessourceAEvaluer = {Professeur, prof};
  FContexte.OuvrirPlacesOuCousinGenant();
  // The search takes one child's relation but the parent's number as the cousin; the accesses
  // below pass each child's own number and still reach this entry.
  FContexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      FEssai.Table<TXiRelationCoursRessource>().Donnees(relationPremier), pere, false);
  ASSERT_TRUE(FContexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relationPremier,
                                                                                    premier));
  const TTableauDomaine* parPremier = FContexte.Genants();
  ASSERT_TRUE(FContexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relationSecond,
                                                                                    second));
  EXPECT_EQ(FContexte.Genants(), parPremier);
  ASSERT_NE(parPremier, nullptr);
  // The parent spans positions 0 to 4, yet a one-place course is blocked only where the children
  // stand; 0, 2 and 3 stay free.
  for (uint32_t position = 0; position < 8; ++position)
    EXPECT_EQ(parPremier->GetDomaine(position).EstVide(), position != 1 && position != 4)
        << position;
  FContexte.FermerPlacesOuCousinGenant();
}

// Copies the domains so that they outlast the cache, since Genants is null once it is closed. A
// null table gives an empty vector, which stays distinct from eight unblocked positions.
std::vector<TypeDomaine> PlacesDe(const TTableauDomaine* AGenants) {
  std::vector<TypeDomaine> places;
  if (AGenants)
    for (size_t position = 0; position < AGenants->GetCount(); ++position)
      places.push_back(AGenants->GetDomaine(position));
  return places;
}

// An entry left to its reader has, when it is read, the places of one worked out at once when it
// was left, whatever happened between: another resource evaluated, another entry made current;
// and without an open cache it is worked out at once. Closing the cache forgets it.
TEST_F(ContexteCours, UneEntreeLaisseeASonLecteurALesPlacesDUneEntreeFaiteAussitot) {
  const uint32_t martin = NouveauProfesseur("Martin");
  const uint32_t durand = NouveauProfesseur("Durand");
  const uint32_t evalue = Cours(3, 0);
  const uint32_t cousin = Cours(2, 8 + 5);
  const uint32_t autre = Cours(1, 8 + 1);
  const uint32_t relation = FEssai.Lien(cousin, Professeur, martin);
  const uint32_t relationAutre = FEssai.Lien(autre, Professeur, martin);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  FContexte.CoursAEvaluer.Numero = evalue;
  FContexte.CoursAEvaluer.Duree = 3;
  FContexte.CoursAEvaluerPlus.NumeroPere = evalue;
  struct Cas {
    const char* Nom;
    // A replacement run reads the evaluated resource's own relations of the cousin: Durand has
    // none, Martin one.
    bool Remplacement;
    bool CacheOuvert;
    std::function<void()> Entre;
  };
  const std::vector<Cas> cas = {
      {"lue aussitot", false, true, [] {}},
      {"lue apres une autre ressource", true, true,
       [&] {
         // This teacher has no relation to the cousin, so places worked out with the resource
         // current at the read would be empty. The expected ones need the resource that was
         // current when the entry was left.
         FContexte.RessourceAEvaluer = {Professeur, durand};
       }},
      {"lue apres une autre entree", false, true,
       [&] {
         // Makes the entry of the course at position 1 current, so the access in the loop has to
         // switch back to the cousin's before Genants is read.
         FContexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
             relations.Donnees(relationAutre), autre, false);
       }},
      {"sans cache ouvert", true, false,
       [&] {
         FContexte.RessourceAEvaluer = {Professeur, durand};
       }},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    FContexte.OptionsEvaluation = {};
    if (un.Remplacement) FContexte.OptionsEvaluation.Inclure(oeAvecRessourceARemplacer);
    // Set again on each turn, because two of the cases leave the second teacher under evaluation.
    FContexte.RessourceAEvaluer = {Professeur, martin};
    FContexte.OuvrirPlacesOuCousinGenant();
    FContexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
        relations.Donnees(relation), cousin, false);
    const std::vector<TypeDomaine> attendues = PlacesDe(FContexte.Genants());
    ASSERT_EQ(attendues.size(), 8u);
    // Keeps the comparison from passing on two empty tables: 3 is the first start from which three
    // places reach the cousin at 5.
    ASSERT_FALSE(attendues[3].EstVide());
    FContexte.FermerPlacesOuCousinGenant();
    if (un.CacheOuvert) FContexte.OuvrirPlacesOuCousinGenant();
    FContexte.DiffererPlacesGenantesPourRelationCoursCousinEtCoursNumero(relation, cousin, false);
    un.Entre();
    if (un.CacheOuvert) {
      ASSERT_TRUE(
          FContexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, cousin));
    }
    EXPECT_EQ(PlacesDe(FContexte.Genants()), attendues);
    // Read again, the same table; the resource under evaluation is the one set before the read.
    EXPECT_EQ(PlacesDe(FContexte.Genants()), attendues);
    EXPECT_EQ(FContexte.RessourceAEvaluer.Numero, un.Remplacement ? durand : martin);
    FContexte.FermerPlacesOuCousinGenant();
  }
  FContexte.OptionsEvaluation = {};
  FContexte.RessourceAEvaluer = {Professeur, martin};
  FContexte.OuvrirPlacesOuCousinGenant();
  FContexte.DiffererPlacesGenantesPourRelationCoursCousinEtCoursNumero(relation, cousin, false);
  FContexte.FermerPlacesOuCousinGenant();
  FContexte.OuvrirPlacesOuCousinGenant();
  EXPECT_FALSE(
      FContexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation, cousin));
  EXPECT_EQ(FContexte.Genants(), nullptr);
  FContexte.FermerPlacesOuCousinGenant();
}

// A run reads the constraints of the resource asked once; each resource asked is read for itself,
// and a change made between two runs is read by the second.
TEST_F(ContexteCours, LesContraintesLuesDansUnPassageSontCellesDeLaRessourceDemandee) {
  const uint32_t martin = NouveauProfesseur("Martin");
  const uint32_t durand = NouveauProfesseur("Durand");
  auto& contraintes = FEssai.Table<TXiContraintesProfesseur>();
  // Each call creates a new constraints row and points the teacher at it, leaving the earlier row
  // as it was. A later reading finds the new maximum only by following NumeroContraintes again; a
  // remembered row number would lead to the old value.
  auto maximum = [&](uint32_t AProfesseur, uint32_t AHeures) {
    TypeContraintesProfesseur ligne = contraintes.NouvelArticle();
    ligne.MaxHeuresParJour = AHeures;
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().Donnees(AProfesseur);
    professeur.NumeroContraintes = contraintes.Creer(ligne);
    FEssai.Table<TXiProfesseur>().Modifier(AProfesseur, professeur);
  };
  maximum(martin, 5);
  maximum(durand, 3);
  FContexte.OuvrirLecturesDuPassage();
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, martin).MaxHeuresParJour, 5u);
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, durand).MaxHeuresParJour, 3u);
  // Asked again after the second teacher, the first still has 5; a single reading kept for whoever
  // came last would give 3.
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, martin).MaxHeuresParJour, 5u);
  // A room of the same number is another resource.
  EXPECT_EQ(FContexte.ContraintesDeRessource(Salle, martin).MaxHeuresParJour, 0u);
  FContexte.FermerLecturesDuPassage();
  // Outside a run nothing is held back: 6 and then 7 are each seen by the next reading, with no
  // open or close between them.
  maximum(martin, 6);
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, martin).MaxHeuresParJour, 6u);
  maximum(martin, 7);
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, martin).MaxHeuresParJour, 7u);
  FContexte.OuvrirLecturesDuPassage();
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, martin).MaxHeuresParJour, 7u);
  FContexte.FermerLecturesDuPassage();
  // The run just closed had read 7, so the 2 expected next shows that its readings do not carry
  // over into a new run.
  maximum(martin, 2);
  FContexte.OuvrirLecturesDuPassage();
  EXPECT_EQ(FContexte.ContraintesDeRessource(Professeur, martin).MaxHeuresParJour, 2u);
  FContexte.FermerLecturesDuPassage();
}

}  // namespace
}  // namespace calvane
