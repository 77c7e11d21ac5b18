#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// Every stored table any base may get: the current reader (a base of the
// current version) and the old readers (a base of a very old version), for
// each product that selects tables.
std::vector<TRuzXiMrv*> TablesDe(essai::TBaseEtImage& AImage) {
  std::vector<TRuzXiMrv*> tables;
  for (TRuzXi* table : AImage.Ruz->GetTables())
    if (auto* mrv = dynamic_cast<TRuzXiMrv*>(table)) tables.push_back(mrv);
  return tables;
}

// Fixed fields numbered byte after byte (a Boolean is 1), counted fields empty.
Octets LigneSynthetique(const TSerialiseurArticle& ASerialiseur) {
  Octets octets;
  uint8_t valeur = 1;
  for (const TChampStocke& champ : ASerialiseur.Disposition()) {
    if (champ.Largeur < 0) {
      octets = octets + Entier(0);
      continue;
    }
    for (int32_t i = 0; i < champ.Largeur; ++i, ++valeur)
      octets.push_back(champ.Booleen ? uint8_t{1} : valeur);
  }
  return octets;
}

// The versions at which some table changes its reader, newest first.
const TypeVersion kVersionsLecteurs[] = {{24, 0, 5, 0}, {24, 0, 0, 0}, {23, 0, 0, 0}, {22, 0, 1, 1},
                                         {22, 0, 0, 0}, {21, 0, 0, 0}, {20, 0, 0, 0}};

TEST(RegistreTablesMrv, DispositionsConformesAuFichierRevu) {
  std::ostringstream disposition;
  std::set<std::string> vus;
  for (const TypeVersion& version : kVersionsLecteurs) {
    essai::TBaseEtImage image(version, PQS_CALVANE, InstanciateursTablesMrv());
    for (TRuzXiMrv* table : TablesDe(image))
      if (vus.insert(std::string(table->Classe().Nom)).second)
        for (const TChampStocke& champ : table->SerialiseurRuz().Disposition())
          disposition << table->TCustomRuzDonnee::GetNom() << ' ' << table->Classe().Nom << ' '
                      << champ.Chemin << ' ' << champ.Largeur << '\n';
  }
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/dispositions_tables.txt");
  ASSERT_TRUE(fichier);
  std::stringstream attendu;
  attendu << fichier.rdbuf();
  EXPECT_EQ(disposition.str(), attendu.str());
  // What was found, to be reviewed and copied over the file after a change.
  if (disposition.str() != attendu.str())
    std::ofstream("dispositions_tables.txt.lu") << disposition.str();
}

// Each registered reader reads a row its record describes, and the current
// one writes back the same bytes.
const char* const kTablesDesSeulesAnciennesBases[] = {"ABSENCEFORMATGEP", "SEQUENCEABSENCE",
                                                      "SEQUENCEGRILLE"};

TEST(RegistreTablesMrv, ChaqueLecteurLitUneLigneDeSonEnregistrement) {
  for (const TypeVersion& version : kVersionsLecteurs) {
    for (uint8_t produit : {PQS_ZAV, PQS_CALVANE}) {
      essai::TBaseEtImage image(version, produit, InstanciateursTablesMrv());
      const auto tables = TablesDe(image);
      // Every table exists in a base of this product's current version, but
      // those that only older bases hold.
      if (produit == PQS_CALVANE && version == kVersionsLecteurs[0]) {
        ASSERT_EQ(tables.size(),
                  InstanciateursTablesMrv().size() - std::size(kTablesDesSeulesAnciennesBases));
        for (const char* nom : kTablesDesSeulesAnciennesBases)
          EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(nom), nullptr) << nom;
      }
      for (TRuzXiMrv* table : tables) {
        const Octets ligne = LigneSynthetique(table->SerialiseurRuz());
        TMemoryStream flux;
        flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
        flux.SetPosition(0);
        TBinaryFormatter formateur(flux);
        std::vector<uint8_t> memoire(64 * 1024);
        // The record's memory: a scratch buffer (larger than any record) is enough
        // for fixed fields only.
        if (table->SerialiseurRuz().LargeurFixe() < 0) continue;
        table->SerialiseurRuz().Lire(formateur, memoire.data());
        EXPECT_EQ(flux.Restant(), 0) << table->Classe().Nom;
        TMemoryStream sortie;
        TBinaryFormatter ecriture(sortie);
        table->SerialiseurRuz().Ecrire(ecriture, memoire.data());
        EXPECT_EQ(Contenu(sortie), ligne) << table->Classe().Nom;
      }
    }
  }
}

// Below a table's first version there is no stored table; the in-memory
// table still numbers rows.
TEST(RegistreTablesMrv, ProduitsEtSeuils) {
  for (uint8_t produit : {PQS_NONASSIGNE, PQS_MORVEX, PQS_ZAV, PQS_CALVANE, PQS_OV}) {
    essai::TBaseEtImage image({19, 0, 0, 0}, produit, InstanciateursTablesMrv());
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("COURS") != nullptr, produit != PQS_MORVEX)
        << int(produit);
  }
}

// The DATA blocks of an image follow the registrations: every stored table is
// registered once, by its rank, in the order the bases were written in before
// the tables held their ranks.
TEST(RegistreTablesMrv, EnregistrementsDansLOrdreDeChargement) {
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/ordre_chargement_tables.txt");
  ASSERT_TRUE(fichier);
  std::vector<std::string> attendus, enregistres;
  for (std::string ligne; std::getline(fichier, ligne);) attendus.push_back(ligne);
  for (const TInstanciateurTable& instanciateur : InstanciateursTablesMrv())
    enregistres.emplace_back(instanciateur.Nom);
  EXPECT_EQ(enregistres, attendus);
  const auto& parRang = InstanciateursTablesMrvParRang();
  ASSERT_EQ(parRang.size(), enregistres.size());
  for (std::size_t i = 1; i < parRang.size(); ++i)
    EXPECT_LT(parRang[i - 1].Rang, parRang[i].Rang)
        << parRang[i - 1].Instanciateur.Nom << " " << parRang[i].Instanciateur.Nom;
}

}  // namespace
}  // namespace calvane
