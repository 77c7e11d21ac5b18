/*
 * Creates countries, changes their fields one at a time and deletes them. Creation and field
 * changes go through a temporary TFormesPays, which gets the name of the descriptor entry along
 * with the values. Deletion goes through SupprimerReferentiel with an ordered table of steps, each
 * finding the rows of one kind that name the country and setting their reference to 0. No
 * dependent row is deleted: addresses, pupils, teachers and guardians outlive the country.
 */
#include "services/referentiels/ImplServiceMrv_Pays.h"

#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "services/interfaces/contacts/ServiceCoordonneesMemoire.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "services/structure/MiroirsEleveGEP.h"

namespace calvane {

namespace {

using TFormesPays = TFormesStandardLien<TXiPays>;
using F = TypeFormeStandard;

// What names a country loses it before the country goes, in this order.
const TEtapeSuppression<TServicePays> kEtapesSuppressionPays[] = {
    {[](TBaseXi& ABase, uint32_t APays) {
       // The inner lambda captures the country number by reference, which holds because it is used
       // while this finder is still running. It returns row numbers, not rows, so the action can
       // go through the service that owns them.
       return LignesDeTable<TXiCoordonnees>(
           ABase, [&](TXiCoordonnees& AT) { return AT.CoordonneesDePays(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       // The 0 is the new country number given to all the rows found: an address that named
       // country 7 names none afterwards. The returned result goes to VerifierResultat so that a
       // failure is not dropped.
       VerifierResultat(ServiceDe<IServiceCoordonnees>(AService)->ModifierNumeroPaysTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       // Pupils are searched twice, here by nationality and in the next step by country of birth,
       // because the two are separate fields. A pupil with country 7 in both is found by both
       // steps, and each clears only its own field; merging them would need care to keep the field
       // that names another country.
       return LignesDeTable<TXiEleve>(ABase,
                                      [&](TXiEleve& AT) { return AT.ElevesDePaysNat(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceEleve>(AService)->ModifierPaysNationaliteTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       return LignesDeTable<TXiEleve>(
           ABase, [&](TXiEleve& AT) { return AT.ElevesDePaysNaissance(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceEleve>(AService)->ModifierPaysNaissanceTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       return LignesDeTable<TXiEleveGEP>(
           ABase, [&](TXiEleveGEP& AT) { return AT.ElevesGEPDePaysNaissance(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       // The lambda only edits the record it is handed; going through the rows is left to
       // ModifierMiroirsEleveGEP. As with the pupils, the birth country and the nationality are
       // cleared in two separate steps.
       ModifierMiroirsEleveGEP(AService, ALignes, [](TypeEleveGEP& AMiroir) {
         AMiroir.InfoNaissance.NumeroPaysNaissance = 0;
       });
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       return LignesDeTable<TXiEleveGEP>(
           ABase, [&](TXiEleveGEP& AT) { return AT.ElevesGEPDePaysNat(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       ModifierMiroirsEleveGEP(AService, ALignes, [](TypeEleveGEP& AMiroir) {
         AMiroir.InfoNaissance.NumeroPaysNat = 0;
       });
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       return LignesDeTable<TXiCoordonneesMemoire>(
           ABase, [&](TXiCoordonneesMemoire& AT) { return AT.CoordonneesDePays(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       // This service has its own method name for the change, ModifierPaysTableauMemoire, but the
       // contract used here is the same: row numbers, new country 0, option, and a result to
       // check.
       VerifierResultat(ServiceDe<IServiceCoordonneesMemoire>(AService)->ModifierPaysTableauMemoire(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       return LignesDeTable<TXiProfesseur>(
           ABase, [&](TXiProfesseur& AT) { return AT.ProfesseursDePays(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceProfesseur>(AService)->ModifierPaysTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t APays) {
       return LignesDeTable<TXiResponsableGEP>(
           ABase, [&](TXiResponsableGEP& AT) { return AT.NumerosDePays(APays); });
     },
     [](const TServicePays& AService, const std::vector<uint32_t>& ALignes) {
       // The service is fetched once and kept for the whole loop.
       const TRef<IServiceResponsableGEP> responsables =
           ServiceDe<IServiceResponsableGEP>(AService);
       // The country is cleared here one guardian at a time, with no result collected. An
       // exception on one row ends the loop, and the rows after it are not reached. An empty list
       // makes no call.
       for (uint32_t responsable : ALignes) responsables->ModifierPays(responsable, 0);
     }},
};

}  // namespace

const TDescripteurServiceLien& TServicePays::DescripteurStatique() {
  // Built on the first call and kept for the life of the program. Each field change has its own
  // entry naming the single field it writes, while Creer lists three. Supprimer is marked
  // F::Propre, and its method does call SupprimerReferentiel instead of a standard form.
  static const TDescripteurServiceLien descripteur{
      "TServicePays",
      &IServicePays::Table,
      &TableLien<TXiPays>,
      {{"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Nom", "Nationalite", "Code"}},
       {"ModifierNom", F::ModificationChamp, "ANumeroPays", {}, TypeTestArticle::Aucun, {"Nom"}},
       {"ModifierNationalite",
        F::ModificationChamp,
        "ANumeroPays",
        {},
        TypeTestArticle::Aucun,
        {"Nationalite"}},
       {"ModifierCode", F::ModificationChamp, "ANumeroPays", {}, TypeTestArticle::Aucun, {"Code"}},
       {"Supprimer", F::Propre, "ANumeroPays", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServicePays::Creer(const std::string& ANom, const std::string& ANationalite,
                         const std::string& ACode, uint32_t& ANumeroCree) {
  // All three values are strings, so swapping two of them would still compile. They must stay in
  // the order of the descriptor's list: Nom, Nationalite, Code.
  ANumeroCree = TFormesPays(*this, Descripteur()).Creer("Creer", ANom, ANationalite, ACode);
}

void TServicePays::ModifierNom(uint32_t ANumeroPays, const std::string& ANom) {
  // The name selects the rule: "ModifierNom" is the entry whose field list holds Nom, so ANom goes
  // to that field. A renamed entry must be renamed here too, as the compiler does not compare the
  // strings.
  TFormesPays(*this, Descripteur()).ModifierChamp("ModifierNom", ANumeroPays, ANom);
}

void TServicePays::ModifierNationalite(uint32_t ANumeroPays, const std::string& ANationalite) {
  TFormesPays(*this, Descripteur()).ModifierChamp("ModifierNationalite", ANumeroPays, ANationalite);
}

void TServicePays::ModifierCode(uint32_t ANumeroPays, const std::string& ACode) {
  TFormesPays(*this, Descripteur()).ModifierChamp("ModifierCode", ANumeroPays, ACode);
}

void TServicePays::Supprimer(uint32_t ANumeroPays) {
  // The fixed false is the same argument the other reference services pass. The step table is
  // given as a whole, so its order is set by the table and not here.
  SupprimerReferentiel<TServicePays>(*this, TFormesPays(*this, Descripteur()).Table(), ANumeroPays,
                                     false, kEtapesSuppressionPays);
}

}  // namespace calvane
