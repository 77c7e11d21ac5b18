/*
 * Builds and queries the table of national-database pupils: its indexes, its references to other
 * tables, the defaults of a new row and the lists of pupils that share one value. Each list method
 * fills a single field of an empty key and hands it to Liste with the index over that same field.
 * The field paths used by the indexes and the references are plain strings, so the compiler does
 * not notice when a renamed member no longer matches them.
 */
#include "schooldata/gep/TableMrv_EleveGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// ALiens is moved into FLiens, while FTables only holds references: the linked tables stay owned
// elsewhere and must outlive this one.
TXiEleveGEP::TXiEleveGEP(TLiensTablesExterieures ALiens, TTablesEleveGEP ATables)
    : FLiens(std::move(ALiens)), FTables(ATables) {
  // The one index here over several columns: Nom leads, then Prenom, then the birth date, which
  // the dotted path reaches inside InfoNaissance. It is also the only one created with true.
  FIndexNomPrenomNaissance = CreerIndex(true, {"Nom", "Prenom", "InfoNaissance.Date"});
  FIndexNumeroDansEtablissement = CreerIndex(false, {"NumeroDansEtablissement"});
  FIndexNumeroNational = CreerIndex(false, {"NumeroNational"});
  FIndexEtablissementBase = CreerIndex(false, {"NumeroEtablissementBase"});
  FIndexIdentSconet = CreerIndex(false, {"IdentSconet"});
  FIndexCoordonneesMemoire = CreerIndex(false, {"NumeroCoordonneesMemoire"});
  FIndexDivision = CreerIndex(false, {"NumeroDivision"});
  FIndexEtablissementPrecedent = CreerIndex(false, {"InfoAnneePrecedente.NumeroEtablissement"});
  FIndexMEFGEP = CreerIndex(false, {"InfoAnneeEnCours.NumeroMEFGEP"});
  // A row holds two MEFGEP numbers, one for the current year and one for the previous year. Each
  // needs its own index, or a search for one year would not see the other.
  FIndexMEFGEPPrecedent = CreerIndex(false, {"InfoAnneePrecedente.NumeroMEFGEP"});
  FIndexMotifDeSortie = CreerIndex(false, {"NumeroMotifDeSortie"});
  FIndexPaysNaissance = CreerIndex(false, {"InfoNaissance.NumeroPaysNaissance"});
  FIndexPaysNat = CreerIndex(false, {"InfoNaissance.NumeroPaysNat"});
  FIndexProvenance = CreerIndex(false, {"NumeroProvenance"});
  FIndexRegimeEleve = CreerIndex(false, {"InfoAnneeEnCours.NumeroRegimeEleve"});
  FIndexRegimeSortie = CreerIndex(false, {"InfoAnneeEnCours.NumeroRegimeSortie"});
  FIndexStatutEleve = CreerIndex(false, {"InfoAnneeEnCours.NumeroStatutEleve"});
  FIndexVilleNaissance = CreerIndex(false, {"InfoNaissance.NumeroVilleNaissance"});
}

// Ties each number field to the table it points into. The last argument is false for just two
// fields, NumeroEtablissementBase and NumeroRegimeSortie, the same two that
// InitialiserNouvelArticle fills in.
void TXiEleveGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordonneesMemoire", &FTables.CoordonneesMemoire, true);
  DeclarerReferencement("NumeroDivision", &FTables.Divisions, true);
  // The establishment tables come from FLiens rather than FTables and go through the SiPresent
  // form, which also takes this table as its first argument.
  DeclarerReferencementSiPresent(*this, "InfoAnneePrecedente.NumeroEtablissement",
                                 FLiens.Etablissements, true);
  DeclarerReferencementSiPresent(*this, "NumeroEtablissementBase", FLiens.EtablissementsBase,
                                 false);
  DeclarerReferencement("InfoAnneeEnCours.NumeroMEFGEP", &FTables.MEFGEP, true);
  // Both years point into the same MEFGEP table, just as both country numbers below point into
  // Pays, so one row can refer twice to one target.
  DeclarerReferencement("InfoAnneePrecedente.NumeroMEFGEP", &FTables.MEFGEP, true);
  DeclarerReferencement("NumeroMotifDeSortie", &FTables.MotifsDeSortie, true);
  DeclarerReferencement("InfoNaissance.NumeroPaysNaissance", &FTables.Pays, true);
  DeclarerReferencement("InfoNaissance.NumeroPaysNat", &FTables.Pays, true);
  DeclarerReferencement("NumeroProvenance", &FTables.Provenances, true);
  DeclarerReferencement("InfoAnneeEnCours.NumeroRegimeEleve", &FTables.RegimesEleve, true);
  DeclarerReferencement("InfoAnneeEnCours.NumeroRegimeSortie", &FTables.RegimesSortie, false);
  DeclarerReferencement("InfoAnneeEnCours.NumeroStatutEleve", &FTables.StatutsEleve, true);
  DeclarerReferencement("InfoNaissance.NumeroVilleNaissance", &FTables.Villes, true);
}

