/*
 * Finds quizzes by owner, author, subject, level, label or file name, and prepares new ones so
 * that neither their label nor their content path collides. PreparerNouveauQCM ties this together:
 * it picks a path in the owner's folder, then a label unused by that owner, and resets the fields
 * a new quiz must not inherit. It stores nothing, so the caller has to add the row and register
 * the file. Folder names are resource strings, declared by EnregistrerChainesQCM.
 */
#include "schooldata/notation/TableMrv_QCM.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Utf16.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// File names are compared as the quiz folders' file system does: without
// regard to case.
bool NomsFichiersEgaux(const std::string& AGauche, const std::string& ADroite) {
  // The bytes are taken as unsigned char because tolower is undefined for negative values, which
  // accented UTF-8 text would give where char is signed. Names of different lengths are unequal.
  return std::ranges::equal(AGauche, ADroite, [](unsigned char AUn, unsigned char AAutre) {
    return std::tolower(AUn) == std::tolower(AAutre);
  });
}

// The folder is named after the row's Ident, not its number in the table, and ends with a
// separator so that a file name can be appended directly. Ident 12 gives the folder name followed
// by \12\. A missing row gives an empty string.
template <class X>
std::string RepertoireDIdent(const X& ATable, uint32_t ANumero, const TChaineRessource& ADossier) {
  if (!ATable.ArticleExiste(ANumero)) return {};
  return ChaineRessource(ADossier) + "\\" + std::to_string(ATable.Donnees(ANumero).Ident) + "\\";
}

}  // namespace

