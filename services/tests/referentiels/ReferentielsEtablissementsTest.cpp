// Kinds of establishment and provenances of pupils: a deleted kind's establishments take the
// empty kind while the supplied kinds stay; a provenance leaves its pupils and their mirror
// first, and an array stopping at a failure deletes none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Checks the services for kinds of establishment, provenances and first languages by deleting
// values that other rows still name. The constructor requests these services and the owners of the
// dependent rows, gives the list to the base, then makes sure that an empty kind and a supplied
// college kind exist. Tests create values through the services, attach rows written directly into
// the tables, and read the tables back after the deletion. The remaining cases cover refusals and
// an array deletion that must be undone.
class ReferentielsEtablissements : public essai::TServicesDecritsEssai {
 protected:
  ReferentielsEtablissements() {
    EnregistrerServicesReferentiels();
    FGenres = Service<TServiceGenreEtablissement>();
    FProvenances = Service<TServiceProvenance>();
    FLV1 = Service<TServiceLV1>();
    FLiensLV1 = Service<TServiceRelationEtablissementLV1>();
    Service<TServiceEtablissement>();
    Service<TServiceEleve>();
    Service<TServiceEleveGEPDirect>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    auto& genres = FEssai.Table<TXiGenreEtablissement>();
    // Created only when the table does not already know an empty kind, so an existing one is kept.
    // Its number is recorded with SetGenreVide because GenreVide is what the tests read back.
    if (genres.GenreVide() == 0) genres.SetGenreVide(Genre("", OCGE_Vide));
    // Looks for a college kind already in the table; FCollege stays 0 when there is none, and the
    // next line then creates it. If several matched, the last one listed would be kept.
    for (uint32_t genre : genres.ListeNumeros())
      if (genres.Donnees(genre).OrigineCreation == OCGE_Pre_College) FCollege = genre;
    if (FCollege == 0) FCollege = Genre("COLLEGE", OCGE_Pre_College);
  }
  // Detaches the list from the base while FListe still exists, since inherited members are
  // destroyed after this body.
  ~ReferentielsEtablissements() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // Writes past the service so that the origin can be chosen. A kind made with the service's Creer
  // gets OCGE_Utilisateur and could not stand for a supplied one.
  uint32_t Genre(const std::string& ALibelle, TypeOrigineCreationGenreEtablissement AOrigine) {
    TypeGenreEtablissement genre = FEssai.Table<TXiGenreEtablissement>().NouvelArticle();
    genre.Libelle = ALibelle;
    genre.OrigineCreation = AOrigine;
    return essai::CreerSansControle(FEssai.Table<TXiGenreEtablissement>(), genre);
  }
  uint32_t Etablissement(const std::string& ANom, uint32_t AGenre) {
    TypeEtablissement etablissement = FEssai.Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = ANom;
    etablissement.NumeroGenreEtablissement = AGenre;
    return essai::CreerSansControle(FEssai.Table<TXiEtablissement>(), etablissement);
  }
  uint32_t GenreDe(uint32_t AEtablissement) {
    return FEssai.Table<TXiEtablissement>().Donnees(AEtablissement).NumeroGenreEtablissement;
  }

  TRef<TServiceGenreEtablissement> FGenres;
  TRef<TServiceProvenance> FProvenances;
  TRef<TServiceLV1> FLV1;
  TRef<TServiceRelationEtablissementLV1> FLiensLV1;
  uint32_t FCollege = 0;
};

TEST_F(ReferentielsEtablissements, ADeletedKindLeavesItsEstablishmentsOnTheEmptyKind) {
  uint32_t genre = 0;
  FGenres->Creer("Maison familiale", genre);
  EXPECT_EQ(FEssai.Table<TXiGenreEtablissement>().Donnees(genre).OrigineCreation, OCGE_Utilisateur);
  FGenres->ModifierLibelle(genre, "MFR");
  // Three establishments share the kind, so moving only the first would be caught by the loop
  // below.
  const std::vector<uint32_t> etablissements = {
      Etablissement("MFR A", genre), Etablissement("MFR B", genre), Etablissement("MFR C", genre)};
  const uint32_t college = Etablissement("Collège Jean Moulin", FCollege);
  FGenres->Supprimer(genre);
  EXPECT_FALSE(FEssai.Table<TXiGenreEtablissement>().ArticleExiste(genre));
  // The establishments move to the number of the empty kind, which is a row of its own, and not to
  // 0 as pupils do when they lose a provenance.
  const uint32_t vide = FEssai.Table<TXiGenreEtablissement>().GenreVide();
  for (uint32_t etablissement : etablissements) EXPECT_EQ(GenreDe(etablissement), vide);
  EXPECT_EQ(GenreDe(college), FCollege);
}

