/*
 * Moves the rows that name one town to another town, or to none, table by table. ReporterVille
 * walks a fixed cascade: for each table present in the base it asks the town table which rows
 * refer to the old town, then hands their numbers to that entry's function, which writes through
 * the service owning the rows. Failures leave as exceptions, so an error stops the walk and later
 * tables are not visited.
 */
#include "services/referentiels/ReportVille.h"

#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/contacts/ServiceCoordonneesMemoire.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The rows of table X that name the town, then what gives them the new town.
struct TEtapeReportVille {
  // Gives the table to search, or null when the base has none.
  TXiClientServeur_* (*Table)(TBaseXi&);
  void (*Reporter)(const TServiceBaseTransactionnel& AService, TXiClientServeur_& ATable,
                   const std::vector<uint32_t>& ALignes, uint32_t ANouvelle);
};

template <class X>
TXiClientServeur_* TableVille(TBaseXi& ABase) {
  // Gives each table type the same plain function signature, so that its address fits the Table
  // field.
  return TableDeBaseSiPresente<X>(ABase);
}

// Entries run from top to bottom. A new table that names towns needs its own entry here, or its
// rows would keep the old number.
const TEtapeReportVille kEtapesReportVille[] = {
    {&TableVille<TXiCoordonnees>,
     [](const TServiceBaseTransactionnel& AService, TXiClientServeur_&,
        const std::vector<uint32_t>& ALignes, uint32_t ANouvelle) {
       // The array call reports failure in its result, which would pass unnoticed without
       // VerifierResultat.
       VerifierResultat(ServiceDe<IServiceCoordonnees>(AService)->ModifierNumeroVilleTableau(
           ALignes, ANouvelle, OOT_AnnulerSiErreur));
     }},
    {&TableVille<TXiCoordonneesMemoire>,
     [](const TServiceBaseTransactionnel& AService, TXiClientServeur_&,
        const std::vector<uint32_t>& ALignes, uint32_t ANouvelle) {
       VerifierResultat(
           ServiceDe<IServiceCoordonneesMemoire>(AService)->ModifierVilleTableauMemoire(
               ALignes, ANouvelle, OOT_AnnulerSiErreur));
     }},
    {&TableVille<TXiEleve>,
     [](const TServiceBaseTransactionnel& AService, TXiClientServeur_&,
        const std::vector<uint32_t>& ALignes, uint32_t ANouvelle) {
       VerifierResultat(ServiceDe<IServiceEleve>(AService)->ModifierVilleNaissanceTableau(
           ALignes, ANouvelle, OOT_AnnulerSiErreur));
     }},
    {&TableVille<TXiEleveGEP>,
     [](const TServiceBaseTransactionnel& AService, TXiClientServeur_&,
        const std::vector<uint32_t>& ALignes, uint32_t ANouvelle) {
       // The lambda changes only the birth town of each row it is given. It holds ANouvelle by
       // reference, so it must not outlive this call.
       ModifierMiroirsEleveGEP(AService, ALignes, [&](TypeEleveGEP& ALigne) {
         ALigne.InfoNaissance.NumeroVilleNaissance = ANouvelle;
       });
     }},
    {&TableVille<TXiProfesseur>,
     [](const TServiceBaseTransactionnel& AService, TXiClientServeur_&,
        const std::vector<uint32_t>& ALignes, uint32_t ANouvelle) {
       VerifierResultat(ServiceDe<IServiceProfesseur>(AService)->ModifierVilleNaissanceTableau(
           ALignes, ANouvelle, OOT_AnnulerSiErreur));
     }},
    {&TableVille<TXiResponsableGEP>,
     [](const TServiceBaseTransactionnel& AService, TXiClientServeur_&,
        const std::vector<uint32_t>& ALignes, uint32_t ANouvelle) {
       const TRef<IServiceResponsableGEP> responsables =
           ServiceDe<IServiceResponsableGEP>(AService);
       // One call per row here, with the service fetched once before the loop.
       for (uint32_t responsable : ALignes) responsables->ModifierVille(responsable, ANouvelle);
     }},
};

}  // namespace

void VerifierResultat(const TRef<IResultat>& AResultat) {
  // A null result counts as success. The exception carries the result itself, so its details reach
  // the catcher.
  if (AResultat && AResultat->EstErreur()) throw EResultat(AResultat);
}

void ReporterVille(const TServiceBaseTransactionnel& AService, uint32_t AVille,
                   uint32_t ANouvelle) {
  TBaseXi& base = AService.Base();
  auto& villes = TableDeBase<TXiVille>(base);
  for (const TEtapeReportVille& etape : kEtapesReportVille) {
    TXiClientServeur_* table = etape.Table(base);
    if (!table) continue;
    // The row numbers are gathered before anything is written. For example, if pupils 3 and 8 were
    // born in town 12, ReporterVille(AService, 12, 0) gets {3, 8} here and passes both to the
    // pupil service with town 0.
    const std::vector<uint32_t> lignes = villes.ArticlesReferencantDepuisTable(AVille, table);
    if (!lignes.empty()) etape.Reporter(AService, *table, lignes, ANouvelle);
  }
}

}  // namespace calvane