TXiQCM::TXiQCM(TXiFichierExterne& AFichiers, TXiQCMEditeur& AEditeurs, TXiProfesseur& AProfesseurs,
               TXiPersonnel& APersonnels, TXiNiveau& ANiveaux, TXiMatiere& AMatieres)
    : FFichiers(AFichiers),
      FEditeurs(AEditeurs),
      FProfesseurs(AProfesseurs),
      FPersonnels(APersonnels),
      FNiveaux(ANiveaux),
      FMatieres(AMatieres) {
  // The column order matters: QCMsDeGenreProprietaire searches on the first column alone and
  // QCMsDeProprietaire on the first two.
  FIndexProprietaire = CreerIndex(
      false, {"GenreProprietaire", "NumeroProprietaire", "NumeroMatiere", "NumeroNiveau"});
  // The label is unique per owner, not over the table, so two teachers may use the same one.
  FIndexLibelle = CreerIndex(true, {"GenreProprietaire", "NumeroProprietaire", "Libelle"});
  CreerIndex(false, {"NumeroFichierExterne"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
  FIndexAuteur = CreerIndex(false, {"GenreAuteur", "NumeroAuteur"});
}

void TXiQCM::DeclarerReferencements() {
  DeclarerReferencement("NumeroFichierExterne", &FFichiers, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
  // The number alone does not tell which table it points to; the kind beside it does, so the two
  // fields must be changed together.
  DeclarerReferencementParGenre<TypeGenreProprietaireQuestionnaire>(false, false, "GenreAuteur",
                                                                    "NumeroAuteur");
  DeclarerReferencementParGenre<TypeGenreProprietaireQuestionnaire>(
      false, false, "GenreProprietaire", "NumeroProprietaire");
}

// The base runs first and these defaults are laid over its result. PreparerNouveauQCM later
// replaces the creation date by a whole day, and makes a publisher's quiz not private.
void TXiQCM::InitialiserNouvelArticle(TypeQCM& AArticle) const {
  TXiQCM_Base::InitialiserNouvelArticle(AArticle);
  AArticle.DateDeCreation = TUtilitaireDateTime::Maintenant();
  AArticle.StatutPrive = true;
  AArticle.AutoriserLaNavigation = true;
  AArticle.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
}

int32_t TXiQCM::NombreQuestions(uint32_t ANumeroQCM) const {
  return ArticleExiste(ANumeroQCM) ? Donnees(ANumeroQCM).NombreQuestionsTotal : 0;
}

// Accepts both separators and keeps what follows the last one: "12\2\quiz.xml" gives "quiz.xml".
// Empty when the quiz or its file row is missing.
std::string TXiQCM::NomFichierContenu(uint32_t ANumeroQCM) const {
  if (!ArticleExiste(ANumeroQCM)) return {};
  const uint32_t fichier = Donnees(ANumeroQCM).NumeroFichierExterne;
  if (!FFichiers.ArticleExiste(fichier)) return {};
  const std::string& chemin = FFichiers.Donnees(fichier).CheminRelatif;
  const size_t separateur = chemin.find_last_of("\\/");
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

// Compares file names without their folders, so a quiz kept in a numbered subfolder is found as
// well. If several of the owner's quizzes share a name, the first in index order is returned.
uint32_t TXiQCM::QCMDeFichier(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                              const std::string& ANomFichier) {
  for (const uint32_t numero : QCMsDeProprietaire(AGenre, ANumero))
    if (NomsFichiersEgaux(NomFichierContenu(numero), ANomFichier)) return numero;
  return 0;
}

// The second argument of NumerosPourCle is the number of leading key columns compared; the rest of
// the key keeps its defaults and plays no part.
std::vector<uint32_t> TXiQCM::QCMsDeGenreProprietaire(TypeGenreProprietaireQuestionnaire AGenre) {
  TypeQCM cle;
  cle.GenreProprietaire = AGenre;
  return FIndexProprietaire->NumerosPourCle(cle, 1);
}

uint32_t TXiQCM::QCMDeLibelle(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                              const std::string& ALibelle) {
  TypeQCM cle;
  cle.GenreProprietaire = AGenre;
  cle.NumeroProprietaire = ANumero;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiQCM::QCMsDeProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                 uint32_t ANumero) {
  TypeQCM cle;
  cle.GenreProprietaire = AGenre;
  cle.NumeroProprietaire = ANumero;
  return FIndexProprietaire->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiQCM::QCMsDAuteur(TypeGenreProprietaireQuestionnaire AGenre,
                                          uint32_t ANumero) {
  TypeQCM cle;
  cle.GenreAuteur = AGenre;
  cle.NumeroAuteur = ANumero;
  return FIndexAuteur->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiQCM::QCMsDeMatiere(uint32_t ANumeroMatiere) {
  TypeQCM cle;
  cle.NumeroMatiere = ANumeroMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiQCM::QCMsDeNiveau(uint32_t ANumeroNiveau) {
  TypeQCM cle;
  cle.NumeroNiveau = ANumeroNiveau;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

// Appends a counter until the owner has no such label: with "Test" and "Test 1" taken, the result
// is "Test 2". The counter is added to the cut label and not to the previous try, so suffixes do
// not pile up.
std::string TXiQCM::LibelleUnique(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                                  const std::string& ALibelle) {
  std::string coupe = ALibelle;
  // Length is counted in UTF-16 units, not in bytes: an accented letter such as é takes two bytes
  // in UTF-8 but one unit. A label of 255 units is kept whole, one of 300 is cut to 254.
  if (LongueurUtf16(coupe) >= 256) {
    std::u16string unites = Utf8VersUtf16(coupe);
    unites.resize(254);
    coupe = Utf16VersUtf8(unites);
  }
  std::string libelle = coupe;
  for (int32_t compteur = 1; QCMDeLibelle(AGenre, ANumero, libelle) != 0; ++compteur)
    libelle = coupe + " " + std::to_string(compteur);
  return libelle;
}

std::string TXiQCM::NomFichierContenuDe(const std::string& ANom) {
  // The name may come from the caller: checked alone, before the owner's folder is put in front.
  if (!TXiFichierExterne::CheminRelatifAccepte(ANom))
    throw Exception("Nom de fichier de questionnaire refusé : " + ANom);
  std::string nom = ANom;
  const size_t point = nom.find_last_of('.');
  // Only a point in the last part of the name starts an extension: "quiz.v2.zip" becomes
  // "quiz.v2.xml", while "a.b/quiz" keeps its folder and becomes "a.b/quiz.xml".
  if (point != std::string::npos && nom.find_first_of("/\\", point) == std::string::npos)
    nom.resize(point);
  return nom + ".xml";
}

// Keeps the file name and varies the folder: after "quiz.xml" come "2\quiz.xml" and "3\quiz.xml"
// under the owner's folder. Nothing is reserved, so a second call before the file is registered
// returns the same path. Throws when the name is refused or the owner does not exist.
std::string TXiQCM::CheminContenuLibre(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                                       const std::string& ANom) {
  const std::string nom = NomFichierContenuDe(ANom);
  const std::string repertoire = RepertoireProprietaire(AGenre, ANumero);
  if (repertoire.empty()) throw Exception("Propriétaire du questionnaire inexistant");
  std::string relatif = repertoire + nom;
  for (int32_t numero = 2; FFichiers.ExisteParNom(kGenreFichierContenuQCM, relatif); ++numero)
    relatif = repertoire + std::to_string(numero) + "\\" + nom;
  return relatif;
}

std::string TXiQCM::PreparerNouveauQCM(TypeQCM& AQCM, const std::string& ANom,
                                       TDateTime AAujourdhui) {
  // Done first because it may throw: AQCM is then still as the caller gave it.
  std::string chemin = CheminContenuLibre(AQCM.GenreProprietaire, AQCM.NumeroProprietaire, ANom);
  AQCM.Ident = 0;
  // Depends on the author, whereas the path and the label depend on the owner; the two may differ.
  if (AQCM.GenreAuteur == GPQ_Editeur) AQCM.StatutPrive = false;
  AQCM.Libelle = LibelleUnique(AQCM.GenreProprietaire, AQCM.NumeroProprietaire, AQCM.Libelle);
  AQCM.StatutPayant = false;
  // Drops the time of day, the fractional part of the date.
  AQCM.DateDeCreation = std::floor(AAujourdhui);
  AQCM.Solutions.Clear();
  return chemin;
}

// ANumero is a row number in the table that the kind selects. Empty for a missing owner, which
// CheminContenuLibre turns into an exception.
std::string TXiQCM::RepertoireProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                           uint32_t ANumero) const {
  switch (AGenre) {
    case GPQ_Professeur:
      return RepertoireDIdent(FProfesseurs, ANumero, kRSRepertoireEnseignants);
    case GPQ_Personnel:
      return RepertoireDIdent(FPersonnels, ANumero, kRSRepertoirePersonnels);
    case GPQ_Editeur:
      return RepertoireDIdent(FEditeurs, ANumero, kRSRepertoireEditeurs);
  }
  return {};
}

// Returns the bare folder name, without the Ident or closing separator that RepertoireProprietaire
// adds. Kinds without a photo folder give an empty string.
std::string RepertoirePhotos(TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case GI_Professeur:
      return ChaineRessource(kRSRepertoireEnseignants);
    case GI_Eleve:
      return ChaineRessource(kRSRepertoireEleves);
    case GI_Personnel:
      return ChaineRessource(kRSRepertoirePersonnels);
    default:
      return {};
  }
}

// Lists the folder names used by RepertoireProprietaire and RepertoirePhotos; a folder added to
// either belongs here too.
void EnregistrerChainesQCM() {
  static constexpr std::array<TChaineRessource, 4> dossiers{
      kRSRepertoireEnseignants, kRSRepertoirePersonnels, kRSRepertoireEditeurs,
      kRSRepertoireEleves};
  DeclarerChainesRessources(dossiers);
}

std::unique_ptr<TXiQCM> TXiQCM::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiQCM>(TableDeBase<TXiFichierExterne>(ABase),
                              TableDeBase<TXiQCMEditeur>(ABase), TableDeBase<TXiProfesseur>(ABase),
                              TableDeBase<TXiPersonnel>(ABase), TableDeBase<TXiNiveau>(ABase),
                              TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
