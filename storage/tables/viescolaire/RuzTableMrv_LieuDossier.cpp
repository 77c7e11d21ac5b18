/*
 * Converts places between stored row and article, and fills a table that was empty with example
 * places. Creating the stored table also registers the manager of initial articles with the base,
 * which gives that manager the in-memory table to work on. The manager walks one ordered list of
 * names, whose rank yields both the origin and the kind of the place.
 */
#include "storage/tables/viescolaire/RuzTableMrv_LieuDossier.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// In the order of the origins, from OCLD_Expl_VieScolaire_Etablissement.
constexpr TChaineRessource kNomsLieuxDossier[] = {
    {"RuzTableMrv_LieuDossier_SEtablissement", 90060, "L'établissement"},
    {"RuzTableMrv_LieuDossier_SCoursRecreation", 90061, "Cours de récréation"},
    {"RuzTableMrv_LieuDossier_SSalleClasse", 90062, "Salle de classe"},
    {"RuzTableMrv_LieuDossier_SGymnase", 90063, "Gymnase"},
    {"RuzTableMrv_LieuDossier_SSalleRetenue", 90064, "Salle de retenue"},
    {"RuzTableMrv_LieuDossier_SMaison", 90065, "Maison"},
    {"RuzTableMrv_LieuDossier_SAuCollege", 90066, "Au collège"},
    {"RuzTableMrv_LieuDossier_SAuLycee", 90067, "Au lycée"},
    {"RuzTableMrv_LieuDossier_SEnEntreprise", 90068, "En entreprise"},
};

// Ranks 0 to 5, from the establishment to the home, are school-life places; ranks 6 to 8 are
// internship places. A name inserted before rank 6 moves this limit and shifts the origins after
// it.
constexpr size_t kNombreLieuxVieScolaire = 6;

}  // namespace

void TRuzLieuDossier::RuzVersArticle(const TypeRuzLieuDossier& ARuz, TypeLieuDossier& AArticle,
                                     uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // Keeps the low byte only: a stored 0x0102 is read as 2.
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationLieuDossier>(ARuz.OrigineCreation & 0xFF);
  AArticle.GenreLieu = static_cast<TypeGenreLieuDossier>(ARuz.GenreLieu & 0xFF);
  AArticle.Nom = ARuz.Nom;
}

void TRuzLieuDossier::ArticleVersRuz(const TypeLieuDossier& AArticle, TypeRuzLieuDossier& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  // Widens the enum to the four-byte field.
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.GenreLieu = AArticle.GenreLieu;
  ARuz.Nom = AArticle.Nom;
}

void TGestionnaireArticlesInitiauxLieuDossier::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // The count is the one from before initialisation: a table that already had a row gets no
  // examples, even if some are missing.
  if (ANombreArticlesAvant != 0) return;
  for (size_t rang = 0; rang < std::size(kNomsLieuxDossier); ++rang) {
    // Origins start at 1 for rank 0, so rank 8, "En entreprise", gets origin 9.
    const auto origine = static_cast<TypeOrigineCreationLieuDossier>(rang + 1);
    // A place that already carries this origin is left as it is, even if renamed.
    if (FTable.LieuDOrigine(origine) != 0) continue;
    const TypeGenreLieuDossier genre = rang < kNombreLieuxVieScolaire ? LD_VieScolaire : LD_Stage;
    const std::string nom = ChaineRessource(kNomsLieuxDossier[rang]);
    try {
      const uint32_t numero = FTable.LieuDeGenreEtNom(genre, nom);
      // Number 0 means that no place matched. An adopted place starts from its current data, so
      // fields not set below keep their values.
      TypeLieuDossier lieu = numero ? FTable.Donnees(numero) : FTable.NouvelArticle();
      lieu.Nom = nom;
      lieu.GenreLieu = genre;
      lieu.OrigineCreation = origine;
      if (numero) {
        FTable.Modifier(numero, lieu);
        FJournal.push_back("Modifier " + std::to_string(numero));
      } else {
        // The creation runs before the line is added, so a creation that throws leaves no trace in
        // the journal.
        FJournal.push_back("Creer " + std::to_string(FTable.Creer(lieu)));
      }
    } catch (const std::exception&) {
      // One place that cannot be written does not stop the others.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiLieuDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiLieuDossier;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzLieuDossier, X>(APremiereVersion, ANom);
  // The manager holds a reference to the table, so it is registered only when the base returns one
  // of the expected type.
  if (auto* lieux = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxLieuDossier>(*lieux));
  return table;
}

void EnregistrerRuzTableMrv_LieuDossier() {
  DeclarerChainesRessources(kNomsLieuxDossier);
}

}  // namespace calvane
