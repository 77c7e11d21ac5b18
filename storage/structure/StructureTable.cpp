#include "storage/structure/StructureTable.h"

#include <algorithm>

#include "foundation/texte/Traduction.h"

namespace calvane {

std::string TStructureChamp::GetDeclaration() const {
  return FNullInterdit ? TypeSQL() + " NOT NULL" : TypeSQL();
}

std::string TStructureChampChaine::TypeSQL() const {
  return "VARCHAR (" + std::to_string(FTaille) + ")";
}

std::string TStructureChampChaine::GetValeur() const {
  std::string litteral = "'";
  for (const char c : FValeurChaine) {
    if (c == '\\' && FFormatSQLST == FSSQL_MySQL) litteral += '\\';
    if (c == '\'') litteral += '\'';
    litteral += c;
  }
  return litteral + "'";
}

void TStructureChampChaine::SetValeur(const std::string& AValeur) {
  std::string valeur = TronquerUtf16(AValeur, static_cast<size_t>(std::max(FTaille, 0)));
  if (FFormatSQLST == FSSQL_Oracle) {
    std::string echappee;
    for (size_t i = 0; i < valeur.size(); ++i) {
      if (valeur[i] == '\r' && i + 1 < valeur.size() && valeur[i + 1] == '\n') {
        echappee += "\\n";
        ++i;
      } else {
        echappee += valeur[i];
      }
    }
    valeur = std::move(echappee);
  }
  FValeurChaine = std::move(valeur);
}

TStructureTable::TStructureTable(TypeFormatSpecifiqueSQL AFormat) : FFormatSQL(AFormat) {
  FChamps.SetLibererElements(true);
  FIndex.SetLibererElements(true);
}

TStructureChamp* TStructureTable::AjouterChamp(std::unique_ptr<TStructureChamp> AChamp) {
  AChamp->SetFormatSQL(FFormatSQL);
  TStructureChamp* champ = AChamp.release();
  FChamps.Ajouter(champ);
  return champ;
}

TStructureIndex* TStructureTable::AjouterIndex(std::unique_ptr<TStructureIndex> AIndex) {
  TStructureIndex* index = AIndex.release();
  FIndex.Ajouter(index);
  return index;
}

TStructureChamp* TStructureTable::GetChamp(int32_t AIndice) const {
  return dynamic_cast<TStructureChamp*>(FChamps.GetElement(AIndice));
}

TStructureChamp* TStructureTable::ChampParNom(const std::string& ANom) const {
  for (int32_t i = 0; i < FChamps.Nombre(); ++i)
    if (TStructureChamp* champ = GetChamp(i); champ && champ->Nom() == ANom) return champ;
  return nullptr;
}

TStructureIndex* TStructureTable::GetIndex(int32_t AIndice) const {
  return dynamic_cast<TStructureIndex*>(FIndex.GetElement(AIndice));
}

TValeursStructure::TValeursStructure(const TStructureTable& AStructure) {
  for (int32_t i = 0; i < AStructure.NombreChamps(); ++i)
    if (TStructureChamp* champ = AStructure.GetChamp(i)) FChamps[champ->Nom()] = champ;
}

TStructureChamp* TValeursStructure::GetChamp(const std::string& ANom) const {
  const auto trouve = FChamps.find(ANom);
  return trouve == FChamps.end() ? nullptr : trouve->second;
}

}  // namespace calvane
