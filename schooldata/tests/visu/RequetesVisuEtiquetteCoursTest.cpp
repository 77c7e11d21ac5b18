/*
 * Checks which label a course shows for given weeks and a given kind of resource. The constructor
 * fills the table of standard labels with texts that carry the origin's number, so "C6" tells both
 * that origin 6 was chosen and that the classes' variant was read. The helpers build a course,
 * cancel it through an absence or tie a replacement to it; the label is then read back, mostly for
 * week 3 through ParGenre. The last test needs no base: it gives kinds and flags directly to the
 * static OrigineDeSubstitution.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::SemainesBaseXiMrv;
using G = TypeGenreRessource;

// Class 3A, three teachers, two rooms and one standard label per origin, whose
// texts name the origin: "R<n>" for the reason, "P<n>" and "C<n>" for the
// teachers' and the classes' variants.
class RequetesVisuEtiquetteCours : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Runs after the initialisers of the members below, so the class, the teachers and the rooms
  // already exist when the labels and motives are written.
  RequetesVisuEtiquetteCours() {
    auto& etiquettes = Table<TXiEtiquetteCours>();
    // Both bounds are included, so no standard origin is left without a label. The counter is an
    // int, cast for the row and reused as the number inside the three texts.
    for (int origine = TXiEtiquetteCours::kPremiereOrigineStd;
         origine <= TXiEtiquetteCours::kDerniereOrigineStd; ++origine) {
      TypeEtiquetteCours ligne;
      ligne.OrigineCreation = static_cast<TypeOrigineCreationEtiquetteCours>(origine);
      ligne.Raison = "R" + std::to_string(origine);
      ligne.Libelles[G::Professeur] = "P" + std::to_string(origine);
      ligne.Libelles[G::Classe] = "C" + std::to_string(origine);
      etiquettes.Creer(ligne);
    }
    FAdministratif = Motif("Réunion", Administratif);
    FPersonnel = Motif("Famille", Personnel);
  }
  // The same status goes into every element of StatutMotif, so the result does not depend on which
  // element is read for the absent resource.
  uint32_t Motif(std::string ALibelle, TypeStatutMotif AStatut) {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = std::move(ALibelle);
    motif.StatutMotif.fill(AStatut);
    return Table<TXiMotifAbsenceRessource>().Creer(motif);
  }
  // The qualified call runs the Creer of TCustomXi itself, not one redefined by the teachers'
  // table. Ident is therefore set here, from 701 upwards, and FIdents keeps it distinct.
  uint32_t Professeur(std::string ANom, std::string APrenom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 700 + ++FIdents;
    professeur.Nom = std::move(ANom);
    professeur.Prenom = std::move(APrenom);
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // All courses made here share the same Monday slot, the same subject and weeks 1 to 30, so two
  // of them differ only by status and resources. A status other than the normal one is written by
  // reading the row back and modifying it, before the resources are linked.
  uint32_t CoursDe(std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                   TypeStatutCours AStatut = EnseignementNormal) {
    const uint32_t cours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30), FMaths);
    if (AStatut != EnseignementNormal) {
      TypeCours ligne = Table<TXiCours>().Donnees(cours);
      ligne.StatutCours = AStatut;
      Table<TXiCours>().Modifier(cours, ligne);
    }
    for (const TypeGenreRessourceEtNumero& ressource : ARessources)
      Lien(cours, ressource.Genre, ressource.Numero);
    return cours;
  }
  // The resource absent all Monday of the week, its absence cancelling the course.
  void AbsentEtAnnule(uint32_t ACours, G AGenre, uint32_t ARessource, uint32_t AMotif,
                      int32_t ASemaine) {
    // The absence goes from place 0 to place 9 of the week. It is created first because the
    // cancellation names its cause by that absence's number; the cancellation itself covers the
    // single week ASemaine.
    auto& places = Requetes<TRequetesPlaces>();
    const uint32_t absence = Table<TXiAbsenceRessource>().Creer(
        TypeAbsenceRessource{0, places.PlaceAnnee(0, ASemaine), places.PlaceAnnee(9, ASemaine),
                             AMotif, AGenre, ARessource, ""});
    Table<TXiAnnulationCours>().Creer(
        TypeAnnulationCours{0, ACours, cacAbsence, absence, SemainesBaseXiMrv(ASemaine, ASemaine)});
  }
  // ASubstitut stands for ANormal in week 3.
  void Substitue(uint32_t ANormal, uint32_t ASubstitut) {
    // The replacement comes from CoursDe with weeks 1 to 30, so besides the relation its own weeks
    // are cut down to week 3. The replaced course keeps all of its weeks.
    Table<TXiRelationCoursSubstitut>().Creer(
        TypeRelationCoursSubstitut{0, ANormal, ASubstitut, SemainesBaseXiMrv(3, 3)});
    TypeCours ligne = Table<TXiCours>().Donnees(ASubstitut);
    ligne.DomaineCours = SemainesBaseXiMrv(3, 3);
    Table<TXiCours>().Modifier(ASubstitut, ligne);
  }
  // Always reads week 3, the week in which Substitue places a replacement. Tests about other weeks
  // call the formatter directly.
  std::string ParGenre(uint32_t ACours, G AGenre, bool AAvecDetail = false) {
    return Requetes<TRequetesVisuEtiquetteCours>().LibelleEtiquetteCours(
        ACours, SemainesBaseXiMrv(3, 3), AGenre, AAvecDetail);
  }

  // Must stay above the teachers: their initialisers call Professeur, which increments this
  // counter. Declared after them, it would be used before having a value, then set back to 0.
  uint32_t FIdents = 0;
  // The two motives get their numbers in the constructor's body; 0 is only their value until then.
  uint32_t FAdministratif = 0;
  uint32_t FPersonnel = 0;
  const uint32_t F3A = NouvelleClasse("3A");
  const uint32_t FMaths = NouvelleMatiere("Maths");
  const uint32_t FDurand = Professeur("DURAND", "Marie");
  const uint32_t FBlanc = Professeur("BLANC", "Luc");
  const uint32_t FRoux = Professeur("ROUX", "Eva");
  const uint32_t FS1 = NouvelleSalle("S1");
  const uint32_t FS2 = NouvelleSalle("S2");
};

// The status alone decides here, with no cancellation row: a cancelled course reads origin 6 and a
// supervised one origin 11, while a class council has no label. The same origin gives C6, P6 or R6
// depending on the text asked for.
TEST_F(RequetesVisuEtiquetteCours, UnCoursAnnuleGardeSonEtiquetteQuoiQuIlArrive) {
  const uint32_t cours = CoursDe({{G::Classe, F3A}}, EnseignementAnnule);
  EXPECT_EQ(ParGenre(cours, G::Classe), "C6");
  EXPECT_EQ(ParGenre(cours, G::Professeur), "P6");
  // The standard form gives the reason.
  EXPECT_EQ(Requetes<TRequetesVisuEtiquetteCours>().LibelleEtiquetteStandard(
                cours, SemainesBaseXiMrv(3, 3), false),
            "R6");
  EXPECT_EQ(ParGenre(CoursDe({{G::Classe, F3A}}, EnseignementPermanence), G::Classe), "C11");
  EXPECT_EQ(ParGenre(CoursDe({{G::Classe, F3A}}, ConseilDeClasse), G::Classe), "");
}

TEST_F(RequetesVisuEtiquetteCours, AbsencesQuiAnnulentUnCoursNormal) {
  // One course per case, each case in a week of its own.
  const uint32_t cours =
      CoursDe({{G::Classe, F3A}, {G::Professeur, FDurand}, {G::Professeur, FBlanc}});
  // Week 3 mixes two different motives, which no single standard label can express: the expected
  // text is a fixed phrase. In week 4 both teachers share one motive, and its standard label C1
  // comes back.
  AbsentEtAnnule(cours, G::Professeur, FDurand, FAdministratif, 3);
  AbsentEtAnnule(cours, G::Professeur, FBlanc, FPersonnel, 3);
  AbsentEtAnnule(cours, G::Professeur, FDurand, FAdministratif, 4);
  AbsentEtAnnule(cours, G::Professeur, FBlanc, FAdministratif, 4);
  AbsentEtAnnule(cours, G::Professeur, FDurand, FPersonnel, 5);
  AbsentEtAnnule(cours, G::Professeur, FDurand, Motif("Autre", SMAucun), 6);
  AbsentEtAnnule(cours, G::Professeur, FDurand, FAdministratif, 7);
  // With a teacher and the class both absent in week 7, neither cause wins and the general origin
  // 6 is expected, the same as for a cancellation by hand. The class alone, in week 8, gives
  // origin 4.
  AbsentEtAnnule(cours, G::Classe, F3A, FAdministratif, 7);
  AbsentEtAnnule(cours, G::Classe, F3A, FAdministratif, 8);
  // A cancellation by hand has no absence behind it, hence the number 0.
  Table<TXiAnnulationCours>().Creer(
      TypeAnnulationCours{0, cours, cacManuelle, 0, SemainesBaseXiMrv(9, 9)});
  AbsentEtAnnule(cours, G::Professeur, FBlanc, Motif("Sortie", Accompagnateur), 11);
  // The teacher is the one absent, yet the motive's status leads to C4, the label also expected
  // when the class itself is absent.
  AbsentEtAnnule(cours, G::Professeur, FBlanc, Motif("Élèves absents", AbsEleve), 12);
  const struct {
    const char* Cas;
    int32_t Semaine;
    const char* Libelle;
  } cas[] = {
      {"two motives", 3, "Absences de professeur"},
      {"one administrative motive", 4, "C1"},
      {"a personal motive", 5, "C2"},
      {"a motive without status", 6, "C13"},
      {"teacher and class", 7, "C6"},
      {"class", 8, "C4"},
      {"manual", 9, "C6"},
      {"nothing", 10, ""},
      {"an accompanying motive", 11, "C3"},
      {"a motive of absent pupils", 12, "C4"},
  };
  auto& visu = Requetes<TRequetesVisuEtiquetteCours>();
  for (const auto& un : cas)
    EXPECT_EQ(visu.LibelleEtiquetteCours(cours, SemainesBaseXiMrv(un.Semaine, un.Semaine),
                                         G::Classe, false),
              un.Libelle)
        << un.Cas;
  // Over two weeks, one of which cancelled by hand.
  EXPECT_EQ(visu.LibelleEtiquetteCours(cours, SemainesBaseXiMrv(9, 10), G::Professeur, false),
            "P6");
}

// A Monday of week 12 is a bank holiday: the normal course does not take place then.
TEST_F(RequetesVisuEtiquetteCours, UnJourFerieAnnuleLeCoursCetteSemaineLa) {
  const uint32_t cours = CoursDe({{G::Classe, F3A}, {G::Professeur, FDurand}});
  const TDateTime lundi = essai::LundiBaseXiMrv(12);
  // First and last day are the same, so the holiday lasts one day; it is the day of the course.
  Table<TXiJourFerie>().Creer(TypeJourFerie{0, lundi, lundi, "Pâques"});
  auto& visu = Requetes<TRequetesVisuEtiquetteCours>();
  // The answer is true only when the cause that applies is among those asked about: week 12 is
  // lost to the holiday, not to a cancellation by hand. Week 11 has no holiday, so the course
  // takes place.
  EXPECT_TRUE(visu.AucuneSemaineEffective(cours, SemainesBaseXiMrv(12, 12), {cacJourFerie}));
  EXPECT_FALSE(visu.AucuneSemaineEffective(cours, SemainesBaseXiMrv(12, 12), {cacManuelle}));
  EXPECT_FALSE(visu.AucuneSemaineEffective(cours, SemainesBaseXiMrv(11, 11), {cacJourFerie}));
  // The course's status is still normal and no cancellation row exists: origin 6 comes from the
  // calendar alone.
  EXPECT_EQ(visu.LibelleEtiquetteCours(cours, SemainesBaseXiMrv(12, 12), G::Classe, false), "C6");
  EXPECT_EQ(visu.LibelleEtiquetteCours(cours, SemainesBaseXiMrv(11, 11), G::Classe, false), "");
}

// A class council of week 3 takes DURAND at the hour of his course: the course, and a
// replacement at that hour, read as cancelled by a council that week only.
TEST_F(RequetesVisuEtiquetteCours, UnConseilDeClasseQuiPrendLeProfesseurAnnuleLeCours) {
  const uint32_t numeroSession = NouvelleSessionConseil(3, 880);
  // Created without resources so that the teacher can be linked apart: the link's number is needed
  // to mark him as mandatory for the council.
  const uint32_t coursConseil = CoursDe({}, ConseilDeClasse);
  const uint32_t lien = Lien(coursConseil, G::Professeur, FDurand);
  TypeRelationCoursRessource relation = Table<TXiRelationCoursRessource>().Donnees(lien);
  relation.RessourceObligatoire = true;
  Table<TXiRelationCoursRessource>().Modifier(lien, relation);
  TypeConseilDeClasse conseil = Table<TXiConseilDeClasse>().NouvelArticle();
  conseil.NumeroSession = numeroSession;
  conseil.NumeroCours = coursConseil;
  Table<TXiConseilDeClasse>().Creer(conseil);
  const uint32_t cours = CoursDe({{G::Classe, F3A}, {G::Professeur, FDurand}});
  EXPECT_EQ(ParGenre(cours, G::Classe), "C5");
  // The council's course was made for weeks 1 to 30 like the others, yet week 4 shows no label:
  // the week of the session counts, not the weeks of that course.
  EXPECT_EQ(Requetes<TRequetesVisuEtiquetteCours>().LibelleEtiquetteCours(
                cours, SemainesBaseXiMrv(4, 4), G::Classe, false),
            "");
  const uint32_t remplacement =
      CoursDe({{G::Classe, F3A}, {G::Professeur, FDurand}}, EnseignementRemplacement);
  // The replaced course has another teacher, so the replacement would have a label of its own; the
  // council that takes its teacher comes first and gives P5.
  Substitue(CoursDe({{G::Classe, F3A}, {G::Professeur, FBlanc}}), remplacement);
  EXPECT_EQ(ParGenre(remplacement, G::Professeur), "P5");
}

TEST_F(RequetesVisuEtiquetteCours, UnRemplacementNommeLesProfesseursRemplaces) {
  const uint32_t normal = CoursDe(
      {{G::Classe, F3A}, {G::Professeur, FDurand}, {G::Professeur, FBlanc}, {G::Salle, FS1}});
  const uint32_t remplacement = CoursDe({{G::Classe, F3A}, {G::Professeur, FRoux}, {G::Salle, FS1}},
                                        EnseignementRemplacement);
  Substitue(normal, remplacement);
  auto& substituts = Requetes<TRequetesSubstituts>();
  // An ASSERT, because the labels below depend on the kind of substitution: with another kind
  // their failures would say nothing about the names.
  ASSERT_EQ(TRequetesSubstituts::GenreSubstitution(
                substituts.RelationsSubstitut(remplacement, SemainesBaseXiMrv(3, 3))),
            4);
  // In the order of the replaced teachers' rows.
  EXPECT_EQ(ParGenre(remplacement, G::Professeur, true), "Remplacement de DURAND M., BLANC L.");
  // Without the detail, the replacement of a single course that is not co-taught.
  EXPECT_EQ(ParGenre(remplacement, G::Professeur, false), "P12");
  EXPECT_EQ(ParGenre(remplacement, G::Classe, false), "C12");
}

// Without the detail, the replacement of one co-taught course reads as the course maintained;
// with it, the teachers replaced are still named.
TEST_F(RequetesVisuEtiquetteCours, UnRemplacementDUnCoursCoEnseigneEstMaintenu) {
  const uint32_t normal = CoursDe(
      {{G::Classe, F3A}, {G::Professeur, FDurand}, {G::Professeur, FBlanc}, {G::Salle, FS1}});
  // This flag on the replaced course is the only difference from the test before: without the
  // detail, origin 12 becomes origin 9.
  TypeCours ligne = Table<TXiCours>().Donnees(normal);
  ligne.CoEnseignement = true;
  Table<TXiCours>().Modifier(normal, ligne);
  const uint32_t remplacement = CoursDe({{G::Classe, F3A}, {G::Professeur, FRoux}, {G::Salle, FS1}},
                                        EnseignementRemplacement);
  Substitue(normal, remplacement);
  EXPECT_EQ(ParGenre(remplacement, G::Professeur, false), "P9");
  EXPECT_EQ(ParGenre(remplacement, G::Classe, false), "C9");
  EXPECT_EQ(Requetes<TRequetesVisuEtiquetteCours>().LibelleEtiquetteStandard(
                remplacement, SemainesBaseXiMrv(3, 3), false),
            "R9");
  EXPECT_EQ(ParGenre(remplacement, G::Professeur, true), "Remplacement de DURAND M., BLANC L.");
}

TEST_F(RequetesVisuEtiquetteCours, UnChangementDeSalle) {
  // Only the room changes between the two courses. The kind of substitution is 4, as for a change
  // of teacher, so the kind alone cannot choose the label: the comparison of resources leads to
  // origin 17.
  const uint32_t normal = CoursDe({{G::Classe, F3A}, {G::Professeur, FDurand}, {G::Salle, FS1}});
  const uint32_t remplacement = CoursDe(
      {{G::Classe, F3A}, {G::Professeur, FDurand}, {G::Salle, FS2}}, EnseignementRemplacement);
  Substitue(normal, remplacement);
  ASSERT_EQ(
      TRequetesSubstituts::GenreSubstitution(Requetes<TRequetesSubstituts>().RelationsSubstitut(
          remplacement, SemainesBaseXiMrv(3, 3))),
      4);
  EXPECT_EQ(ParGenre(remplacement, G::Classe, false), "C17");
  // The same teachers: the detail changes nothing.
  EXPECT_EQ(ParGenre(remplacement, G::Classe, true), "C17");
}

TEST_F(RequetesVisuEtiquetteCours, UneEtiquetteAttacheeALaPremiereSemaineGagne) {
  // The course is cancelled on purpose: its status would give C6, and the attached label has to
  // win over it.
  const uint32_t cours = CoursDe({{G::Classe, F3A}}, EnseignementAnnule);
  TypeEtiquetteCours sortie;
  sortie.Raison = "Sortie";
  sortie.Libelles[G::Professeur] = "Sortie (P)";
  sortie.Libelles[G::Classe] = "Sortie (C)";
  const uint32_t etiquette = Table<TXiEtiquetteCours>().Creer(sortie);
  // The last value is the week the label is attached to. ParGenre asks for week 3 alone, which
  // makes it the first week of the set; with weeks 2 to 3 the first is week 2, no attached label
  // is found and the status decides again.
  Table<TXiRelationCoursEtiquette>().Creer(TypeRelationCoursEtiquette{0, cours, etiquette, 3});
  EXPECT_EQ(ParGenre(cours, G::Classe), "Sortie (C)");
  // Groups and class parts read the classes' variant.
  EXPECT_EQ(ParGenre(cours, G::PartieDivision), "Sortie (C)");
  EXPECT_EQ(ParGenre(cours, G::Groupe), "Sortie (C)");
  // A label of the second week of the set is not seen.
  EXPECT_EQ(Requetes<TRequetesVisuEtiquetteCours>().LibelleEtiquetteCours(
                cours, SemainesBaseXiMrv(2, 3), G::Classe, false),
            "C6");
  EXPECT_EQ(ParGenre(cours + 100, G::Classe), "");
}

// A replacement's label from the kind of its substitution and its comparison flags.
TEST(RequetesVisuEtiquetteCoursSubstitution, LibelleSelonGenreEtDrapeaux) {
  // Kinds 0, 1, 2, 3, 6 and 8 are tried without flags and give one origin each. Kinds 4, 5 and 7
  // are tried with flags: for 4 with 0x20 and 0x1000, asking for the detail turns a change of room
  // into a replacement, and adding 0x100 turns it back. Likewise 7 with 0x20 and the detail is a
  // replacement, but maintained once 0x100 is set.
  const struct {
    int32_t Genre;
    uint16_t Drapeaux;
    bool AvecDetail;
    TypeOrigineCreationEtiquetteCours Origine;
  } cas[] = {
      {0, 0, false, OCEC_Pre_ATraiter},
      {1, 0, false, OCEC_Pre_Maintenu},
      {2, 0, false, OCEC_Pre_Deplace},
      {3, 0, false, OCEC_Pre_Modifie},
      {6, 0, false, OCEC_Pre_Exceptionnel},
      {8, 0, false, OCEC_Pre_Modifie},
      // Same classes and teachers, another room.
      {4, 0x20 | 0x1000, false, OCEC_Pre_ChangementSalle},
      {4, 0x20 | 0x1000, true, OCEC_Pre_Remplacement},
      {4, 0x20 | 0x1000 | 0x100, true, OCEC_Pre_ChangementSalle},
      {4, 0x20, false, OCEC_Pre_Modifie},
      {5, 0x20 | 0x1000, false, OCEC_Pre_Modifie},
      {4, 0x20 | 0x1000 | 0x2000, false, OCEC_Pre_Remplacement},
      {5, 0x4000, false, OCEC_Pre_Remplacement},
      {7, 0x20, true, OCEC_Pre_Remplacement},
      {7, 0x20 | 0x100, true, OCEC_Pre_Maintenu},
  };
  // The three inputs are printed on failure, since several rows expect the same origin.
  for (const auto& un : cas)
    EXPECT_EQ(
        TRequetesVisuEtiquetteCours::OrigineDeSubstitution(un.Genre, un.Drapeaux, un.AvecDetail),
        un.Origine)
        << un.Genre << " " << un.Drapeaux << " " << un.AvecDetail;
}

}  // namespace
}  // namespace calvane
