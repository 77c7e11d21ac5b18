/*
 * Counts the rows a table's load gave up, grouped by reason, and turns the counts into a tree of
 * results. NoterAbandon fills FRaisons during the load; Resultat only reads it, so it can be
 * called again.
 */
#include "foundation/basestockee/RapportLectureTable.h"

#include <algorithm>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSLignesAbandonnees{"RapportLectureTable_SLignesAbandonnees", 61723,
                                               "%s : %d ligne(s) abandonnée(s)"};
constexpr TChaineRessource kSRaison{"RapportLectureTable_SRaison", 61724, "%s : %d"};
constexpr TChaineRessource kSIdents{"RapportLectureTable_SIdents", 61725, " (Ident %s)"};

}  // namespace

void TRapportLectureTable::NoterAbandon(const std::string& ARaison, uint32_t AIdent) {
  // The text itself is the key: two reasons that differ by one character are counted apart.
  // Reasons stay in the order they were first noted.
  auto raison = std::find_if(FRaisons.begin(), FRaisons.end(),
                             [&](const TRaison& AAutre) { return AAutre.Texte == ARaison; });
  if (raison == FRaisons.end()) raison = FRaisons.insert(FRaisons.end(), TRaison{ARaison, 0, {}});
  ++raison->Nombre;
  // The count above has already grown, so a row with Ident 0 or beyond the tenth name still
  // counts.
  if (AIdent != 0 && raison->Idents.size() < kIdentsNommes) raison->Idents.push_back(AIdent);
}

uint32_t TRapportLectureTable::NombreAbandons() const {
  uint32_t nombre = 0;
  for (const TRaison& raison : FRaisons) nombre += raison.Nombre;
  return nombre;
}

TRef<IResultat> TRapportLectureTable::Resultat(const std::string& ANomTable) const {
  if (FRaisons.empty()) return {};
  TRef<IResultat> table = Creer<TResultatRapport>(
      Formater(ChaineRessource(kSLignesAbandonnees), {ANomTable, NombreAbandons()}));
  for (const TRaison& raison : FRaisons) {
    std::string texte = Formater(ChaineRessource(kSRaison), {raison.Texte, raison.Nombre});
    if (!raison.Idents.empty()) {
      std::string idents;
      for (uint32_t ident : raison.Idents)
        idents += (idents.empty() ? "" : ", ") + std::to_string(ident);
      // The dots stand for rows counted but not named: 12 rows with Idents show ten and the dots,
      // and rows 7, 9 and 0 show "7, 9, ...". If no row had an Ident, the whole parenthesis is
      // left out.
      if (raison.Nombre > raison.Idents.size()) idents += ", ...";
      texte += Formater(ChaineRessource(kSIdents), {idents});
    }
    table->AjouterResultat(Creer<TResultatRapport>(std::move(texte)));
  }
  return table;
}

void EnregistrerRapportLectureTable() {
  static constexpr TChaineRessource chaines[] = {kSLignesAbandonnees, kSRaison, kSIdents};
  DeclarerChainesRessources(chaines);
  TObjetSerialisable::DeclarerMetaInfo<TResultatRapport>();
}

}  // namespace calvane
