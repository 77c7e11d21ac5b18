#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/classes/RuzTableMrv_ContrainteMatiereClasse.h"
#include "storage/tables/rencontres/RuzTableMrv_DisponibiliteRencontre.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageContraintesRencontres() {
  return TBaseEtImage({24, 0, 0, 0}, PQS_CALVANE,
                      {InstanciateurTableMrv("CONTRAINTEMATIERECLASSE"),
                       InstanciateurTableMrv("DISPONIBILITERENCONTRE")});
}

Octets BlocUneLigneContraintes(const Octets& ALigne) {
  return Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
}

TEST(ContraintesMatiereClasseStockees, ClasseFacultativeMatieresObligatoires) {
  const struct {
    uint32_t Classe;
    uint32_t Matiere2;
    const char* Erreur;  // empty: none
  } cas[] = {{0, 0x62, ""}, {0, 0, "IDENT = 0"}, {0x99, 0x62, "IDENT = 153"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageContraintesRencontres();
    auto& matieres = image.Base->Table<TXiMatiere>();
    for (uint32_t ident : {0x61u, 0x62u}) {
      TypeMatiere matiere = matieres.NouvelArticle();
      matiere.Ident = ident;
      matiere.Libelle = "M" + std::to_string(ident);
      matieres.TCustomXi::Creer(&matiere);
    }
    const Octets bloc = BlocUneLigneContraintes(
        Entier(0x71) + Entier(int32_t(un.Classe)) + Entier(0x61) + Entier(int32_t(un.Matiere2)) +
        Octets{SuccessionImposee} + Entier(3) + Octets{gsiJplus1});
    const TRef<IErreur> erreur = image.LireBloc("CONTRAINTEMATIERECLASSE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << un.Classe << messages;
    else
      EXPECT_FALSE(erreur) << messages;
    auto& contraintes = image.Base->Table<TXiContrainteMatiereClasse>();
    ASSERT_EQ(contraintes.NombreArticles(), 1u);
    EXPECT_EQ(contraintes.Donnees(1).NumeroMatiere1, 1u);
    EXPECT_EQ(contraintes.Donnees(1).GenreSuccessionImposee, gsiJplus1);
    if (!*un.Erreur) {
      EXPECT_EQ(contraintes.ContraintesDeClasse(0), std::vector<uint32_t>{1});
      const std::string ecrit = image.EcrireBloc("CONTRAINTEMATIERECLASSE");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

TEST(DisponibilitesRencontreStockees, ElementSelonSonGenre) {
  const struct {
    uint8_t Genre;
    uint32_t Element;
    uint32_t Numero;
    const char* Erreur;
  } cas[] = {{GR_Professeur, 0x51, 1, "Article inexistant TXiSessionRencontre"},
             // No kind: reported even without an element.
             {GR_Aucun, 0, 0, "ElementDuGenreRencontre référencé inexistante"},
             {9, 0x51, 0, "ElementDuGenreRencontre référencé inexistante"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageContraintesRencontres();
    auto& professeurs = image.Base->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Ident = 0x51;
    professeur.Nom = "Roux";
    ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
    image.Base->AssocParGenre().Associer(&InfoType<TypeGenreRencontre>(), GR_Professeur,
                                         &professeurs);
    Octets indisponibilites(180, 0);
    indisponibilites[0] = 0x05;
    indisponibilites[179] = 0x80;
    // The meeting session is not in this base: its ident reads as 0 with the
    // missing row's error, the rest of the row as stored.
    const Octets bloc =
        BlocUneLigneContraintes(Entier(0x71) + Entier(0x44) + Entier(int32_t(un.Element)) +
                                Octets{un.Genre} + indisponibilites);
    const TRef<IErreur> erreur = image.LireBloc("DISPONIBILITERENCONTRE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    auto& disponibilites = image.Base->Table<TXiDisponibiliteRencontre>();
    ASSERT_EQ(disponibilites.NombreArticles(), 1u);
    const TypeDisponibiliteRencontre& lue = disponibilites.Donnees(1);
    EXPECT_EQ(lue.NumeroElement, un.Numero) << int(un.Genre);
    EXPECT_EQ(static_cast<uint8_t>(lue.GenreElement), un.Genre);
    EXPECT_EQ(lue.Indisponibilites[0], 5u);
    EXPECT_EQ(lue.Indisponibilites[44], 0x80000000u);
  }
}

}  // namespace
}  // namespace calvane
