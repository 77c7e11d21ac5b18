#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/ressources/RuzTableMrv_PrefsOptim.h"
#include "storage/tables/ressources/RuzTableMrv_Publication.h"
#include "storage/tables/salles/RuzTableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePreferencesPublication() {
  return TBaseEtImage({24, 0, 0, 0}, PQS_CALVANE,
                      {InstanciateurTableMrv("PREFSOPTIM"),
                       InstanciateurTableMrv("PRIORITERESSOURCEGROUPEDESALLES"),
                       InstanciateurTableMrv("PUBLICATION")});
}

// The teacher 0x51, the class 0x52 and the room 0x53, each at number 1, and
// the tables of their kinds.
void RemplirRessourcesPreferences(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  auto& professeurs = base.Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 0x51;
  professeur.Nom = "Petit";
  ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
  auto& classes = base.Table<TXiClasse>();
  TypeClasse classe = classes.NouvelArticle();
  classe.Ident = 0x52;
  classe.Nom = "5C";
  ASSERT_EQ(classes.TCustomXi::Creer(&classe), 1u);
  auto& salles = base.Table<TXiSalle>();
  TypeSalle salle = salles.NouvelArticle();
  salle.Ident = 0x53;
  salle.Nom = "S12";
  ASSERT_EQ(salles.TCustomXi::Creer(&salle), 1u);
  for (const auto& [genre, table] :
       {std::pair<int64_t, TXiClientServeur_*>{Professeur, &professeurs},
        {Classe, &classes},
        {Salle, &salles}})
    base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), genre, table);
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessourceEx>(), ProfesseurEx, &professeurs);
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessourceEx>(), ClasseEx, &classes);
}

Octets BlocUneLignePreferences(const Octets& ALigne) {
  return Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
}

void VerifierErreurPreferences(const TRef<IErreur>& AErreur, const char* AAttendue,
                               const std::string& ACas) {
  const std::string messages = Messages(AErreur);
  if (*AAttendue)
    EXPECT_NE(messages.find(AAttendue), std::string::npos) << ACas << ": " << messages;
  else
    EXPECT_FALSE(AErreur) << ACas << ": " << messages;
}

TEST(PrefsOptimStockees, RessourceMappeeMemeHorsProfesseursEtClasses) {
  const struct {
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{Professeur, 0x51, 1, ""},
             {Classe, 0x52, 1, ""},
             {Salle, 0x53, 1, "Préférences optimisation: genre ressource pas geree"},
             {Professeur, 0x99, 0, "IDENT = 153"},
             {9, 0x51, 0, "Préférences optimisation: genre ressource pas geree"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePreferencesPublication();
    RemplirRessourcesPreferences(image);
    const Octets bloc = BlocUneLignePreferences(
        Entier(0x71) + Octets{un.Genre} + Entier(int32_t(un.Ressource)) + Octets{3} + Entier(-1));
    VerifierErreurPreferences(image.LireBloc("PREFSOPTIM", std::string(Vue(bloc))), un.Erreur,
                              std::to_string(un.Genre));
    auto& preferences = image.Base->Table<TXiPrefsOptim>();
    ASSERT_EQ(preferences.NombreArticles(), 1u) << int(un.Genre);
    const TypePrefsOptim& lue = preferences.Donnees(preferences.NumeroDIdent(0x71));
    EXPECT_EQ(lue.NumeroRessource, un.Numero) << int(un.Genre);
    EXPECT_EQ(lue.Preference, paoRepartir);
    EXPECT_EQ(lue.NbTrous, -1);
    // A room's preference is refused on writing as on reading.
    if (!*un.Erreur) {
      const std::string ecrit = image.EcrireBloc("PREFSOPTIM");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc) << int(un.Genre);
    } else {
      EXPECT_ANY_THROW(image.EcrireBloc("PREFSOPTIM")) << int(un.Genre);
    }
  }
}

