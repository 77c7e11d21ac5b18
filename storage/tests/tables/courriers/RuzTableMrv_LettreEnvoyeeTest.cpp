/*
 * Checks how sent letters and mail templates are stored: which product and version has each table,
 * the exact bytes of a row, and how a letter is converted in both directions. The conversion tests
 * build an image that pairs an in-memory base (Base) with its stored tables (Ruz), then call the
 * letter table's converters directly. A stored letter names other rows by Ident while the article
 * in memory uses table numbers, so the rows it refers to must be in the base before it is
 * converted.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/etablissements/TableCP_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/courriers/RuzTableMrv_LettreEnvoyee.h"
#include "storage/tables/courriers/RuzTableMrv_MailType.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageLettresEnvoyees(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("LETTREENVOYEE"), InstanciateurTableMrv("MAILTYPE")});
}

// A file (ident 31), a guardian (ident 51) and a tutor (ident 61).
struct TReferencesLettreEnvoyeeEssai {
  explicit TReferencesLettreEnvoyeeEssai(TBaseEtImage& AImage) {
    auto& fichiers = AImage.Base->Table<TXiFichierExterne>();
    // With the last Ident at 30, Creer gives the next file Ident 31 although the row passed in has
    // 0; the letters below refer to 31.
    fichiers.SetDernierIdent(30);
    Fichier = fichiers.Creer(TypeFichierExterne{0, 1, "L.pdf", 0, ""});
    auto& responsables = AImage.Base->Table<TXiResponsable>();
    TypeResponsable responsable = responsables.NouvelArticle();
    // Unlike the file's, this Ident is set by hand, and the qualified call selects the TCustomXi
    // form of Creer that takes a pointer to the row.
    responsable.Ident = 51;
    responsable.Nom = "Durand";
    Responsable = responsables.TCustomXi::Creer(&responsable);
    Maitres = &AImage.Base->Table<TXiMaitreDeStage>();
    TypeMaitreDeStage maitre = Maitres->NouvelArticle();
    maitre.Ident = 61;
    maitre.Nom = "Martin";
    Maitre = Maitres->TCustomXi::Creer(&maitre);
  }
  // The numbers returned by Creer, not Idents: converted letters are compared with these.
  uint32_t Fichier = 0;
  uint32_t Responsable = 0;
  // Points into the image's base, so the image must outlive this object.
  TXiMaitreDeStage* Maitres = nullptr;
  uint32_t Maitre = 0;
};

TEST(LettresEnvoyeesStockees, PremiereVersion) {
  struct Cas {
    uint8_t Produit;
    TypeVersion Version;
    bool LettreEnvoyee;
    bool MailType;
  };
  // Versions 19 and 20 sit on either side of a change: PQS_MORVEX gains both tables at 20, while
  // PQS_CALVANE already has letters at 19 and gains only mail templates.
  const Cas cas[] = {
      {PQS_MORVEX, {19, 0, 0, 0}, false, false}, {PQS_MORVEX, {20, 0, 0, 0}, true, true},
      {PQS_CALVANE, {19, 0, 0, 0}, true, false}, {PQS_CALVANE, {20, 0, 0, 0}, true, true},
      {PQS_ZAV, {5, 0, 0, 0}, true, false},
  };
  for (const Cas& c : cas) {
    TBaseEtImage image = ImageLettresEnvoyees(c.Version, c.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("LETTREENVOYEE") != nullptr, c.LettreEnvoyee)
        << int(c.Produit) << " " << int(c.Version.Numeros[0]);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("MAILTYPE") != nullptr, c.MailType)
        << int(c.Produit) << " " << int(c.Version.Numeros[0]);
  }
}

TEST(LettresEnvoyeesStockees, LigneOctetParOctet) {
  TypeRuzLettreEnvoyeeCP ruz;
  ruz.Ident = 3;
  ruz._GenreDestinataire = GI_Academie;
  ruz.NomDestinataire = "A";
  ruz.IdentDestinataire = 4;
  ruz._GenreCible = GI_Eleve;
  ruz.NomCible = "B";
  ruz.NomClasseCible = "C";
  ruz.IdentCible = 5;
  ruz._Categorie = 2;
  ruz.DateEnvoi = 2.0;
  ruz.IdentFichierExterne = 6;
  ruz.LibelleLettreType = "D";
  ruz.IdentLettreType = 7;
  ruz.ProduitEnvoyeur = PQS_CALVANE;
  ruz.IdentEntete = 8;
  ruz.Media = {MLE_Lettre, MLE_MailevaDelivre};
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzLettreEnvoyeeCP>().Ecrire(formateur, &ruz);
  // Fields follow one another without padding or names, so a field moved or resized shifts all
  // that comes after it. The date 2.0 is a little-endian double, hence seven zero bytes then 0x40.
  // The sending product takes one byte (3), and the media set is a bit mask: 0x09 is bits 0 and 3,
  // one for each of the two media.
  const Octets attendu = Entier(3) + Entier(8) + Chaine("A") + Entier(4) + Entier(2) + Chaine("B") +
                         Chaine("C") + Entier(5) + Entier(2) + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +
                         Entier(6) + Chaine("D") + Entier(7) + Octets{3} + Entier(8) + Octets{0x09};
  EXPECT_EQ(Contenu(flux), attendu);
}

TEST(LettresEnvoyeesStockees, CorrespondantsSelonLeurGenre) {
  TBaseEtImage image = ImageLettresEnvoyees({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesLettreEnvoyeeEssai references(image);
  // Without a real tutor number, the cases below expecting references.Maitre would pass on 0 and
  // prove nothing.
  ASSERT_NE(references.Maitre, 0u);
  ASSERT_EQ(references.Maitres->Donnees(references.Maitre).Ident, 61u);
  auto* table = dynamic_cast<TRuzLettreEnvoyee*>(image.Ruz->GetRuzDonneeParNom("LETTREENVOYEE"));
  ASSERT_NE(table, nullptr);
  struct Cas {
    TypeGenreIndividu Genre;
    uint32_t Ident;
    uint32_t NumeroAttendu;
    uint32_t IdentReecrit;
  };
  // Both company kinds, GI_PersonnelEntreprise and GI_MaitreDeStage, look up Ident 61 in the same
  // tutor table. The academy designates no table, so its Ident 99 gives number 0 without an error,
  // and a guardian with Ident 0 also gives 0 silently.
  const Cas cas[] = {
      {GI_Academie, 99, 0, 0},
      {GI_Responsable, 51, references.Responsable, 51},
      {GI_PersonnelEntreprise, 61, references.Maitre, 61},
      {GI_MaitreDeStage, 61, references.Maitre, 61},
      {GI_Responsable, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    TypeRuzLettreEnvoyeeCP ruz;
    ruz._GenreDestinataire = c.Genre;
    ruz.NomDestinataire = "Rectorat";
    ruz.IdentDestinataire = c.Ident;
    // Recipient and target get the same kind and Ident, so one expected number checks both
    // lookups.
    ruz._GenreCible = c.Genre;
    ruz.IdentCible = c.Ident;
    ruz.IdentFichierExterne = 31;
    TypeLettreEnvoyeeCP article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_FALSE(erreur) << essai::Messages(erreur);
    EXPECT_EQ(article.NomDestinataire, "Rectorat");
    EXPECT_EQ(article.NumeroDestinataire, c.NumeroAttendu) << int(c.Genre);
    EXPECT_EQ(article.NumeroCible, c.NumeroAttendu) << int(c.Genre);
    EXPECT_EQ(article.NumeroFichierExterne, references.Fichier);
    // Whatever number an academy row holds, no ident is written for it.
    if (c.Genre == GI_Academie) article.NumeroDestinataire = 5;
    TypeRuzLettreEnvoyeeCP reecrit;
    table->ConvertirVersRuz(article, reecrit, TRuzXiMrv::kModeLecture, 0, erreur);
    if (c.Genre == GI_Academie) {
      EXPECT_FALSE(erreur) << essai::Messages(erreur);
    }
    // Going back, the number must yield the Ident it came from: guardian 51 becomes its number,
    // then 51 again.
    EXPECT_EQ(reecrit.IdentDestinataire, c.IdentReecrit) << int(c.Genre);
    EXPECT_EQ(reecrit.IdentFichierExterne, 31u);
  }
}

TEST(LettresEnvoyeesStockees, ReferencesManquantes) {
  TBaseEtImage image = ImageLettresEnvoyees({24, 0, 0, 0}, PQS_CALVANE);
  TReferencesLettreEnvoyeeEssai references(image);
  auto* table = dynamic_cast<TRuzLettreEnvoyee*>(image.Ruz->GetRuzDonneeParNom("LETTREENVOYEE"));
  ASSERT_NE(table, nullptr);
  struct Cas {
    uint32_t IdentFichier;
    uint32_t IdentLettreType;
    bool Erreur;
  };
  // The file is required, so Ident 0 is an error there; the letter template is optional, so 0 is
  // accepted, but 77 matches no row and is reported. In the three cases the template number stays
  // 0 and the label is still copied, error or not.
  const Cas cas[] = {{31, 0, false}, {31, 77, true}, {0, 0, true}};
  for (const Cas& c : cas) {
    TypeRuzLettreEnvoyeeCP ruz;
    ruz._GenreDestinataire = GI_Academie;
    ruz._GenreCible = GI_Academie;
    ruz.IdentFichierExterne = c.IdentFichier;
    ruz.IdentLettreType = c.IdentLettreType;
    ruz.LibelleLettreType = "Convocation";
    TypeLettreEnvoyeeCP article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << c.IdentFichier << " " << c.IdentLettreType;
    EXPECT_EQ(article.LibelleLettreType, "Convocation");
    EXPECT_EQ(article.NumeroLettreType, 0u);
  }
}

TEST(MailsTypesStockes, LigneOctetParOctet) {
  TypeRuzMailTypeCP ruz;
  ruz.Ident = 2;
  ruz._Categorie = CMM_Divers;
  ruz.Libelle = "L";
  ruz.Objet = "O";
  ruz.Texte = "T";
  ruz.ProduitsUtilisateurs = {PQS_MORVEX, PQS_CALVANE};
  ruz._OptionsVisibilite = 3;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypeRuzMailTypeCP>().Ecrire(formateur, &ruz);
  // The product set is one byte with a bit per product: PQS_MORVEX is bit 1 and PQS_CALVANE bit 3,
  // so 2 + 8 gives 0x0A.
  const Octets attendu = Entier(2) + Entier(0) + Entier(4) + Chaine("L") + Chaine("O") +
                         Chaine("T") + Octets{0x0A} + Entier(3);
  EXPECT_EQ(Contenu(flux), attendu);
}

}  // namespace
}  // namespace calvane
