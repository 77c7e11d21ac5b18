// A class moved to another level takes with it what the level decides: the meta-subjects each
// level teaches, the level of its history and of its
// pupils' annual appraisals of the year, the brevet date of a third-year class; its pupils'
// orientation wishes go. A move to the level it is at changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "services/annee/ImplServiceMrv_Historique.h"
#include "services/eleves/ImplServiceMrv_OrientationEleve.h"
#include "services/notation/ImplServiceMrv_AppreciationAnnuelle.h"
#include "services/relations/ImplServiceMrv_RelationNiveauMetaMatiere.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// Every test starts with FClasse already at FAncien, so a later ModifierNiveau to FNouveau is a
// real change of level. Rows are written straight into the tables and the move goes through
// FService; the tests then read the tables back to see which rows followed the class, which stayed
// and which went.
class NiveauClasse : public essai::TClassesEssai {
 protected:
  NiveauClasse() {
    auto& ruz = *FImage.Ruz;
    auto& base = *FEssai.FBase;
    // The four services go into FListe beside those of the base fixture, since the move touches
    // level links, histories, appraisals and wishes. Their references are not kept: the tests call
    // FService and look at the tables.
    TServiceInvocable::CreerService<TServiceRelationNiveauMetaMatiere>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceHistorique>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceAppreciationAnnuelle>(FListe, ruz, base);
    TServiceInvocable::CreerService<TServiceOrientationEleve>(FListe, ruz, base);
    FAncien = Niveau("Ancien");
    FNouveau = Niveau("Nouveau");
    // This first move runs before a test has added its rows, so it has none of them to carry
    // along. The numbers from Niveau must be known first, hence its place at the end.
    FService->ModifierNiveau(FClasse, FAncien, false);
  }
  // Creer hands the new number back through its second argument, which starts at 0, the value the
  // tests use for no row.
  uint32_t Niveau(const std::string& ALibelle) {
    uint32_t numero = 0;
    FNiveaux->Creer(ALibelle, numero);
    return numero;
  }
  uint32_t MetaMatiere(const std::string& ALibelle) {
    TypeMetaMatiere meta = FEssai.Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = meta.LibelleLong = ALibelle;
    return FEssai.Table<TXiMetaMatiere>().Creer(meta);
  }
  // A subject of that meta-subject taught in the class by the teacher.
  uint32_t Enseigner(uint32_t AClasse, uint32_t AMetaMatiere, uint32_t AProfesseur) {
    // The counter gives M1, M2 and so on, so two subjects made in one test differ in name even
    // when they share a meta-subject.
    const uint32_t matiere = FEssai.NouvelleMatiere("M" + std::to_string(++FMatieres));
    // The row is read as a copy, changed and written back whole; without the Modifier below, the
    // subject would not point to its meta-subject.
    TypeMatiere ligne = FEssai.Table<TXiMatiere>().Donnees(matiere);
    ligne.NumeroMetaMatiere = AMetaMatiere;
    FEssai.Table<TXiMatiere>().Modifier(matiere, ligne);
    auto& services = FEssai.Table<TXiService>();
    // The row ties subject, teacher and class together. It holds no level: that a level teaches a
    // meta-subject is a separate link, which a test adds with Lier when it needs one beforehand.
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = matiere;
    service.NumeroProfesseur = AProfesseur;
    service.NumeroClasse = AClasse;
    return services.Creer(service);
  }
  // Gives the row number of the link, or 0 when the level does not teach the meta-subject, so
  // callers compare it with 0.
  uint32_t LienNiveau(uint32_t AMetaMatiere, uint32_t ANiveau) {
    return FEssai.Table<TXiRelationNiveauMetaMatiere>().ChercherParMetaMatiereEtNiveau(AMetaMatiere,
                                                                                       ANiveau);
  }
  void Lier(uint32_t AMetaMatiere, uint32_t ANiveau) {
    TypeRelationNiveauMetaMatiere lien =
        FEssai.Table<TXiRelationNiveauMetaMatiere>().NouvelArticle();
    lien.NumeroMetaMatiere = AMetaMatiere;
    lien.NumeroNiveau = ANiveau;
    FEssai.Table<TXiRelationNiveauMetaMatiere>().Creer(lien);
  }
  // An appraisal names a pupil, a meta-subject and a level, but no class. A class's move can reach
  // it only through the pupil's membership, which is why the tests vary that membership.
  uint32_t Appreciation(uint32_t AEleve, uint32_t AMetaMatiere, uint32_t ANiveau) {
    TypeAppreciationAnnuelle ligne = FEssai.Table<TXiAppreciationAnnuelle>().NouvelArticle();
    ligne.NumeroEleve = AEleve;
    ligne.NumeroMetaMatiere = AMetaMatiere;
    ligne.NumeroNiveau = ANiveau;
    ligne.Libelle = "Bon travail";
    return FEssai.Table<TXiAppreciationAnnuelle>().Creer(ligne);
  }
  uint32_t Voeu(uint32_t AEleve) {
    TypeOrientationEleve voeu = FEssai.Table<TXiOrientationEleve>().NouvelArticle();
    voeu.NumeroEleve = AEleve;
    voeu.GenreOrientation = CO_DemandeFamilleT2;
    // The rank grows over the whole test, not per pupil: the first wish gets 1 and the next gets
    // 2, even when it belongs to someone else.
    voeu.Ordre = ++FVoeux;
    return FEssai.Table<TXiOrientationEleve>().Creer(voeu);
  }

