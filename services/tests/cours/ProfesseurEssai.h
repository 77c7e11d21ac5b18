#pragma once

// A teacher row of the test school base, with the rows a teacher points to.

#include <cstdint>
#include <string>
#include <utility>

#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane::essai {

// The teachers share the first one's status.
inline uint32_t NouveauProfesseurCours(TBaseXiMrvEssai& AEssai, std::string ANom = "Prof") {
  TypeProfesseur professeur = AEssai.Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = std::move(ANom);
  professeur.NombreDOccurences = 1;
  auto& statuts = AEssai.Table<TXiStatut>();
  professeur.NumeroStatut =
      statuts.NombreArticles() != 0
          ? *statuts.begin()
          : statuts.Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  professeur.NumeroAuthentifiant = AEssai.FCompte;
  professeur.NumeroAuthentifiantENT = AEssai.FCompte;
  professeur.NumeroAuthentifiantDalvarin = AEssai.FCompte;
  auto& contraintes = AEssai.Table<TXiContraintesProfesseur>();
  professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  return AEssai.Table<TXiProfesseur>().Creer(professeur);
}

}  // namespace calvane::essai
