/*
 * Holds the indexes, references and searches of the pupils' orientation lines. The constructor
 * binds the six tables a line refers to and creates an index for each of those references. A
 * search fills the wanted fields of a blank key line and asks the matching index for numbers; the
 * searches on a single field share NumerosDeChamp. CreerDansBase gets the six tables from a base
 * and passes them to the constructor.
 */
#include "schooldata/orientation/TableMrv_OrientationEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_Zone.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiOrientationEleve::TXiOrientationEleve(TXiEleve& AEleves, TXiEtablissement& AEtablissements,
                                         TXiOption& AOptions, TXiOrientation& AOrientations,
                                         TXiSpecialite& ASpecialites, TXiZone& AZones)
    : FEleves(AEleves),
      FEtablissements(AEtablissements),
      FOptions(AOptions),
      FOrientations(AOrientations),
      FSpecialites(ASpecialites),
      FZones(AZones) {
  // The field order serves two searches: the first field alone gives all the lines of a pupil, the
  // three together give one line. Being unique, the index allows a pupil one line for a given kind
  // and rank.
  FIndexEleve = CreerIndex(true, {"NumeroEleve", "GenreOrientation", "Ordre"});
  FIndexEtablissement = CreerIndex(false, {"NumeroEtablissement"});
  FIndexOption = CreerIndex(false, {"NumeroOption"});
  FIndexOrientation = CreerIndex(false, {"NumeroOrientation"});
  FIndexSpecialite = CreerIndex(false, {"NumeroSpecialite"});
  FIndexZone = CreerIndex(false, {"NumeroZone"});
}

// Fields are named by text, which the compiler does not check: a renamed field must be changed
// here and in the constructor's index lists. The last argument is false for the pupil alone.
void TXiOrientationEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, true);
  DeclarerReferencement("NumeroOption", &FOptions, true);
  DeclarerReferencement("NumeroOrientation", &FOrientations, true);
  DeclarerReferencement("NumeroSpecialite", &FSpecialites, true);
  DeclarerReferencement("NumeroZone", &FZones, true);
}

uint32_t TXiOrientationEleve::OrientationDEleve(uint32_t ANumeroEleve, TypeGenreOrientation AGenre,
                                                uint32_t AOrdre) {
  TypeOrientationEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.GenreOrientation = AGenre;
  cle.Ordre = AOrdre;
  // 3 is the number of key fields compared, here the whole key; with 2, the rank would no longer
  // count.
  return FIndexEleve->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiOrientationEleve::OrientationsDEleve(uint32_t ANumeroEleve) {
  return NumerosDeChamp(*FIndexEleve, &TypeOrientationEleve::NumeroEleve, ANumeroEleve);
}

// AChamp must be the leading field of AIndex, since only that field is compared. With another one,
// AValeur would sit in a field the search ignores, and the field it does compare would still be 0.
std::vector<uint32_t> TXiOrientationEleve::NumerosDeChamp(TIndex& AIndex,
                                                          uint32_t TypeOrientationEleve::*AChamp,
                                                          uint32_t AValeur) {
  TypeOrientationEleve cle;
  cle.*AChamp = AValeur;
  return AIndex.NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiOrientationEleve::OrientationsDEtablissement(uint32_t ANumero) {
  return NumerosDeChamp(*FIndexEtablissement, &TypeOrientationEleve::NumeroEtablissement, ANumero);
}

std::vector<uint32_t> TXiOrientationEleve::OrientationsDOption(uint32_t ANumero) {
  return NumerosDeChamp(*FIndexOption, &TypeOrientationEleve::NumeroOption, ANumero);
}

std::vector<uint32_t> TXiOrientationEleve::OrientationsDOrientation(uint32_t ANumero) {
  return NumerosDeChamp(*FIndexOrientation, &TypeOrientationEleve::NumeroOrientation, ANumero);
}

std::vector<uint32_t> TXiOrientationEleve::OrientationsDeSpecialite(uint32_t ANumero) {
  return NumerosDeChamp(*FIndexSpecialite, &TypeOrientationEleve::NumeroSpecialite, ANumero);
}

std::vector<uint32_t> TXiOrientationEleve::OrientationsDeZone(uint32_t ANumero) {
  return NumerosDeChamp(*FIndexZone, &TypeOrientationEleve::NumeroZone, ANumero);
}

// Goes from the line to its orientation number, then to that orientation's label. The line is
// checked before Donnees reads it, and an unknown line gives an empty text.
std::string TXiOrientationEleve::LibelleOrientation(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return {};
  return FOrientations.ArticleOuDefaut(Donnees(ANumero).NumeroOrientation).Libelle;
}

// The caller owns the table returned, but it keeps references to the six tables of ABase and must
// not outlive them.
std::unique_ptr<TXiOrientationEleve> TXiOrientationEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiOrientationEleve>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiEtablissement>(ABase),
      TableDeBase<TXiOption>(ABase), TableDeBase<TXiOrientation>(ABase),
      TableDeBase<TXiSpecialite>(ABase), TableDeBase<TXiZone>(ABase));
}

}  // namespace calvane
