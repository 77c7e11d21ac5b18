#include "storage/tables/etablissements/RuzTableMrv_GenreEtablissement.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/etablissements/ServiceGenreEtablissement.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kRSGenreEtablissementCollege{"RuzTableMrv_GenreEtablissement_RS_College",
                                                        88651, "COLLEGE"};
constexpr TChaineRessource kRSGenreEtablissementLycee{"RuzTableMrv_GenreEtablissement_RS_Lycee",
                                                      88652, "LYCEE"};

}  // namespace

uint32_t TGestionnaireArticlesInitiauxGenreEtablissement::TrouverOuCreer(
    TypeOrigineCreationGenreEtablissement AOrigine, const std::string& ALibelle,
    bool ACreationInterdite) {
  TypeGenreEtablissement cle;
  cle.OrigineCreation = AOrigine;
  const uint32_t parOrigine = FTable.IndexOrigine()->ChercherNumero(cle);
  if (parOrigine != 0) return parOrigine;
  cle.Libelle = ALibelle;
  uint32_t numero = FTable.IndexLibelle()->ChercherNumero(cle);
  if (numero == 0 && !ACreationInterdite) {
    try {
      if (const TRef<IServiceGenreEtablissement> service =
              ServiceDeBase<IServiceGenreEtablissement>(FBase)) {
        service->Creer(ALibelle, numero);
        FJournal.push_back("Service " + std::to_string(numero));
        if (!FTable.ArticleExiste(numero)) numero = 0;
      } else {
        TypeGenreEtablissement genre = FTable.NouvelArticle();
        genre.Libelle = ALibelle;
        numero = FTable.Creer(genre);
        FJournal.push_back("Creer " + std::to_string(numero));
      }
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  if (numero != 0) {
    TypeGenreEtablissement genre = FTable.Donnees(numero);
    genre.OrigineCreation = AOrigine;
    FTable.Modifier(numero, genre);
  }
  return numero;
}

void TGestionnaireArticlesInitiauxGenreEtablissement::CreerArticlesPrealables(
    bool ACreationInterdite) {
  FTable.SetGenreVide(TrouverOuCreer(OCGE_Vide, "", ACreationInterdite));
}

void TGestionnaireArticlesInitiauxGenreEtablissement::CreerArticlesSysteme(
    bool ACreationInterdite) {
  TrouverOuCreer(OCGE_Pre_College, ChaineRessource(kRSGenreEtablissementCollege),
                 ACreationInterdite);
  TrouverOuCreer(OCGE_Pre_Lycee, ChaineRessource(kRSGenreEtablissementLycee), ACreationInterdite);
}

TRuzXi* InstancierTableStockee(const TXiGenreEtablissement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiGenreEtablissement>, TXiGenreEtablissement>(
          APremiereVersion, ANom);
  if (auto* genres = dynamic_cast<TXiGenreEtablissement*>(
          ARuzBase.BaseXi().GetTableFromType(TXiGenreEtablissement::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiGenreEtablissement::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxGenreEtablissement>(*genres, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_GenreEtablissement() {
  static constexpr TChaineRessource chaines[] = {kRSGenreEtablissementCollege,
                                                 kRSGenreEtablissementLycee};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
