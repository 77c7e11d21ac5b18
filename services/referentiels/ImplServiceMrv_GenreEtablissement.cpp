/*
 * Describes the operations on kinds of establishment in a static descriptor and runs them through
 * the standard forms of TFormesStandardLien. Each method builds a short-lived form object from the
 * service and the descriptor, then names its operation by text. Deletion is the exception: it
 * passes the table and a list of cascade steps to SupprimerReferentiel, which here moves the
 * establishments of the deleted kind to the empty kind.
 */
#include "services/referentiels/ImplServiceMrv_GenreEtablissement.h"

#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesGenreEtablissement = TFormesStandardLien<TXiGenreEtablissement>;
using F = TypeFormeStandard;

// Each step is a pair: the first function lists the rows that use the kind, the second treats
// them. The lambdas capture nothing and get the base or service as an argument, so one constant
// array serves all instances.
const TEtapeSuppression<TServiceGenreEtablissement> kEtapesSuppressionGenre[] = {
    {[](TBaseXi& ABase, uint32_t AGenre) {
       return TableDeBase<TXiEtablissement>(ABase).EtablissementsDeGenre(AGenre);
     },
     [](const TServiceGenreEtablissement& AService, const std::vector<uint32_t>& ALignes) {
       // The empty kind is read once, before the loop. Establishments are moved onto it, so it
       // must not be the row being deleted.
       const uint32_t vide = TableDeBase<TXiGenreEtablissement>(AService.Base()).GenreVide();
       const TRef<IServiceEtablissement> etablissements =
           ServiceDe<IServiceEtablissement>(AService);
       for (uint32_t etablissement : ALignes)
         etablissements->ModifierGenreEtablissement(etablissement, vide);
     }},
};

}  // namespace

// Built on the first call and shared by all instances afterwards. The texts must match the method,
// parameter and field names exactly, as the forms are called with the same texts.
const TDescripteurServiceLien& TServiceGenreEtablissement::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceGenreEtablissement",
      &IServiceGenreEtablissement::Table,
      &TableLien<TXiGenreEtablissement>,
      {{"CreerSurModele", F::CreationSurModele, "AGenreEtablissement"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle", "OrigineCreation"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroGenreEtablissement",
        {},
        TypeTestArticle::Modifiable,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroGenreEtablissement", {}, TypeTestArticle::Supprimable}}};
  return descripteur;
}

void TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = TFormesGenreEtablissement(*this, Descripteur()).CreerSurModele(AGenreEtablissement);
}

// The values follow the order of the descriptor's fields for Creer: ALibelle fills Libelle and
// OCGE_Utilisateur fills OrigineCreation. Changing one list means changing the other.
void TServiceGenreEtablissement::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesGenreEtablissement(*this, Descripteur()).Creer("Creer", ALibelle, OCGE_Utilisateur);
}

void TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement,
                                                 const std::string& ALibelle) {
  TFormesGenreEtablissement(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroGenreEtablissement, ALibelle);
}

// Declared as F::Propre because its body is written here; the descriptor still states the
// Supprimable test for its number.
void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
  SupprimerReferentiel<TServiceGenreEtablissement>(
      *this, TFormesGenreEtablissement(*this, Descripteur()).Table(), ANumeroGenreEtablissement,
      true, kEtapesSuppressionGenre);
}

}  // namespace calvane
