#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvContraintesDisponibiliteRessource.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/ContexteSubstitutEssai.h"
#include "timetable/tests/InstantaneTablesEssai.h"

namespace calvane {
namespace {

// One class with its two lessons, three teachers, and a set that refuses a
// resource where it is absent; the base's transactions roll back.
class RessourcesCandidates : public ::testing::Test {
 protected:
  RessourcesCandidates() {
    FProfA = NouveauProfesseur("A");
    FProfB = NouveauProfesseur("B");
    FProfC = NouveauProfesseur("C");
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::make_unique<TContrainteAbsenceRessource>(FEcole.FBase.get()));
    FJeu.AjouterContraintes(ncContrainteDeRessource, std::move(contraintes));
  }

  uint32_t NouveauProfesseur(const std::string& ANom) {
    auto& professeurs = FEcole.Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = "Prof " + ANom;
    professeur.Ident = 500000 + static_cast<uint32_t>(professeurs.NombreArticles());
    return professeurs.TCustomXi::Creer(&professeur);
  }
  uint32_t Cours(uint32_t APlace, TypeEtatCours AEtat, TypeParenteCours AParente = CoursSimple,
                 uint32_t APere = 0) {
    const uint32_t numero = FEcole.NouveauCours(APlace, essai::SemainesBaseXiMrv(1, 40));
    auto& cours = FEcole.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(numero);
    ligne.Duree = AParente == CoursPere ? 2 : 1;
    ligne.Periode = SemaineQ;
    ligne.Etat = AEtat;
    ligne.Parente = AParente;
    ligne.NumeroCoursPere = APere ? APere : numero;
    cours.Modifier(numero, ligne);
    return numero;
  }
  void Absent(uint32_t AProfesseur, uint32_t APlace) {
    const uint32_t place = FEcole.Requetes<TRequetesPlaces>().PlaceAnnee(APlace, 3);
    TypeAbsenceRessource absence{0, place, place, 0, Professeur, AProfesseur, ""};
    FEcole.Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  }
  uint32_t Groupe(const std::string& ANom, std::vector<TypeGenreRessourceEtNumero> AComposantes) {
    auto& groupes = FEcole.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = ANom;
    const uint32_t numero = groupes.Creer(groupe);
    for (const TypeGenreRessourceEtNumero& composante : AComposantes)
      FEcole.Table<TXiRelationGroupeComposante>().Creer(
          TypeRelationGroupeComposante{0, numero, composante.Numero, composante.Genre});
    return numero;
  }
  std::unique_ptr<TDiagnosticsParCandidat> Candidats(TypeGenreRessourceEx AGenre, uint32_t ACours,
                                                     uint32_t ARemplace) {
    TDiagnosticRessourcesDeCoursParSemaine diagnostic(*FEcole.FBase, AGenre, FSemaine,
                                                      TypeDateEffet{});
    return diagnostic.GetDiagsToutesCandidates(&FJeu, ACours, ARemplace);
  }

  essai::TEcoleDemoEssai FEcole{1, 1};
  essai::TBaseEtImageDemo FImage{*FEcole.FBase, TypeVersion{24, 0, 0, 0}};
  TypeDomaine FSemaine = essai::SemainesBaseXiMrv(3, 3);
  TJeuDeContraintesSubstitut FJeu{*FEcole.FBase, nullptr, essai::ContexteSubstitut(*FEcole.FBase),
                                  TypeDiagnostics{}};
  uint32_t FProfA = 0;
  uint32_t FProfB = 0;
  uint32_t FProfC = 0;
};

TEST_F(RessourcesCandidates, UnCoursSimpleNonPoseRepondSansCopieAvecDesEnsemblesVides) {
  const uint32_t cours = Cours(30, APoser);
  FEcole.Lien(cours, Professeur, FProfA);
  Absent(FProfB, 30);
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  const auto candidats = Candidats(ProfesseurEx, cours, 0);
  ASSERT_TRUE(candidats);
  // The teacher already there is no addition.
  EXPECT_EQ(candidats->size(), 2u);
  for (uint32_t prof : {FProfB, FProfC}) {
    ASSERT_TRUE(candidats->count(prof)) << prof;
    EXPECT_TRUE(candidats->at(prof).Vide()) << prof;
  }
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

TEST_F(RessourcesCandidates, UnCoursPoseEstEssayeSurUneCopieASaPlace) {
  const uint32_t cours = Cours(30, Pose);
  FEcole.Lien(cours, Professeur, FProfA);
  Absent(FProfB, 30);
  const auto avant = essai::InstantaneTables(*FEcole.FBase);
  const auto candidats = Candidats(ProfesseurEx, cours, FProfA);
  ASSERT_TRUE(candidats);
  EXPECT_EQ(candidats->size(), 2u);
  EXPECT_TRUE(candidats->at(FProfB).Contient(DiagAbsenceRessource));
  EXPECT_TRUE(candidats->at(FProfC).Vide());
  EXPECT_EQ(essai::InstantaneTables(*FEcole.FBase), avant);
}

TEST_F(RessourcesCandidates, UnGroupeTenantUnePartieDUneClasseDuCoursOuSansComposanteEstEcarte) {
  const uint32_t classe = FEcole.FPremiereClasse;
  const uint32_t partie = FEcole.NouvellePartie(classe, "Demi");
  const uint32_t autreClasse = FEcole.NouvelleClasse("Autre");
  const uint32_t avecPartie = Groupe("Latin", {{PartieDivision, partie}});
  const uint32_t vide = Groupe("Vide", {});
  const uint32_t ailleurs = Groupe("Grec", {{Classe, autreClasse}});
  const uint32_t cours = Cours(30, APoser);
  FEcole.Lien(cours, Classe, classe);
  const auto candidats = Candidats(GroupeEx, cours, 0);
  ASSERT_TRUE(candidats);
  EXPECT_FALSE(candidats->count(avecPartie));
  EXPECT_FALSE(candidats->count(vide));
  EXPECT_TRUE(candidats->count(ailleurs));
}

TEST_F(RessourcesCandidates, UnPereRepondLUnionDesReponsesDeSesFils) {
  const uint32_t pere = Cours(30, Pose, CoursPere);
  const uint32_t premier = Cours(0, Pose, CoursFils, pere);
  const uint32_t second = Cours(1, Pose, CoursFils, pere);
  for (uint32_t fils : {premier, second}) FEcole.Lien(fils, Professeur, FProfA);
  // Absent where the first child sits only.
  Absent(FProfB, 30);
  const auto duSecond = Candidats(ProfesseurEx, second, FProfA);
  ASSERT_TRUE(duSecond);
  EXPECT_TRUE(duSecond->at(FProfB).Vide());
  const auto duPere = Candidats(ProfesseurEx, pere, FProfA);
  ASSERT_TRUE(duPere);
  EXPECT_TRUE(duPere->at(FProfB).Contient(DiagAbsenceRessource));
  EXPECT_TRUE(duPere->at(FProfC).Vide());
  EXPECT_FALSE(duPere->count(FProfA));
}

TEST_F(RessourcesCandidates, UnGenreQuiNEstPasUneRessourceNAPasDeReponse) {
  const uint32_t cours = Cours(30, APoser);
  EXPECT_FALSE(Candidats(MatiereEx, cours, 0));
}

}  // namespace
}  // namespace calvane
