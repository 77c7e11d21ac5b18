// The orientation choices of the parents' space, through the registry: each choice opens the
// next one, or the establishments that offer it.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageXml.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Level 3E leads to 2GT (no speciality, offered by LYCEE HUGO) and to CAP (speciality CUISINE
// with the option "Pâtisserie - Traiteur", offered by LYCEE ZOLA; speciality VENTE without
// option, offered by LYCEE HUGO).
class RequeteHttpListeOrientationsTest : public ::testing::Test {
 protected:
  RequeteHttpListeOrientationsTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FEleve = FPersonnes.Eleve("LEA");
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "3E";
    FNiveau = niveaux.Creer(niveau);
    auto& orientations = TableDeBase<TXiOrientation>(*FBase);
    FGeneral = orientations.Creer(TypeOrientation{0, "2GT", CycleIndetermine});
    FCap = orientations.Creer(TypeOrientation{0, "CAP", CycleIndetermine});
    auto& niveauxOrientations = TableDeBase<TXiRelationOrientationNiveau>(*FBase);
    for (uint32_t orientation : {FGeneral, FCap})
      niveauxOrientations.Creer(TypeRelationOrientationNiveau{0, FNiveau, orientation, 0});
    auto& specialites = TableDeBase<TXiSpecialite>(*FBase);
    TypeSpecialite specialite = specialites.NouvelArticle();
    specialite.Libelle = "CUISINE";
    specialite.NumeroOrientation = FCap;
    FCuisine = specialites.Creer(specialite);
    specialite.Libelle = "VENTE";
    FVente = specialites.Creer(specialite);
    auto& options = TableDeBase<TXiOption>(*FBase);
    const uint32_t option = options.Creer(TypeOption{0, "Pâtisserie", "Traiteur", ""});
    FOption = TableDeBase<TXiRelationSpecialiteOption>(*FBase).Creer(
        TypeRelationSpecialiteOption{0, FCuisine, option});
    FHugo = Etablissement("LYCEE HUGO", "Besançon", "025", {"ANGLAIS", "ALLEMAND"});
    FZola = Etablissement("LYCEE ZOLA", "Dole", "039", {});
    TableDeBase<TXiRelationOrientationEtablissement>(*FBase).Creer(
        TypeRelationOrientationEtablissement{0, FGeneral, FHugo});
    TableDeBase<TXiRelationSpecialiteEtablissement>(*FBase).Creer(
        TypeRelationSpecialiteEtablissement{0, FVente, FHugo});
    TableDeBase<TXiRelationOptionEtablissement>(*FBase).Creer(
        TypeRelationOptionEtablissement{0, FOption, FZola});
  }

  uint32_t Etablissement(const std::string& ANom, const std::string& AVille,
                         const std::string& ADepartement, std::vector<std::string> ALangues) {
    const uint32_t departement =
        TableDeBase<TXiDepartement>(*FBase).Creer(TypeDepartement{0, ADepartement, ADepartement});
    const uint32_t ville =
        TableDeBase<TXiVille>(*FBase).Creer(TypeVille{0, AVille, departement, ""});
    auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
    TypeCoordonnees adresse = coordonnees.NouvelArticle();
    adresse.NumeroVille = ville;
    auto& etablissements = TableDeBase<TXiEtablissement>(*FBase);
    TypeEtablissement etablissement = etablissements.NouvelArticle();
    etablissement.Nom = ANom;
    etablissement.NumeroCoordonnees = coordonnees.Creer(adresse);
    const uint32_t numero = etablissements.Creer(etablissement);
    for (const std::string& langue : ALangues)
      TableDeBase<TXiRelationEtablissementLV1>(*FBase).Creer(TypeRelationEtablissementLV1{
          0, numero, TableDeBase<TXiLV1>(*FBase).Creer(TypeLV1{0, langue})});
    return numero;
  }

  // The reply's "ListeRessources", as text.
  std::string Liste(uint32_t ARessource, int AGenre) {
    return ListeNommee(std::to_string(ARessource), AGenre);
  }
  // The same for a choice named by the text of its "N", in the session of the test (which
  // enciphers its rows when ACryptage is given).
  std::string ListeNommee(const std::string& ARessource, int AGenre,
                          TRef<ICryptageXml> ACryptage = TRef<ICryptageXml>()) {
    const std::string eleve =
        ACryptage ? ACryptage->ChiffrerNumero(FEleve, "TXiEleve") : std::to_string(FEleve);
    auto session =
        FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_Orientation}, std::move(ACryptage));
    boost::json::object donnees =
        TRegistreWebEssai::SigneeWeb(O::Onglet_Orientation, {}, {{"N", eleve}, {"G", 4}});
    donnees["xml"] = "<PageListeOrientations><Ressource N=\"" + ARessource + "\" G=\"" +
                     std::to_string(AGenre) + "\"/></PageListeOrientations>";
    const auto appel = FRegistre.AppelWeb(*session, "PageListeOrientations", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const std::string texte =
        xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
    const size_t debut = texte.find("<ListeRessources");
    const size_t fin = texte.rfind("</PageListeOrientationsReponse>");
    return debut == std::string::npos || fin == std::string::npos
               ? std::string()
               : texte.substr(debut, fin - debut);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }
  std::string Etablissement(uint32_t ANumero, const std::string& ANom,
                            const std::string& ADepartement, const std::string& AVille,
                            const std::string& ALangues) const {
    return "<Ressource G=\"10\" N=\"" + N<TXiEtablissement>(ANumero) + "\" L=\"" + ANom +
           "\"><Departement T=\"3\">" + ADepartement + "</Departement><Ville T=\"3\">" + AVille +
           "</Ville>" +
           (ALangues.empty() ? "<LV1 T=\"3\"/>" : "<LV1 T=\"3\">" + ALangues + "</LV1>") +
           "</Ressource>";
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FEleve = 0, FNiveau = 0, FGeneral = 0, FCap = 0, FCuisine = 0, FVente = 0;
  uint32_t FOption = 0, FHugo = 0, FZola = 0;
};

