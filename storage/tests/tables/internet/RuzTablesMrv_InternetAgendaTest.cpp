/*
 * Checks how the stored agenda and meal tables are picked by product and version, and how their
 * rows become rows of the in-memory base. The tests build a base with its stored image through
 * ImageAgenda, fetch a stored table by name, then hand ConvertirDepuisRuz a row filled in code;
 * two checks serialise a row instead and compare the bytes. Stored rows refer to others by ident
 * while the base refers to them by row number, so the referenced rows must be created before the
 * conversion.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/internet/RuzTablesMrv_InternetAgenda.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Version and product decide which stored classes the image ends up with, so a test changes reader
// just by changing these two arguments. The inspector and guardian tables are not listed here, yet
// Base->Table still gives access to them.
TBaseEtImage ImageAgenda(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("INTERNETEVENEMENT"),
       InstanciateurTableMrv("INTERNETRELATIONEVENEMENTPUBLIC"),
       InstanciateurTableMrv("INTERNETALIMENT"), InstanciateurTableMrv("INTERNETREPAS"),
       InstanciateurTableMrv("INTERNETRELATIONREPASALIMENT")});
}

// An inspector (ident 21) and a guardian (ident 31).
struct TReferencesAgendaEssai {
  explicit TReferencesAgendaEssai(TBaseEtImage& AImage) {
    auto& inspecteurs = AImage.Base->Table<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
    inspecteur.Ident = 21;
    inspecteur.Nom = "Leroy";
    // The call qualified with TCustomXi keeps the ident set above, which the stored rows rely on
    // when they name 21. The unqualified Creer used on other tables in these tests allots the next
    // ident itself.
    Inspecteur = inspecteurs.TCustomXi::Creer(&inspecteur);
    auto& responsables = AImage.Base->Table<TXiResponsable>();
    TypeResponsable responsable = responsables.NouvelArticle();
    responsable.Ident = 31;
    responsable.Nom = "Durand";
    Responsable = responsables.TCustomXi::Creer(&responsable);
  }
  // Row numbers returned by the creation, not idents: a conversion that reads ident 21 must yield
  // this number.
  uint32_t Inspecteur = 0;
  uint32_t Responsable = 0;
};

TEST(AgendaInternetStocke, LecteurSelonLaVersion) {
  struct Cas {
    TypeVersion Version;
    const TClasse* Classe;
  };
  // The cases sit on both sides of the layout changes: 20.0 takes the oldest reader, 21.0 and
  // 23.0.9 share the middle one, and 24.0 is the first to take the current one.
  const Cas cas[] = {
      {{20, 0, 0, 0}, &TRuzInternetEvenementAvant21_0_0::ClasseStatique()},
      {{21, 0, 0, 0}, &TRuzInternetEvenementAvant24_0_0::ClasseStatique()},
      {{23, 0, 9, 0}, &TRuzInternetEvenementAvant24_0_0::ClasseStatique()},
      {{24, 0, 0, 0}, &TRuzInternetEvenement::ClasseStatique()},
  };
  for (const Cas& c : cas) {
    TBaseEtImage image = ImageAgenda(c.Version, PQS_CALVANE);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("INTERNETEVENEMENT");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(&table->Classe(), c.Classe) << int(c.Version.Numeros[0]);
  }
  // For this product the table starts at 16.0, and below that the lookup by name gives null. The
  // image is a temporary destroyed at the end of the statement, so its pointer may be compared
  // with null here but not kept.
  EXPECT_EQ(ImageAgenda({15, 0, 0, 0}, PQS_ZAV).Ruz->GetRuzDonneeParNom("INTERNETEVENEMENT"),
            nullptr);
  EXPECT_NE(ImageAgenda({16, 0, 0, 0}, PQS_ZAV).Ruz->GetRuzDonneeParNom("INTERNETEVENEMENT"),
            nullptr);
}

TEST(AgendaInternetStocke, LigneOctetParOctet) {
  TypeRuzInternetEvenement ruz;
  ruz.Ident = 1;
  ruz.Titre = "T";
  // As a little-endian double, 2.0 is seven zero bytes followed by 0x40, which makes the field
  // easy to spot in the expected row.
  ruz.DateDeDebut = 2.0;
  ruz.SansHoraire = true;
  ruz.Couleur = -1;
  ruz.Commentaire = "C";
  ruz.Publie = true;
  ruz.Genre = GIE_Rencontre;
  ruz.IdentZAVSession = 5;
  ruz.ListePublics = {InternetPublic_Classe};
  ruz.GenreIndividu = GIA_Inspecteur;
  ruz.IdentIndividu = 21;
  ruz.Verrouille = true;
  ruz.IdentRessourceAgenda = 7;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzInternetEvenement>().Ecrire(formateur, &ruz);
  // Stands for the 8-byte fields that follow the start date and are left unset above; three of
  // them are expected.
  const Octets zero8 = {0, 0, 0, 0, 0, 0, 0, 0};
  // The order is that of the stored layout, not of the assignments above. After the text "C" come
  // the published flag and the kind (1, 2), the session ident 5, one byte for the whole set of
  // publics (0x01), the author kind, its ident 21, the lock and the resource ident 7.
  const Octets attendu = Entier(1) + Chaine("T") + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} + zero8 +
                         zero8 + zero8 + Octets{1} + Entier(-1) + Chaine("C") + Octets{1, 2} +
                         Entier(5) + Octets{0x01, 1} + Entier(21) + Octets{1} + Entier(7);
  EXPECT_EQ(Contenu(flux), attendu);
}

TEST(AgendaInternetStocke, AuteurEtRessourceDUnEvenement) {
  TBaseEtImage image = ImageAgenda({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesAgendaEssai references(image);
  auto* table =
      dynamic_cast<TRuzInternetEvenement*>(image.Ruz->GetRuzDonneeParNom("INTERNETEVENEMENT"));
  ASSERT_NE(table, nullptr);
  struct Cas {
    TypeGenreIndividuAuteur Auteur;
    uint8_t Genre;
    uint32_t NumeroIndividu;
    const char* Erreur;  // null: none
  };
  // Every case carries author ident 21 and resource ident 9. The administrative author ignores the
  // 21 and gets number 0 without error, whereas the historical teacher reports a missing person.
  // Resource 9 exists nowhere, but it is reported only for kind 3, not for GIE_Autres.
  const Cas cas[] = {
      {GIA_Inspecteur, GIE_Autres, references.Inspecteur, nullptr},
      {GIA_Administratif, GIE_Autres, 0, nullptr},
      {GIA_ProfesseurHistorique, GIE_Autres, 0, "Individu inexistant"},
      {GIA_Administratif, 3, 0, "Ressource Agenda inexistante"},
  };
  for (const Cas& c : cas) {
    TypeRuzInternetEvenement ruz;
    ruz.GenreIndividu = c.Auteur;
    ruz.IdentIndividu = 21;
    ruz.Genre = static_cast<TypeGenreInternetEvenement>(c.Genre);
    ruz.IdentRessourceAgenda = 9;
    TypeInternetEvenement article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(article.NumeroIndividu, c.NumeroIndividu) << int(c.Auteur);
    EXPECT_EQ(article.NumeroRessourceAgenda, 0u);
    if (c.Erreur) {
      EXPECT_NE(essai::Messages(erreur).find(c.Erreur), std::string::npos)
          << essai::Messages(erreur);
    } else {
      EXPECT_FALSE(erreur) << essai::Messages(erreur);
    }
  }
}

TEST(AgendaInternetStocke, UnEvenementAvant21NAPasDAuteur) {
  TBaseEtImage image = ImageAgenda({20, 0, 0, 0}, PQS_CALVANE);
  auto* table = dynamic_cast<TRuzInternetEvenementAvant21_0_0*>(
      image.Ruz->GetRuzDonneeParNom("INTERNETEVENEMENT"));
  ASSERT_NE(table, nullptr);
  TypeRuzInternetEvenementAvant21_0_0 ruz;
  ruz.Titre = "Kermesse";
  ruz.Genre = GIE_ConseilDeClasse;
  TypeInternetEvenement article;
  // These values are set beforehand to prove that the conversion overwrites fields the old layout
  // lacks; with a default row, fields left untouched could pass unnoticed.
  article.GenreIndividu = GIA_Professeur;
  article.NumeroIndividu = 4;
  article.Verrouille = true;
  article.NumeroRessourceAgenda = 4;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(article.Titre, "Kermesse");
  EXPECT_EQ(article.GenreIndividu, GIA_Administratif);
  EXPECT_EQ(article.NumeroIndividu, 0u);
  EXPECT_FALSE(article.Verrouille);
  EXPECT_EQ(article.NumeroRessourceAgenda, 0u);
}

TEST(AgendaInternetStocke, PublicsDUnEvenement) {
  TBaseEtImage image = ImageAgenda({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesAgendaEssai references(image);
  auto& evenements = image.Base->Table<TXiInternetEvenement>();
  // The next ident allotted is then 41, the one the stored relation names below.
  evenements.SetDernierIdent(40);
  const uint32_t evenement = evenements.Creer(evenements.NouvelArticle());
  auto* table = dynamic_cast<TRuzInternetRelationEvenementPublic*>(
      image.Ruz->GetRuzDonneeParNom("INTERNETRELATIONEVENEMENTPUBLIC"));
  ASSERT_NE(table, nullptr);
  struct Cas {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t NumeroAttendu;
  };
  // Only the inspector resolves to a number. Ident 31 belongs to an existing guardian, yet the
  // parent kind gives 0, as do the pupil kind and the unknown kind 9. None of them reports an
  // error, unlike a missing author of an event.
  const Cas cas[] = {
      {InternetPublic_Inspecteur, 21, references.Inspecteur},
      {InternetPublic_Parent, 31, 0},
      {InternetPublic_Eleve, 31, 0},
      {9, 31, 0},
  };
  for (const Cas& c : cas) {
    TypeRuzInternetRelationEvenementPublic ruz;
    ruz.IdentInternetEvenement = 41;
    ruz.GenrePublic = static_cast<TypeGenreInternetPublic>(c.Genre);
    ruz.IdentPublic = c.Ident;
    TypeInternetRelationEvenementPublic article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_FALSE(erreur) << int(c.Genre) << essai::Messages(erreur);
    EXPECT_EQ(article.NumeroPublic, c.NumeroAttendu) << int(c.Genre);
    EXPECT_EQ(article.NumeroInternetEvenement, evenement);
  }
}

TEST(AgendaInternetStocke, PlatsDUnRepas) {
  TBaseEtImage image = ImageAgenda({24, 0, 0, 0}, PQS_CALVANE);
  auto& repas = image.Base->Table<TXiInternetRepas>();
  repas.SetDernierIdent(10);
  // The leading 0 is the ident, replaced on creation by 11, the one after the last ident set
  // above. The dish gets 21 in the same way.
  const uint32_t midi = repas.Creer(TypeInternetRepas{0, 45000.0, "Midi", true});
  auto& aliments = image.Base->Table<TXiInternetAliment>();
  aliments.SetDernierIdent(20);
  const uint32_t gratin = aliments.Creer(TypeInternetAliment{0, "Gratin", PlatPrincipal});
  auto* table = dynamic_cast<TRuzInternetRelationRepasAliment*>(
      image.Ruz->GetRuzDonneeParNom("INTERNETRELATIONREPASALIMENT"));
  ASSERT_NE(table, nullptr);
  TypeRuzInternetRelationRepasAliment ruz{3, 11, 21};
  TypeInternetRelationRepasAliment article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.NumeroInternetRepas, midi);
  EXPECT_EQ(article.NumeroInternetAliment, gratin);
  // The first conversion left the error null, so reusing the variable still shows that the second
  // call raised it.
  ruz.IdentInternetAliment = 0;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(erreur) << "the dish is mandatory";

  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // The kind of dish takes a single byte, 5 for Fromage.
  const TypeRuzInternetAliment plat{4, "Brie", Fromage};
  TSerialiseurArticle::De<TypeRuzInternetAliment>().Ecrire(formateur, &plat);
  EXPECT_EQ(Contenu(flux), Entier(4) + Chaine("Brie") + Octets{5});
}

}  // namespace
}  // namespace calvane