  // Numbers of the level the class starts at and of the one it is moved to; the constructor fills
  // both.
  uint32_t FAncien = 0;
  uint32_t FNouveau = 0;
  // GoogleTest builds a new fixture for each test, so this counter and the next start again from 0
  // every time.
  int FMatieres = 0;
  uint32_t FVoeux = 0;
};

// The class teaches both meta-subjects and 6B teaches French only. Once the class has moved,
// French still has 6B at the old level and keeps its link there, while Latin has no class left and
// loses its own; both must be linked to the new level.
TEST_F(NiveauClasse, AMetaSubjectLeavesTheOldLevelOnlyWithItsLastClass) {
  const uint32_t professeur = essai::NouveauProfesseurCours(FEssai, "DURAND");
  const uint32_t francais = MetaMatiere("FRANÇAIS");
  const uint32_t latin = MetaMatiere("LATIN");
  Enseigner(FClasse, francais, professeur);
  Enseigner(FClasse, latin, professeur);
  // Another class of the old level still teaches French, none Latin.
  const uint32_t autre = FEssai.NouvelleClasse("6B");
  // 6B has to stand at the old level before the move, otherwise French would have no class left
  // there either and the two cases would look the same.
  FService->ModifierNiveau(autre, FAncien, false);
  Enseigner(autre, francais, professeur);
  // Both links to the old level exist beforehand, so a link that is gone afterwards was removed by
  // the move. None is made to the new level, so finding one there proves that the move created it.
  Lier(francais, FAncien);
  Lier(latin, FAncien);

  FService->ModifierNiveau(FClasse, FNouveau, false);

  EXPECT_NE(LienNiveau(francais, FAncien), 0u) << "taught by 6B";
  EXPECT_EQ(LienNiveau(latin, FAncien), 0u) << "taught by no class left at the old level";
  EXPECT_NE(LienNiveau(francais, FNouveau), 0u);
  EXPECT_NE(LienNiveau(latin, FNouveau), 0u);
}

