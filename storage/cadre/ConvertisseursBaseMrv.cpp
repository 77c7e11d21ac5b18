/*
 * Brings the rows of an older school base up to date after it is read. Each converter clears the
 * error, looks up the tables and services it needs, and does nothing where one is missing. It then
 * finds its rows by text, link or open end and hands the change to the service of their table. A
 * std::exception from a service is swallowed and the work goes on, so such a failure does not
 * appear in AErreur. The list at the end pairs registration names with the functions that create
 * the converters.
 */
#include "storage/cadre/ConvertisseursBaseMrv.h"

#include <exception>
#include <utility>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/ServiceDeBase.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/competences/ServiceSousItem.h"
#include "storage/tables/contacts/ServiceCivilite.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"

namespace calvane {

namespace {

// Gives null when what the base returns for the class is not an X, so callers must test the result
// before using it.
template <class X>
X* TableConvertie(TBaseXi& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// Serves the converters that need nothing but the base. The object created keeps a reference to
// that base, which must therefore outlive it.
template <class C>
std::unique_ptr<TObjetInterfacable> CreerConvertisseurBaseMrv(TRuzBaseMrv& ABase) {
  return CreerPossede<C>(ABase.BaseXi());
}

// The first row of X whose text field (read by AChamp) is ATexte; 0 when none.
template <class X, class F>
uint32_t PremierArticleDeTexte(X& ATable, F AChamp, const std::string& ATexte) {
  // Follows the order of ListeNumeros and compares the whole text exactly. Since 0 means not
  // found, callers test for it before using the number.
  for (uint32_t numero : ATable.ListeNumeros())
    if (ATable.ArticleExiste(numero) && AChamp(ATable.Donnees(numero)) == ATexte) return numero;
  return 0;
}

// Runs AAction, a service call; a failure leaves the row as it was.
template <class A>
void EssayerService(A AAction) {
  // Only exceptions derived from std::exception are stopped here; others reach the caller of
  // Executer.
  try {
    AAction();
  } catch (const std::exception&) {
  }
}

// This converter has its own function because it also needs the product and version, which are
// taken from the base when the converter is created.
std::unique_ptr<TObjetInterfacable> CreerSuppressionArticlesVidesObsoletes(TRuzBaseMrv& ABase) {
  return CreerPossede<TConvertisseurSuppressionArticlesVidesObsoletes>(
      ABase.BaseXi(), ABase.GetProduit(), ABase.GetVersionBase());
}

}  // namespace

void TConvertisseurSuppressionArticlesVidesObsoletes::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // Both conditions must hold: a PQS_CALVANE base of version 15 is treated, one of version 16 is
  // left alone.
  if (FProduit != PQS_CALVANE || !(FVersion < TypeVersion{16})) return;
  // The two tables are handled independently, so a missing table or service for civilities does
  // not stop the levels. At most one row of each is deleted per run.
  if (auto* civilites = TableConvertie<TXiCivilite>(FBase))
    if (const auto service = ServiceDeBase<IServiceCivilite>(&FBase))
      if (const uint32_t vide = PremierArticleDeTexte(
              *civilites, [](const TypeCivilite& ACivilite) { return ACivilite.Nom; }, ""))
        EssayerService([&] { service->Supprimer(vide); });
  if (auto* niveaux = TableConvertie<TXiNiveau>(FBase))
    if (const auto service = ServiceDeBase<IServiceNiveau>(&FBase))
      if (const uint32_t vide = PremierArticleDeTexte(
              *niveaux, [](const TypeNiveau& ANiveau) { return ANiveau.Libelle; }, ""))
        EssayerService([&] { service->Supprimer(vide); });
}

void TConvertisseurSousItemB2ISelonConsignesNov2010::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // The first text is matched with the sub-item's Code, the second with the competence's
  // CodeReference.
  static constexpr std::pair<const char*, const char*> kPaires[] = {
      {"C1.4", "IC1"}, {"C1.6", "IC3"}, {"C4.2", "IC12"}, {"C4.5", "IC14"}, {"C5.1", "IC17"}};
  auto* sousItems = TableConvertie<TXiSousItem>(FBase);
  auto* competences = TableConvertie<TXiCompetence>(FBase);
  const auto service = ServiceDeBase<IServiceSousItem>(&FBase);
  if (!sousItems || !competences || !service) return;
  for (const auto& [codeSousItem, codeCompetence] : kPaires) {
    const uint32_t sousItem = PremierArticleDeTexte(
        *sousItems, [](const TypeSousItem& ASousItem) { return ASousItem.Code; }, codeSousItem);
    const uint32_t competence = PremierArticleDeTexte(
        *competences, [](const TypeCompetence& ACompetence) { return ACompetence.CodeReference; },
        codeCompetence);
    // A pair with either side missing is skipped, and the remaining pairs are still tried.
    if (sousItem == 0 || competence == 0) continue;
    // The change is made on a copy of the row, so the table is touched only by the service and the
    // other fields are passed back as they were.
    TypeSousItem article = sousItems->Donnees(sousItem);
    article.NumeroCompetence = competence;
    EssayerService([&] { service->Modifier(sousItem, article); });
  }
}

