// A generated school of 3,000 pupils (100 classes of 30) in which one teacher a class gives its
// two lessons, for the benchmarks of the teachers' timetables.
#pragma once

#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "storage/tests/EcoleDemoEssai.h"

namespace calvane::banc {

constexpr int32_t kClassesEnseignants = 100;
constexpr int32_t kElevesParClasseEnseignants = 30;

// enseignants[c] teaches class c, counted from 0. The demo school is a member with its own
// initialiser, so it is built before the constructor's body uses its tables.
struct TEcoleEnseignantsBanc {
  TEcoleEnseignantsBanc() {
    auto& professeurs = demo.Table<TXiProfesseur>();
    auto& contraintes = demo.Table<TXiContraintesProfesseur>();
    auto& liens = demo.Table<TXiRelationCoursRessource>();
    const uint32_t definitif = demo.Table<TXiStatut>().Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
    for (int32_t c = 0; c < kClassesEnseignants; ++c) {
      TypeProfesseur professeur = professeurs.NouvelArticle();
      professeur.Nom = "PROF" + std::to_string(c + 1);
      professeur.Prenom = "Jean";
      professeur.NumeroAuthentifiant = professeur.NumeroAuthentifiantENT =
          professeur.NumeroAuthentifiantDalvarin = demo.FCompte;
      professeur.NumeroStatut = definitif;
      // Each teacher gets a constraints row of its own, whereas the status row is created once and
      // shared.
      professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
      enseignants.push_back(professeurs.Creer(professeur));
    }
    // The lessons of class c are linked to teacher c.
    std::vector<std::vector<uint32_t>> cours(kClassesEnseignants);
    // Lessons are gathered here and linked in a second pass, so neither the list being walked nor
    // the row reference is still in use when demo.Lien is called.
    for (uint32_t lien : liens.ListeNumeros()) {
      const TypeRelationCoursRessource& ligne = liens.Donnees(lien);
      if (ligne.GenreRessource != Classe) continue;
      // The rank is unsigned, so the single test below rejects classes on both sides. With
      // FPremiereClasse = 5, class 7 gives rank 2, while class 4 wraps to 4294967295 and is
      // skipped. This relies on the school's classes being numbered consecutively.
      const uint32_t rang = ligne.NumeroRessource - demo.FPremiereClasse;
      if (rang < cours.size()) cours[rang].push_back(ligne.NumeroCours);
    }
    for (size_t c = 0; c < cours.size(); ++c)
      for (uint32_t numero : cours[c]) demo.Lien(numero, Professeur, enseignants[c]);
  }

  essai::TEcoleDemoEssai demo{kClassesEnseignants, kElevesParClasseEnseignants};
  std::vector<uint32_t> enseignants;
};

}  // namespace calvane::banc