TEST_F(ReferentielsEtablissements, TheSuppliedAndEmptyKindsAreRefused) {
  const uint32_t vide = FEssai.Table<TXiGenreEtablissement>().GenreVide();
  for (const uint32_t genre : {FCollege, vide}) {
    // Kept as a copy, so the comparison after the two refused calls does not read the same storage
    // twice.
    const std::string libelle = FEssai.Table<TXiGenreEtablissement>().Donnees(genre).Libelle;
    // Wrapping both calls as functions lets one try block check them alike, for the college kind
    // and then for the empty one.
    for (const auto& appel :
         std::vector<std::function<void()>>{[&] { FGenres->ModifierLibelle(genre, "AUTRE"); },
                                            [&] { FGenres->Supprimer(genre); }}) {
      try {
        appel();
        ADD_FAILURE() << "kind " << genre << " is supplied";
      } catch (EResultat& e) {
        // The refusal is recognised by the type of the result it carries, not by its text; another
        // error would give a null pointer and fail here.
        EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(e.GetResultat().get()), nullptr);
      }
    }
    EXPECT_EQ(FEssai.Table<TXiGenreEtablissement>().Donnees(genre).Libelle, libelle);
  }
}

TEST_F(ReferentielsEtablissements, AProvenanceLeavesItsPupilsAndTheirMirrorFirst) {
  uint32_t provenance = 0;
  FProvenances->Creer("Collège du secteur", provenance);
  const uint32_t eleve = FEssai.NouvelEleve("Martin");
  TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroProvenance = provenance;
  FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
  // The mirror is a separate row with its own provenance number. Changing the pupil is not enough,
  // so both tables are checked after the deletion.
  TypeEleveGEP miroir = FEssai.Table<TXiEleveGEP>().NouvelArticle();
  miroir.Nom = "Martin";
  miroir.NumeroProvenance = provenance;
  const uint32_t gep = essai::CreerSansControle(FEssai.Table<TXiEleveGEP>(), miroir);
  FProvenances->Supprimer(provenance);
  EXPECT_FALSE(FEssai.Table<TXiProvenance>().ArticleExiste(provenance));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroProvenance, 0u);
  EXPECT_EQ(FEssai.Table<TXiEleveGEP>().Donnees(gep).NumeroProvenance, 0u);
}

TEST_F(ReferentielsEtablissements, ProvenancesStoppingAtAMissingOneDeleteNone) {
  uint32_t premiere = 0;
  FProvenances->Creer("Lycée A", premiere);
  uint32_t manquante = 0;
  FProvenances->Creer("Lycée B", manquante);
  // Creating a row and deleting it yields a number that was valid once and no longer names
  // anything.
  FProvenances->Supprimer(manquante);
  const uint32_t eleve = FEssai.NouvelEleve("Martin");
  TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroProvenance = premiere;
  FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
  EXPECT_NE(Message([&] {
              // The valid number comes first on purpose: its deletion and the pupil's change come
              // before the failure at the second number, so there is work to undo.
              FProvenances->SupprimerTableau({premiere, manquante}, OOT_AnnulerSiErreur);
            }),
            "");
  EXPECT_TRUE(FEssai.Table<TXiProvenance>().ArticleExiste(premiere));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroProvenance, premiere)
      << "the pupil's change is undone too";
}

TEST_F(ReferentielsEtablissements, ADeletedLanguageLeavesTheEstablishmentsOfferingIt) {
  uint32_t anglais = 0;
  FLV1->Creer("Anglais", anglais);
  uint32_t allemand = 0;
  FLV1->Creer("Allemand", allemand);
  const uint32_t lycee = Etablissement("Lycée A", FCollege);
  const uint32_t college = Etablissement("Collège B", FCollege);
  uint32_t lien = 0;
  // The variable lien is overwritten by each call and its value is not checked; the links are
  // later found by language and by establishment.
  FLiensLV1->Creer(lycee, anglais, lien);
  FLiensLV1->Creer(college, anglais, lien);
  uint32_t reste = 0;
  FLiensLV1->Creer(college, allemand, reste);
  // The establishment is tested first.
  try {
    // Both numbers are missing, so the number carried by the exception tells which one was tested
    // first: it must be college + 100.
    FLiensLV1->Creer(college + 100, anglais + 100, lien);
    ADD_FAILURE() << "a missing establishment is refused";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.FNumero, college + 100);
  }
  FLV1->Supprimer(anglais);
  EXPECT_FALSE(FEssai.Table<TXiLV1>().ArticleExiste(anglais));
  EXPECT_EQ(FEssai.Table<TXiRelationEtablissementLV1>().NumerosDeLV1(anglais).size(), 0u);
  // This establishment offered both languages. Only its German link remains, so links are removed
  // by language and not by establishment.
  EXPECT_EQ(FEssai.Table<TXiRelationEtablissementLV1>().LV1DEtablissement(college),
            std::vector<uint32_t>{allemand});
  EXPECT_EQ(Message([&] { FLV1->Supprimer(anglais); }), "Article inexistant");
}

}  // namespace
}  // namespace calvane