// Two pupils have the same kind of appraisal at the old level, but only one is still in the class.
// The history row and the present pupil's appraisal take the new level; the other appraisal keeps
// the old one.
TEST_F(NiveauClasse, HistoryAndTheYearsAppraisalsFollowTheClass) {
  auto& historiques = FEssai.Table<TXiHistorique>();
  TypeHistorique historique = historiques.NouvelArticle();
  historique.Ident = 900001;
  historique.IdentHistoriquePere = 900001;
  historique.GenreClasseHistorique = CH_Classe;
  historique.NumeroClasse = FClasse;
  historique.NumeroNiveau = FAncien;
  // The qualified name calls the Creer of TCustomXi itself, bypassing any version a derived table
  // declares, and takes the row by address. It returns 0 on failure, which the next line rules out
  // before the number is used.
  const uint32_t ligne = historiques.TCustomXi::Creer(&historique);
  ASSERT_NE(ligne, 0u);

  const uint32_t francais = MetaMatiere("FRANÇAIS");
  const uint32_t present = FEssai.NouvelEleve("Présent");
  FEssai.Membre(present, TypeGenreRessource::Classe, FClasse);
  // Left the class before the school year began.
  const uint32_t parti = FEssai.NouvelEleve("Parti");
  auto& relations = FEssai.Table<TXiRelationRessourceEleve>();
  TypeRelationRessourceEleve ancienne = relations.NouvelArticle();
  ancienne.NumeroEleve = parti;
  ancienne.GenreRessource = TypeGenreRessource::Classe;
  ancienne.NumeroRessource = FClasse;
  // This membership still links the pupil to the class, but it ended on 4 July 2025. A move that
  // took each pupil ever linked to the class, without looking at the dates, would also shift this
  // pupil's appraisal.
  ancienne.DateDebut = EncoderDate(2024, 9, 2);
  ancienne.DateFin = EncoderDate(2025, 7, 4);
  relations.Creer(ancienne);
  // The two rows differ only in the pupil, so a different outcome can come only from the
  // membership.
  const uint32_t deplacee = Appreciation(present, francais, FAncien);
  const uint32_t gardee = Appreciation(parti, francais, FAncien);

  FService->ModifierNiveau(FClasse, FNouveau, false);

  EXPECT_EQ(historiques.Donnees(ligne).NumeroNiveau, FNouveau);
  auto& appreciations = FEssai.Table<TXiAppreciationAnnuelle>();
  EXPECT_EQ(appreciations.Donnees(deplacee).NumeroNiveau, FNouveau);
  // The same row number still answers with its text, so the level was changed in place and the
  // appraisal was not made anew.
  EXPECT_EQ(appreciations.Donnees(deplacee).Libelle, "Bon travail");
  EXPECT_EQ(appreciations.Donnees(gardee).NumeroNiveau, FAncien);
}

// The move to the same level comes first because the real move deletes the wish, after which the
// first case could no longer be checked.
TEST_F(NiveauClasse, ThePupilsWishesGoOnlyWhenTheLevelChanges) {
  const uint32_t eleve = FEssai.NouvelEleve("Léa");
  FEssai.Membre(eleve, TypeGenreRessource::Classe, FClasse);
  // This pupil belongs to no class here, so the wish must outlive the class's change of level;
  // losing it would mean that the deletion reaches beyond the class's pupils.
  const uint32_t ailleurs = FEssai.NouvelEleve("Hors classe");
  const uint32_t voeu = Voeu(eleve);
  const uint32_t autreVoeu = Voeu(ailleurs);
  auto& voeux = FEssai.Table<TXiOrientationEleve>();

  FService->ModifierNiveau(FClasse, FAncien, false);
  EXPECT_TRUE(voeux.ArticleExiste(voeu)) << "the same level changes nothing";

  FService->ModifierNiveau(FClasse, FNouveau, false);
  EXPECT_FALSE(voeux.ArticleExiste(voeu));
  EXPECT_TRUE(voeux.ArticleExiste(autreVoeu));
}

// The class starts with a date of its own, 30 June 2026. A move to an ordinary level leaves it
// alone; a move to the level of third-year origin replaces it with 1 September 2025.
TEST_F(NiveauClasse, AThirdYearClassPublishesItsBrevetFromItsDefaultDate) {
  TypeClasse classe = Table().Donnees(FClasse);
  classe.GenreNotation = Annuelle;
  classe.DatePublierBrevet = EncoderDate(2026, 6, 30);
  Table().Modifier(FClasse, classe);
  const uint32_t autre = Niveau("Autre");
  FService->ModifierNiveau(FClasse, autre, false);
  EXPECT_EQ(Table().Donnees(FClasse).DatePublierBrevet, EncoderDate(2026, 6, 30));

  // This level is written straight to the table because the fixture's Niveau takes only a label,
  // and the row also needs its predefined origin.
  TypeNiveau troisieme = FEssai.Table<TXiNiveau>().NouvelArticle();
  troisieme.Libelle = "3EME";
  troisieme.OrigineCreation = OCN_Pre_3EME;
  // The argument is evaluated before the call, so the level row already exists when ModifierNiveau
  // looks for it.
  FService->ModifierNiveau(FClasse, FEssai.Table<TXiNiveau>().Creer(troisieme), false);
  EXPECT_EQ(Table().Donnees(FClasse).DatePublierBrevet, EncoderDate(2025, 9, 1));
}

}  // namespace
}  // namespace calvane
