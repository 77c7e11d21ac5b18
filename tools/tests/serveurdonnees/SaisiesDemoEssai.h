#pragma once

// What the tests of the demonstration base's entries share: an entry in clear of a user, and the
// kept base with its school-life officer.

#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane::essai {

// The web members' genre of a pupil.
inline constexpr int64_t KGenreEleveDemo = 4;

// An entry in clear (its rows travel uncyphered) of the user of that row and genre.
inline boost::json::object SaisieEnClair(uint32_t AUtilisateur, int64_t AGenre,
                                         boost::json::object ADonnees) {
  return boost::json::object{
      {"donnees", std::move(ADonnees)},
      {"InfosSaisie",
       boost::json::object{{"Utilisateur", boost::json::object{{"N", std::to_string(AUtilisateur)},
                                                               {"G", AGenre}}}}}};
}

// MARTIN, the base's school-life officer; 0 when the base has none.
inline uint32_t PersonnelVieScolaireDemo(TBaseXiMrv& ABase) {
  auto& personnels = TableDeBase<TXiPersonnel>(ABase);
  for (const uint32_t numero : personnels.ListeNumeros().Items())
    if (personnels.Donnees(numero).Nom == "MARTIN") return numero;
  return 0;
}

// The base's teacher of that surname; 0 when the base has none.
inline uint32_t ProfesseurDemo(TBaseXiMrv& ABase, const std::string& ANom) {
  auto& professeurs = TableDeBase<TXiProfesseur>(ABase);
  for (const uint32_t numero : professeurs.ListeNumeros().Items())
    if (professeurs.Donnees(numero).Nom == ANom) return numero;
  return 0;
}

// The teacher's Monday lesson of 08:00, every week of the year; 0 when he has none.
inline uint32_t LeconDuLundiDemo(TBaseXiMrv& ABase, uint32_t AProfesseur) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  uint32_t lundi = 0;
  for (const uint32_t lien :
       liens.NumerosDeRessource(TypeGenreRessource::Professeur, AProfesseur)) {
    const uint32_t numero = liens.Donnees(lien).NumeroCours;
    const TypeCours& lecon = cours.Donnees(numero);
    if (lecon.Place == 0 && lecon.DomaineCours.Contient(2) && lecon.DomaineCours.Contient(51))
      lundi = numero;
  }
  return lundi;
}

// DUPONT, the base's teacher; 0 when the base has none.
inline uint32_t ProfesseurDupontDemo(TBaseXiMrv& ABase) {
  return ProfesseurDemo(ABase, "DUPONT");
}

// That teacher's service of the subject of that label; 0 when he has none.
inline uint32_t ServiceDeMatiereDemo(TBaseXiMrv& ABase, uint32_t AProfesseur,
                                     const std::string& AMatiere) {
  auto& services = TableDeBase<TXiService>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  uint32_t trouve = 0;
  for (const uint32_t numero : services.ListeNumeros().Items()) {
    const TypeService& service = services.Donnees(numero);
    if (service.NumeroProfesseur == AProfesseur && service.NumeroMatiere != 0 &&
        matieres.Donnees(service.NumeroMatiere).Libelle == AMatiere)
      trouve = numero;
  }
  return trouve;
}

// The grading period of that label; 0 when the base has none.
inline uint32_t PeriodeNotationDemo(TBaseXiMrv& ABase, const std::string& ALibelle) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  uint32_t trouvee = 0;
  for (const uint32_t numero : periodes.ListeNumeros().Items())
    if (periodes.Donnees(numero).Libelle == ALibelle) trouvee = numero;
  return trouvee;
}

// The kept demonstration base, and its school-life officer, who enters what the cases send.
class TEssaiSaisieVieScolaireDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    FMartin = PersonnelVieScolaireDemo(*FBase);
    ASSERT_NE(FMartin, 0u);
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FMartin = 0;
};

// The kept demonstration base, and DUPONT, its teacher, who enters what the cases send.
class TEssaiSaisieProfesseurDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ImageBaseDemoPreparee();
    FBase = BaseDemoGardee();
    ASSERT_NE(FBase, nullptr);
    FDupont = ProfesseurDemo(*FBase, "DUPONT");
    ASSERT_NE(FDupont, 0u);
  }

  TBaseXiMrv* FBase = nullptr;
  uint32_t FDupont = 0;
};

// DUPONT, his maths service of 4A and its first term, where the cases grade.
class TEssaiNotesMathsDemo : public TEssaiSaisieProfesseurDemo {
 protected:
  void SetUp() override {
    TEssaiSaisieProfesseurDemo::SetUp();
    if (HasFatalFailure()) return;
    FService = ServiceDeMatiereDemo(*FBase, FDupont, "MATHEMATIQUES");
    ASSERT_NE(FService, 0u);
    FPeriode = PeriodeNotationDemo(*FBase, "Trimestre 1");
    ASSERT_NE(FPeriode, 0u);
  }

  uint32_t FService = 0, FPeriode = 0;
};

}  // namespace calvane::essai
