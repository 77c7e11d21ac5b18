/*
 * Queries the table of file subjects through two indexes, one by category and label, the other by
 * origin and limited to rows made by the software. Index lookups fill a blank key row and search
 * on its leading columns, so the key fields set must match the column count passed. Readers by
 * number test that the row exists and fall back to a neutral value, whereas the check on changing
 * a row raises.
 */
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSMotifNonEncoreConnuObjetDossier{
    "TableMrv_ObjetDossier_SMotifNonEncoreConnu", 87000, "Motif non encore connu"};

// Tests three separate values, not a range: origins 1, 20 and 21 are locked, while the examples 2
// to 19 and 22 stay editable.
bool EstObjetDossierPredefini(TypeOrigineCreationObjetDossier AOrigine) {
  return AOrigine == OCOD_Pre_Stage_EnvoieCourrier ||
         AOrigine == OCOD_Pre_Absenteisme_SignalementALaFamille ||
         AOrigine == OCOD_Pre_Absenteisme_SignalementAcademique;
}

}  // namespace

TXiObjetDossier::TXiObjetDossier() {
  FIndexCategorieLibelle = CreerIndex(true, {"GenreCategorieDossier", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiObjetDossier::PredicatOrigine);
}

// Wider than EstObjetDossierPredefini: origins 1 to 22 are indexed, examples included. Origin 0
// stays out because several user rows may share it, which a unique entry could not hold.
int32_t TXiObjetDossier::PredicatOrigine(const TypeObjetDossier& AObjet) const {
  return AObjet.OrigineCreation >= OCOD_Pre_Stage_EnvoieCourrier &&
                 AObjet.OrigineCreation <= OCOD_Expl_AbsencesNonJustifieesMultiples
             ? modeUnique
             : modeNonIndexe;
}

void TXiObjetDossier::InitialiserNouvelArticle(TypeObjetDossier& AArticle) const {
  AArticle = TypeObjetDossier{};
  // The blank row carries colour 0, so without this line a new subject would start black instead
  // of white.
  AArticle.Couleur = kCouleurObjetDossierParDefaut;
}

bool TXiObjetDossier::ArticleModifiable(uint32_t ANumero) {
  VerifierArticleExiste(ANumero, false);
  return !EstObjetDossierPredefini(Donnees(ANumero).OrigineCreation);
}

bool TXiObjetDossier::ArticleSupprimable(uint32_t ANumero) {
  return ArticleModifiable(ANumero);
}

uint32_t TXiObjetDossier::ObjetDOrigine(TypeOrigineCreationObjetDossier AOrigine) {
  // User rows are not in FIndexOrigine, so there is nothing to search for.
  if (AOrigine == OCOD_Utilisateur) return 0;
  TypeObjetDossier cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiObjetDossier::ObjetDeCategorieEtLibelle(TypeGenreCategorieDossier ACategorie,
                                                    const std::string& ALibelle) {
  TypeObjetDossier cle;
  cle.GenreCategorieDossier = ACategorie;
  cle.Libelle = ALibelle;
  return FIndexCategorieLibelle->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiObjetDossier::ObjetsDeCategorie(TypeGenreCategorieDossier ACategorie) {
  TypeObjetDossier cle;
  cle.GenreCategorieDossier = ACategorie;
  return FIndexCategorieLibelle->NumerosPourCle(cle, 1);
}

bool TXiObjetDossier::DossierObligatoire(uint32_t AObjet) const {
  return ArticleExiste(AObjet) && Donnees(AObjet).DossierObligatoire;
}

bool TXiObjetDossier::PublicationWeb(uint32_t AObjet) const {
  return ArticleExiste(AObjet) && Donnees(AObjet).PublicationWeb;
}

TColor TXiObjetDossier::Couleur(uint32_t AObjet) const {
  return ArticleExiste(AObjet) ? Donnees(AObjet).Couleur : kCouleurObjetDossierParDefaut;
}

std::string TXiObjetDossier::Libelle(uint32_t AObjet, bool AMotifNonConnu) const {
  // An existing row with an empty label returns that empty label, even when the fallback text is
  // asked for.
  if (ArticleExiste(AObjet)) return Donnees(AObjet).Libelle;
  return AMotifNonConnu ? ChaineRessource(kSMotifNonEncoreConnuObjetDossier) : std::string();
}

void EnregistrerChainesObjetDossier() {
  static constexpr TChaineRessource kChaines[] = {kSMotifNonEncoreConnuObjetDossier};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
