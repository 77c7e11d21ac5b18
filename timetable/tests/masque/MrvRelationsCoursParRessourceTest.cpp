/*
 * Checks that TRelationsCoursParRessource, filled once for a course, gives for a kind and a number
 * the same relations as the table's own query. Links are created out of order, with a repeated
 * teacher and a second course, so that grouping, order and filtering all matter. Couvre tells
 * which course the object is filled for, and Vider takes it back to covering nothing.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "timetable/masque/MrvRelationsCoursParRessource.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// Copies the span into a vector, which can be compared with == and does not depend on the object
// it was read from.
std::vector<uint32_t> Liste(std::span<const uint32_t> ARelations) {
  return {ARelations.begin(), ARelations.end()};
}

TEST(RelationsCoursParRessource, ChaqueRessourceADesRelationsDuCoursCommeLIndex) {
  essai::TBaseCalculEssai essai;
  const uint32_t cours = essai.Cours();
  const uint32_t autreCours = essai.Cours();
  const uint32_t prof = essai.Professeur("Martin");
  const uint32_t autreProf = essai.Professeur("Dupont");
  const uint32_t salle = essai.Salle("S1");
  // The first room and the first teacher share their number: only the kind tells them apart.
  ASSERT_EQ(salle, prof);
  const uint32_t classe = essai.Classe("6A");
  // Linked out of the order of kinds and numbers, the teacher twice, the other one only to
  // another course.
  const uint32_t deuxieme = essai.Lien(cours, Salle, salle);
  const uint32_t premier = essai.Lien(cours, Professeur, prof);
  essai.Lien(cours, Classe, classe);
  const uint32_t encore = essai.Lien(cours, Professeur, prof);
  essai.Lien(autreCours, Professeur, autreProf);
  // The first teacher also has a relation with the other course; it must not be counted, so the
  // expected number below stays 2.
  essai.Lien(autreCours, Professeur, prof);
  auto& relations = essai.Table<TXiRelationCoursRessource>();
  TRelationsCoursParRessource parRessource;
  parRessource.Remplir(relations, cours);
  EXPECT_TRUE(parRessource.Couvre(cours));
  EXPECT_FALSE(parRessource.Couvre(autreCours));
  struct Cas {
    TypeGenreRessource Genre;
    uint32_t Numero;
    size_t Nombre;
  };
  // The last two cases expect an empty list: one teacher is linked only to the other course, and
  // the number after the room's is linked to nothing.
  for (const Cas& cas : {Cas{Professeur, prof, 2}, Cas{Salle, salle, 1}, Cas{Classe, classe, 1},
                         Cas{Professeur, autreProf, 0}, Cas{Salle, salle + 1, 0}}) {
    SCOPED_TRACE(std::to_string(cas.Genre) + " " + std::to_string(cas.Numero));
    const std::vector<uint32_t> attendues =
        relations.NumerosDeCoursEtRessource(cours, cas.Genre, cas.Numero);
    EXPECT_EQ(attendues.size(), cas.Nombre);
    EXPECT_EQ(Liste(parRessource.Relations(cas.Genre, cas.Numero)), attendues);
  }
  // Relations of one resource come in the order they were created, even with a class relation
  // created between them.
  EXPECT_EQ(Liste(parRessource.Relations(Professeur, prof)),
            (std::vector<uint32_t>{premier, encore}));
  EXPECT_EQ(Liste(parRessource.Relations(Salle, salle)), std::vector<uint32_t>{deuxieme});
  parRessource.Vider();
  EXPECT_FALSE(parRessource.Couvre(cours));
  // An emptied object answers with an empty list, just as for a resource without relations, so
  // Couvre is what tells the two apart.
  EXPECT_TRUE(parRessource.Relations(Professeur, prof).empty());
}

}  // namespace
}  // namespace calvane