// Gives a new pupil a value for the two references declared with false, whose struct default of 0
// names no chosen row.
void TXiEleveGEP::InitialiserNouvelArticle(TypeEleveGEP& AArticle) const {
  // The base runs first so that whatever it sets cannot replace the two values assigned after it.
  TXiMrv<TypeEleveGEP>::InitialiserNouvelArticle(AArticle);
  AArticle.InfoAnneeEnCours.NumeroRegimeSortie = FTables.RegimesSortie.RegimeSortieVide;
  // Read at each call, so a new row takes the main establishment as it stands at that moment.
  AArticle.NumeroEtablissementBase = FLiens.LireEtablissementPrincipal();
}

// The lambda writes the searched number into the key that Liste creates. It captures ANumero by
// reference, which works because Liste calls it before returning.
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeCoordonneesMemoire(uint32_t ANumero) {
  return Liste(FIndexCoordonneesMemoire,
               [&](TypeEleveGEP& ACle) { ACle.NumeroCoordonneesMemoire = ANumero; });
}
// For ANumero 7, the key is an empty pupil with NumeroDivision 7, and FIndexDivision returns the
// numbers of the rows in division 7.
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeDivision(uint32_t ANumero) {
  return Liste(FIndexDivision, [&](TypeEleveGEP& ACle) { ACle.NumeroDivision = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeEtablissementBase(uint32_t ANumero) {
  return Liste(FIndexEtablissementBase,
               [&](TypeEleveGEP& ACle) { ACle.NumeroEtablissementBase = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeMEFGEP(uint32_t ANumero) {
  return Liste(FIndexMEFGEP,
               [&](TypeEleveGEP& ACle) { ACle.InfoAnneeEnCours.NumeroMEFGEP = ANumero; });
}
// Searches last year's MEFGEP only; a pupil who has the number just in InfoAnneeEnCours comes from
// ElevesGEPDeMEFGEP instead.
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeMEFGEPPrecedent(uint32_t ANumero) {
  return Liste(FIndexMEFGEPPrecedent,
               [&](TypeEleveGEP& ACle) { ACle.InfoAnneePrecedente.NumeroMEFGEP = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeMotifDeSortie(uint32_t ANumero) {
  return Liste(FIndexMotifDeSortie,
               [&](TypeEleveGEP& ACle) { ACle.NumeroMotifDeSortie = ANumero; });
}
// A pupil with NumeroPaysNaissance 3 and NumeroPaysNat 5 is listed here for 3, and by
// ElevesGEPDePaysNat for 5.
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDePaysNaissance(uint32_t ANumero) {
  return Liste(FIndexPaysNaissance,
               [&](TypeEleveGEP& ACle) { ACle.InfoNaissance.NumeroPaysNaissance = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDePaysNat(uint32_t ANumero) {
  return Liste(FIndexPaysNat,
               [&](TypeEleveGEP& ACle) { ACle.InfoNaissance.NumeroPaysNat = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeProvenance(uint32_t ANumero) {
  return Liste(FIndexProvenance, [&](TypeEleveGEP& ACle) { ACle.NumeroProvenance = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeRegimeEleve(uint32_t ANumero) {
  return Liste(FIndexRegimeEleve,
               [&](TypeEleveGEP& ACle) { ACle.InfoAnneeEnCours.NumeroRegimeEleve = ANumero; });
}
// Since new rows start with RegimeSortieVide, passing that number also lists the pupils whose
// value has not been changed since.
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeRegimeSortie(uint32_t ANumero) {
  return Liste(FIndexRegimeSortie,
               [&](TypeEleveGEP& ACle) { ACle.InfoAnneeEnCours.NumeroRegimeSortie = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeStatutEleve(uint32_t ANumero) {
  return Liste(FIndexStatutEleve,
               [&](TypeEleveGEP& ACle) { ACle.InfoAnneeEnCours.NumeroStatutEleve = ANumero; });
}
std::vector<uint32_t> TXiEleveGEP::ElevesGEPDeVilleNaissance(uint32_t ANumero) {
  return Liste(FIndexVilleNaissance,
               [&](TypeEleveGEP& ACle) { ACle.InfoNaissance.NumeroVilleNaissance = ANumero; });
}

std::unique_ptr<TXiEleveGEP> TXiEleveGEP::CreerDansBase(TBaseXi& ABase) {
  // The TTablesEleveGEP initialiser is positional and has to follow the member order of the
  // struct. The table types differ, so a swapped pair should fail to compile rather than link the
  // wrong table.
  return CreerPossede<TXiEleveGEP>(
      LiensTablesExterieures(ABase),
      TTablesEleveGEP{TableDeBase<TXiCoordonneesMemoire>(ABase), TableDeBase<TXiDivisionGEP>(ABase),
                      TableDeBase<TXiMEFGEP>(ABase), TableDeBase<TXiMotifDeSortie>(ABase),
                      TableDeBase<TXiPays>(ABase), TableDeBase<TXiProvenance>(ABase),
                      TableDeBase<TXiRegimeEleve>(ABase), TableDeBase<TXiRegimeSortie>(ABase),
                      TableDeBase<TXiStatutEleve>(ABase), TableDeBase<TXiVille>(ABase)});
}

}  // namespace calvane