TEST_F(RequeteHttpListeOrientationsTest, EachChoiceOpensTheNextOrTheEstablishmentsOfferingIt) {
  EXPECT_EQ(Liste(FNiveau, 6),
            "<ListeRessources G=\"7\" L=\"Orientations\"><Ressource G=\"7\" N=\"" +
                N<TXiOrientation>(FGeneral) + "\" L=\"2GT\"/><Ressource G=\"7\" N=\"" +
                N<TXiOrientation>(FCap) + "\" L=\"CAP\"/></ListeRessources>");
  EXPECT_EQ(Liste(FCap, 7), "<ListeRessources G=\"8\" L=\"Spécialités\"><Ressource G=\"8\" N=\"" +
                                N<TXiSpecialite>(FCuisine) +
                                "\" L=\"CUISINE\"/><Ressource G=\"8\" N=\"" +
                                N<TXiSpecialite>(FVente) + "\" L=\"VENTE\"/></ListeRessources>");
  EXPECT_EQ(Liste(FCuisine, 8), "<ListeRessources G=\"9\" L=\"Options\"><Ressource G=\"9\" N=\"" +
                                    N<TXiRelationSpecialiteOption>(FOption) +
                                    "\" L=\"Pâtisserie - Traiteur\"/></ListeRessources>");
  // Nothing more to choose: the establishments, with their department, town and languages.
  EXPECT_EQ(Liste(FGeneral, 7),
            "<ListeRessources G=\"10\" L=\"Établissements\">" +
                Etablissement(FHugo, "LYCEE HUGO", "025", "Besançon", "ANGLAIS - ALLEMAND") +
                "</ListeRessources>");
  EXPECT_EQ(Liste(FVente, 8),
            "<ListeRessources G=\"10\" L=\"Listes des établissements pour la spécialité "
            "choisie\">" +
                Etablissement(FHugo, "LYCEE HUGO", "025", "Besançon", "ANGLAIS - ALLEMAND") +
                "</ListeRessources>");
  EXPECT_EQ(Liste(FOption, 9),
            "<ListeRessources G=\"10\" L=\"Listes des établissements pour les options "
            "choisies\">" +
                Etablissement(FZola, "LYCEE ZOLA", "039", "Dole", "") + "</ListeRessources>");
}

// The text of the "N" of the first "Ressource" of a list.
std::string PremierN(const std::string& AListe) {
  const size_t debut = AListe.find("<Ressource ");
  const size_t n = debut == std::string::npos ? debut : AListe.find(" N=\"", debut);
  if (n == std::string::npos) return {};
  return AListe.substr(n + 4, AListe.find('"', n + 4) - n - 4);
}

// In a browser's session every row is enciphered, each table with its own key: each choice, named
// back as the previous list named it, opens the next one down to the establishments.
TEST_F(RequeteHttpListeOrientationsTest, AChoiceNamedAsItsListNamedItOpensTheNext) {
  const TRef<ICryptageXml> cryptage = Creer<TCryptageXml>(12, true);
  // The level as the levels' list names it: its identifier, enciphered for its table.
  auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
  const std::string niveau = cryptage->ChiffrerNumero(
      niveaux.AIdent() ? niveaux.IdentDeNumero(FNiveau) : FNiveau, niveaux.Classe().Nom);
  const std::string orientations = ListeNommee(niveau, 6, cryptage);
  ASSERT_NE(orientations.find("L=\"CAP\""), std::string::npos) << orientations;
  // The second orientation, CAP, has the specialities.
  const std::string cap = PremierN(orientations.substr(orientations.find("L=\"2GT\"")));
  ASSERT_FALSE(cap.empty());
  const std::string specialites = ListeNommee(cap, 7, cryptage);
  EXPECT_NE(specialites.find("L=\"Spécialités\""), std::string::npos) << specialites;
  const std::string options = ListeNommee(PremierN(specialites), 8, cryptage);
  EXPECT_NE(options.find("L=\"Pâtisserie - Traiteur\""), std::string::npos) << options;
  const std::string etablissements = ListeNommee(PremierN(options), 9, cryptage);
  EXPECT_NE(etablissements.find("L=\"LYCEE ZOLA\""), std::string::npos) << etablissements;
  // A text the cipher does not read names nothing.
  EXPECT_EQ(ListeNommee("ZZZZ", 7, cryptage), "");
}

TEST_F(RequeteHttpListeOrientationsTest, AMissingLevelGivesAnEmptyListAndOtherKindsNothing) {
  EXPECT_EQ(Liste(4040, 6), "<ListeRessources G=\"6\"/>");
  EXPECT_EQ(Liste(4040, 7), "");
  EXPECT_EQ(Liste(FNiveau, 4), "");
}

}  // namespace
}  // namespace calvane