void TConvertisseurMiseAJourBrevet2014::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* metaMatieres = TableConvertie<TXiMetaMatiere>(FBase);
  auto* relations = TableConvertie<TXiRelationExamenScolaireMetaMatiere>(FBase);
  const auto service = ServiceDeBase<IServiceRelationExamenScolaireMetaMatiere>(&FBase);
  if (!metaMatieres || !relations || !service) return;
  const uint32_t vieScolaire = metaMatieres->MetaMatiereVieScolaire();
  // Without such a meta-subject there is no link to look for.
  if (vieScolaire == 0) return;
  for (uint32_t numero : relations->ListeNumeros()) {
    // Existence is tested first, so Donnees is only asked for rows that are still there.
    if (!relations->ArticleExiste(numero) ||
        relations->Donnees(numero).NumeroMetaMatiere != vieScolaire)
      continue;
    try {
      service->Supprimer(numero);
    } catch (const std::exception&) {
      // The next link is tried.
    }
  }
}

void TConvertisseurGestionAbsenceEleveOuverte::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* absences = TableConvertie<TXiAbsenceEleve>(FBase);
  auto* libelles = TableConvertie<TXiLibelleHoraire>(FBase);
  const TParametresAnnee* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  const auto* base = dynamic_cast<const TBaseXiMrv*>(&FBase);
  TRequetesPlaces* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
  const auto service = ServiceDeBase<IServiceAbsenceEleve>(&FBase);
  if (!absences || !libelles || !annee || !places || !service) return;
  const TDateTime derniere = annee->GetDerniereDate();
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // The comparison is strict: a read at exactly the last date still counts as during the year.
  const bool anneeFinie = maintenant > derniere;
  uint32_t placeFin = 0;
  if (anneeFinie) {
    const uint32_t parJour = places->PlacesParJour();
    // Without places in a day there is no last place, and parJour - 1 would wrap round to a huge
    // index. The open absences are then left as they are.
    if (parJour == 0) return;
    // The last place of the day before the year's last date.
    placeFin = places->PlaceDeDateHeure(derniere - 1 +
                                        libelles->GetHeure(TypePositionPlage::H_Fin, parJour - 1));
  }
  // May be null, in which case absences open during the year are left unchanged; closing them
  // after the year does not need it.
  TCalculDemiJourneesBulletin* calcul = TCalculDemiJourneesBulletin::DeBase(FBase);
  for (uint32_t numero : absences->ListeNumeros()) {
    if (!absences->ArticleExiste(numero)) continue;
    const TypeAbsenceEleve& absence = absences->Donnees(numero);
    // Absences that already have an end are not touched.
    if (absence.PlaceFin != TRequetesAbsenceEleve::kPlaceFinOuverte) continue;
    try {
      // After the year, the open absences all get the same end place. During it, the absence stays
      // open and only its half-days are renewed, except in Personnalise mode, whose value is kept.
      if (anneeFinie) {
        service->ModifierPlaceFin(numero, placeFin);
      } else if (calcul && absence.ModeCalculDJBulletin != TypeModeCalculDJBulletin::Personnalise) {
        // The half-days of the absence as its mode counts them, in hundredths.
        const TypeModeCalculDJBulletin mode = absence.ModeCalculDJBulletin;
        // The DJBrute result is used as it comes, while the other modes give a count that is
        // multiplied by 100: 3 half-days become 300.
        const int32_t valeur = mode == TypeModeCalculDJBulletin::DJBrute
                                   ? calcul->DemiJourneesBulletin(numero, true)
                                   : calcul->DemiJourneesBulletin(numero, false) * 100;
        // The mode is handed back unchanged with the new value.
        service->ModifierDJBulletin(numero, static_cast<uint32_t>(valeur), mode);
      }
    } catch (const std::exception&) {
      // The next absence is tried.
    }
  }
}

// The names are the keys of the registration, so renaming a class must not change them. The first
// entry uses its own function for the extra product and version.
std::vector<TFabriqueConvertisseurPostLecture> FabriquesConvertisseursBaseMrv() {
  return {{"SuppressionArticlesVidesObsoletes", &CreerSuppressionArticlesVidesObsoletes},
          {"SousItemB2ISelonConsignesNov2010",
           &CreerConvertisseurBaseMrv<TConvertisseurSousItemB2ISelonConsignesNov2010>},
          {"ConvertisseurGestionAbsenceEleveOuverte",
           &CreerConvertisseurBaseMrv<TConvertisseurGestionAbsenceEleveOuverte>},
          {"MiseAJourBrevet2014", &CreerConvertisseurBaseMrv<TConvertisseurMiseAJourBrevet2014>}};
}

}  // namespace calvane
