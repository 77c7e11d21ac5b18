#include "web/impression/CvlAffBulletin.h"

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

TypeInfosAffichageBulletin*& InfosAffichageBulletinCourantes() {
  static TypeInfosAffichageBulletin* courantes = nullptr;
  return courantes;
}

void CreerTablesBulletin() {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  LibererTablesBulletin();
  infos->TableServiceNotation = CreerPossede<TXiAffServiceNotation>();
  infos->TableAffichageBulletin = CreerPossede<TXiAffichageBulletin>();
  infos->TableAffichageApprGenerale = CreerPossede<TXiAffichageApprGenerale>();
  infos->TableAffichageOrientation = CreerPossede<TXiAffichageOrientation>();
  infos->TableAffichageStage = CreerPossede<TXiAffichageStage>();
}

void LibererTablesBulletin() {
  // The lines own their lists and grade arrays: they go with their table, whatever the number
  // of appraisal columns the template that built them had.
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  infos->TableServiceNotation.reset();
  infos->TableAffichageBulletin.reset();
  infos->TableAffichageApprGenerale.reset();
  infos->TableAffichageOrientation.reset();
  infos->TableAffichageStage.reset();
}

bool AccederLigneNotation(uint32_t AIndice, uint32_t ABloc) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableServiceNotation) return false;
  TXiAffServiceNotation& table = *infos->TableServiceNotation;
  TypeServiceNotation cle;
  cle.NumeroAffichageBulletin = ABloc;
  const std::vector<uint32_t> lignes = table.IndexOrdre()->NumerosPourCle(cle, 1);
  if (lignes.empty()) {
    table.Courant().Acceder(0);
    return false;
  }
  return table.Courant().Acceder(lignes[std::min<size_t>(AIndice, lignes.size() - 1)]);
}

bool BlocAvecLigneRegroupement(uint32_t ABloc) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableServiceNotation) return false;
  TXiAffServiceNotation& table = *infos->TableServiceNotation;
  TypeServiceNotation cle;
  cle.NumeroAffichageBulletin = ABloc;
  cle.NumeroAffichageService = 0;
  bool trouve = false;
  const int32_t rang = table.IndexLigne()->RangPourCle(cle, 2, trouve);
  const uint32_t numero = table.IndexLigne()->NumeroParRang(rang);
  if (numero == 0) return false;
  const TypeServiceNotation& ligne = table.Donnees(numero);
  if (ligne.NumeroAffichageBulletin != ABloc || ligne.NumeroAffichageService != 0) return false;
  return table.Courant().Acceder(numero);
}

void SauverTablesBase(TBaseXi& ABase) {
  for (int32_t i = 0; i < ABase.NombreTables(); ++i)
    if (TGestionCourant_* courant = ABase.GetTableFromIndex(i)->GestionCourant()) courant->Sauver();
}

void RestaurerTablesBase(TBaseXi& ABase) {
  for (int32_t i = ABase.NombreTables() - 1; i >= 0; --i)
    if (TGestionCourant_* courant = ABase.GetTableFromIndex(i)->GestionCourant())
      courant->Restaurer();
}

}  // namespace calvane