TEST(PrioritesGroupeDeSallesStockees, RessourceSelonSonGenre) {
  const struct {
    uint8_t Genre;
    uint32_t Numero;
    const char* Erreur;
  } cas[] = {{Classe, 1, ""},
             {Salle, 1, ""},
             {5, 0, "Ressource inexistante"},
             {200, 0, "Ressource inexistante"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePreferencesPublication();
    RemplirRessourcesPreferences(image);
    const uint32_t ressource = un.Genre == Salle ? 0x53 : 0x52;
    const Octets bloc = BlocUneLignePreferences(
        Entier(0x71) + Entier(0x53) + Entier(int32_t(ressource)) + Octets{un.Genre} + Entier(7));
    VerifierErreurPreferences(
        image.LireBloc("PRIORITERESSOURCEGROUPEDESALLES", std::string(Vue(bloc))), un.Erreur,
        std::to_string(un.Genre));
    auto& priorites = image.Base->Table<TXiPrioriteRessourceGroupeDeSalles>();
    ASSERT_EQ(priorites.NombreArticles(), 1u);
    const TypePrioriteRessourceGroupeDeSalles& lue = priorites.Donnees(1);
    EXPECT_EQ(lue.NumeroRessource, un.Numero) << int(un.Genre);
    EXPECT_EQ(lue.NumeroGroupeDeSalles, 1u);
    EXPECT_EQ(priorites.PrioritesDeGroupe(1), std::vector<uint32_t>{1});
    if (!*un.Erreur) {
      const std::string ecrit = image.EcrireBloc("PRIORITERESSOURCEGROUPEDESALLES");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc) << int(un.Genre);
    }
  }
}

// Week 1 on 1 September, week 52 on 30 August: the first and last dates.
Octets DatesPublicationEssai() {
  Octets dates(52 * 8, 0);
  const double premiere = 45170.0;
  const double derniere = 45534.5;
  std::memcpy(dates.data(), &premiere, 8);
  std::memcpy(dates.data() + 51 * 8, &derniere, 8);
  return dates;
}

TEST(PublicationsStockees, RessourceSelonSonGenreEtDatesDansLOrdreDesSemaines) {
  const struct {
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Numero;
    const char* Erreur;
  } cas[] = {{ProfesseurEx, 0x51, 1, ""},
             {ClasseEx, 0x52, 1, ""},
             {MatiereEx, 0x52, 0, "Table inexistante"},
             {InvalideEx, 0x52, 0, "Ressource inexistante"},
             {77, 0x52, 0, "Ressource inexistante"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePreferencesPublication();
    RemplirRessourcesPreferences(image);
    const Octets bloc =
        BlocUneLignePreferences(Entier(0x71) + Octets{un.Genre} + Entier(int32_t(un.Ressource)) +
                                Octets{gpZavActualiseHTML} + DatesPublicationEssai() + Entier(0));
    VerifierErreurPreferences(image.LireBloc("PUBLICATION", std::string(Vue(bloc))), un.Erreur,
                              std::to_string(un.Genre));
    auto& publications = image.Base->Table<TXiPublication>();
    ASSERT_EQ(publications.NombreArticles(), 1u);
    const TypePublication& lue = publications.Donnees(1);
    EXPECT_EQ(lue.NumeroRessource, un.Numero) << int(un.Genre);
    EXPECT_EQ(lue.DatesPublication[0], 45170.0);
    EXPECT_EQ(lue.DatesPublication[1], 0.0);
    EXPECT_EQ(lue.DatesPublication[51], 45534.5);
    EXPECT_EQ(lue.NumeroCalendrier, 0u);
    if (!*un.Erreur) {
      EXPECT_EQ(publications.PublicationDeRessource(lue.GenreRessourceEx, 1, gpZavActualiseHTML),
                1u);
      const std::string ecrit = image.EcrireBloc("PUBLICATION");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc) << int(un.Genre);
    }
  }
}

}  // namespace
}  // namespace calvane
