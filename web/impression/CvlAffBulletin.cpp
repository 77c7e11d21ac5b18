#include "web/impression/CvlAffBulletin.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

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

TypeColonnesBulletin ColonnesAfficheesBulletin(const TypeBulletin& AModele, bool AClasse,
                                               TypeOrigineCreationPeriodeNotation APeriode,
                                               bool AGestionECTS) {
  TypeColonnesBulletin colonnes;
  colonnes.set(0);
  const bool finDAnnee = APeriode == OCPN_Pre_Trimestre3 || APeriode == OCPN_Pre_Semestre2;
  const auto appreciation = [&AModele](uint32_t AIndice) {
    return AIndice < AModele.NombreAppreciations && AModele.Appreciations[AIndice].Affiche;
  };
  if (AClasse) {
    colonnes.set(11, AModele.AfficherMoyenneClasse || AModele.AfficherMoyenneSupInf_Classe ||
                         AModele.AfficherRepartitionMoyenne_Classe);
    for (size_t bit : {13, 14}) colonnes.set(bit, AModele.AfficherMoyenneSupInf_Classe);
    for (size_t bit : {15, 16, 17}) colonnes.set(bit, AModele.AfficherRepartitionMoyenne_Classe);
    colonnes.set(18);
  } else {
    colonnes.set(12, AModele.AfficherMoyenneClasse);
    colonnes.set(6, AModele.AfficherMoyenneAnnuelle && finDAnnee);
    colonnes.set(4, AModele.AfficherClassementEleve);
    colonnes.set(9, AModele.AfficherNbPointsEleve);
    colonnes.set(10, AModele.AfficherECTS && AGestionECTS);
    colonnes.set(11, AModele.AfficherMoyenneEleve);
    if (finDAnnee || APeriode == OCPN_Pre_Trimestre2) {
      colonnes.set(5);
      colonnes.set(7);
    }
    colonnes.set(8, APeriode == OCPN_Pre_Trimestre3);
    for (size_t bit : {13, 14}) colonnes.set(bit, AModele.AfficherMoyenneInfSup);
    for (uint32_t i = 0; i < 3; ++i) colonnes.set(18 + i, appreciation(i));
  }
  colonnes.set(2, AModele.AfficherCoefficient);
  colonnes.set(3, AModele.AfficherNombreDevoirs);
  colonnes.set(1, AModele.AfficherVolumeHoraire);
  return colonnes;
}

void CalculerCoefficientsPeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode) {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos) return;
  infos->AfficherCoefficientsPeriode = false;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const TypeOrigineCreationPeriodeNotation origine = periodes.Donnees(APeriode).OrigineCreation;
  if (origine != OCPN_Pre_Trimestre3 && origine != OCPN_Pre_Semestre2) return;
  if (!TableDeBase<TXiBulletin>(ABase)
           .Donnees(relations.GetBulletin(AClasse, APeriode))
           .AfficherRappelMoyenne)
    return;
  const TypeGenreNotation genre = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  std::vector<TypeOrigineCreationPeriodeNotation> origines;
  if (genre == Trimestrielle)
    origines = {OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3};
  else if (genre == Semestrielle)
    origines = {OCPN_Pre_Semestre1, OCPN_Pre_Semestre2};
  for (size_t i = 0; i < origines.size(); ++i) {
    const uint32_t periode = periodes.ChercherParOrigine(origines[i]);
    infos->CoefficientPeriode[i] =
        relations.ArticleOuDefaut(relations.ChercherParClasseEtPeriode(AClasse, periode))
            .Coefficient;
    if (i > 0 && infos->CoefficientPeriode[i] != infos->CoefficientPeriode[0])
      infos->AfficherCoefficientsPeriode = true;
  }
}

int32_t NombreLignesBloc(const TypeAffichageBulletin& ABloc, int32_t ANbSousLignes) {
  const bool enseignant = ABloc.AffichageEnseignant;
  const bool sousMatieres = ABloc.AffichageSousMatiere;
  const bool plusieurs = ABloc.CeSontDesSousServicesDePlusieursEnseignants;
  int32_t lignes = 1;
  if (enseignant && !(plusieurs && sousMatieres && !ABloc.AffichageProfResponsable &&
                      !ABloc.AffichageToutProfSurLigneResponsable))
    ++lignes;
  if (sousMatieres && !(plusieurs && !ABloc.AffichageMatiereSousService)) lignes += ANbSousLignes;
  if (plusieurs && enseignant && (sousMatieres || ABloc.AffichageMoyenneSousMatiere) &&
      ABloc.AffichageProfSousMatiere && !ABloc.AffichageMatiereProfSurMemeLigne &&
      !ABloc.AffichageToutProfSurLigneResponsable)
    lignes += ANbSousLignes;
  return lignes;
}

double NombrePointsEleve(TypeNote AMoyenne, TypeNote ACoefficient, TypeNote ABareme,
                         bool AFacultatif) {
  if (!EstNoteNumerique(AMoyenne)) return 0;
  const double moyenne = NoteEnReel(AMoyenne);
  const double coefficient = NoteEnReel(ACoefficient);
  const double moitie = NoteEnReel(ABareme) / 2;
  double points = moyenne * coefficient;
  if (AFacultatif) points = moyenne > moitie ? (moyenne - moitie) * coefficient : 0;
  // The small offset settles products such as 18.45 that fall just below the half in binary.
  return std::round(2 * points + 0.0001) / 2;
}

void RenumeroterRegroupements() {
  TypeInfosAffichageBulletin* infos = InfosAffichageBulletinCourantes();
  if (!infos || !infos->TableAffichageBulletin) return;
  TXiAffichageBulletin& blocs = *infos->TableAffichageBulletin;
  // The order is taken whole first: rewriting the keys moves the blocks within the index.
  std::vector<uint32_t> ordre;
  auto& courant = blocs.Courant();
  for (bool ok = courant.AccederAuPremier(*blocs.IndexBloc()); ok;
       ok = courant.Avancer(*blocs.IndexBloc()))
    ordre.push_back(courant.NumeroArticleCourant());
  if (ordre.empty() || blocs.Donnees(ordre.front()).RangRegroupement == KAucunRang) return;
  uint32_t groupe = 0;
  uint32_t dansGroupe = 0;
  uint32_t precedent = 0;
  for (uint32_t numero : ordre) {
    TypeAffichageBulletin bloc = blocs.Donnees(numero);
    if (groupe == 0 || bloc.RangRegroupement != precedent) {
      precedent = bloc.RangRegroupement;
      ++groupe;
      dansGroupe = 0;
    }
    bloc.RangRegroupement = groupe;
    bloc.RangDansRegroupement = ++dansGroupe;
    blocs.Modifier(numero, bloc);
  }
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
