#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/notation/Requetes_Brevet.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

constexpr uint32_t kSciences = 7;
constexpr uint32_t kHumanites = 8;

// Martin is in 3A all year, Durand in no class. 3A has a Maths service; Latin
// is only taught in 4B. Under the sciences meta-subject Martin is linked to
// Maths, Latin and Physique (no service at all), Durand to Maths; under the
// humanities Martin is linked to Latin.
class RequetesBrevetTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesBrevetTest() {
    FMaths = NouvelleMatiere("Maths");
    FLatin = NouvelleMatiere("Latin");
    FPhysique = NouvelleMatiere("Physique");
    const uint32_t classe3A = NouvelleClasse("3A");
    const uint32_t classe4B = NouvelleClasse("4B");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "P1";
    const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    ServiceDe(FMaths, classe3A, prof);
    ServiceDe(FLatin, classe4B, prof);
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    Membre(FMartin, TypeGenreRessource::Classe, classe3A);
    // Created out of subject order: the answers come by subject all the same.
    Lier(kSciences, FPhysique, FMartin);
    Lier(kSciences, FMaths, FMartin);
    Lier(kSciences, FLatin, FMartin);
    Lier(kSciences, FMaths, FDurand);
    Lier(kHumanites, FLatin, FMartin);
  }

  void ServiceDe(uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroProfesseur = AProfesseur;
    const uint32_t numero = services.Creer(service);
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
  }
  void Lier(uint32_t AMetaMatiere, uint32_t AMatiere, uint32_t AEleve) {
    auto& liens = Table<TXiRelationMetaMatiereEleve>();
    TypeRelationMetaMatiereEleve lien = liens.NouvelArticle();
    lien.NumeroMetaMatiere = AMetaMatiere;
    lien.NumeroMatiere = AMatiere;
    lien.NumeroEleve = AEleve;
    // The meta-subjects are bare numbers: only the exam readers are under test.
    essai::CreerSansControle(liens, lien);
  }

  uint32_t FMaths = 0;
  uint32_t FLatin = 0;
  uint32_t FPhysique = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
};

TEST_F(RequetesBrevetTest, APupilFollowsASubjectThroughAServiceOfHisClass) {
  const struct {
    const char* Nom;
    uint32_t Matiere;
    uint32_t Eleve;
    bool Attendu;
  } cas[] = {
      {"Maths in 3A", FMaths, FMartin, true},
      {"Latin only in 4B", FLatin, FMartin, false},
      {"Physique has no service", FPhysique, FMartin, false},
      {"a pupil without class", FMaths, FDurand, false},
      {"a missing pupil", FMaths, 999, false},
  };
  auto& brevet = Requetes<TRequetesBrevet>();
  for (const auto& c : cas)
    EXPECT_EQ(brevet.EleveSuitLaMatiere(c.Matiere, c.Eleve), c.Attendu) << c.Nom;
}

TEST_F(RequetesBrevetTest, TheSubjectsOfAMetaSubjectAreThePupilsOwnLinks) {
  const struct {
    const char* Nom;
    uint32_t MetaMatiere;
    uint32_t Eleve;
    bool UniquementSuivies;
    Numeros Attendu;
  } cas[] = {
      {"every link, also without service", kSciences, FMartin, false, {FMaths, FLatin, FPhysique}},
      {"only the followed subjects", kSciences, FMartin, true, {FMaths}},
      {"another meta-subject", kHumanites, FMartin, false, {FLatin}},
      {"another meta-subject, followed", kHumanites, FMartin, true, {}},
      {"another pupil's links", kSciences, FDurand, false, {FMaths}},
      {"a pupil who follows nothing", kSciences, FDurand, true, {}},
      {"a meta-subject without links", 99, FMartin, false, {}},
  };
  auto& brevet = Requetes<TRequetesBrevet>();
  TypeEnsembleCardinal matieres;
  matieres.Add(12345u);
  for (const auto& c : cas) {
    brevet.MatieresDeLaMetaMatiere(c.MetaMatiere, c.Eleve, c.UniquementSuivies, matieres);
    Numeros attendu = c.Attendu;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(matieres.Items(), attendu) << c.Nom;
  }
}

class RelationMetaMatiereEleve : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t MetaMatiere(const char* ALibelle, int32_t AOrdre) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    meta.Ordre = AOrdre;
    return Table<TXiMetaMatiere>().Creer(meta);
  }
};

TEST_F(RelationMetaMatiereEleve, APupilsRowsUnderAMetaSubjectComeBySubject) {
  auto& liens = Table<TXiRelationMetaMatiereEleve>();
  auto lier = [&](uint32_t AMetaMatiere, uint32_t AMatiere, uint32_t AEleve) {
    TypeRelationMetaMatiereEleve lien;
    lien.NumeroMetaMatiere = AMetaMatiere;
    lien.NumeroMatiere = AMatiere;
    lien.NumeroEleve = AEleve;
    return liens.Creer(lien);
  };
  const uint32_t sciences = MetaMatiere("SCIENCES", 1);
  const uint32_t humanites = MetaMatiere("HUMANITES", 2);
  const uint32_t m10 = NouvelleMatiere("M10");
  const uint32_t m15 = NouvelleMatiere("M15");
  const uint32_t m20 = NouvelleMatiere("M20");
  const uint32_t m30 = NouvelleMatiere("M30");
  const uint32_t martin = NouvelEleve("MARTIN");
  const uint32_t durand = NouvelEleve("DURAND");
  const uint32_t c = lier(sciences, m30, martin);
  const uint32_t a = lier(sciences, m10, martin);
  lier(sciences, m20, durand);
  const uint32_t b = lier(sciences, m20, martin);
  lier(humanites, m15, martin);
  EXPECT_EQ(liens.ListerParMetaMatiereEtEleve(sciences, martin), (Numeros{a, b, c}));
  EXPECT_EQ(liens.ChercherRelation(sciences, m20, martin), b);
  EXPECT_EQ(liens.ChercherRelation(sciences, m20, 0), 0u);
  EXPECT_EQ(liens.ListerParEleve(martin).size(), 4u);
  EXPECT_THROW(lier(sciences, m10, martin), EExceptionCreationImpossible)
      << "a second row for the same triple";
  EXPECT_THROW(lier(sciences, m10, 999), EExceptionReferencementInvalide)
      << "a row naming a missing pupil";
}

}  // namespace
}  // namespace calvane
